// QVEPROFS, the panel editor's profile selector: how the profile is chosen (three radio buttons),
// the profile path in a combo box of the 21 known profiles of 255 characters each, and Search...,
// OK and Cancel. Paths are kept whole as the profile items hold them, so the value and the rows
// take 255 characters.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQVEPROFS() {
  PanelForge f(PanelType::kPopup, "QVEPROFS", "Profile Selector");
  DialogLayout d;
  const Place group = d.box(300, 52);
  f.groupBox(group, "Select profile to use by:");
  const char* modes[][2] = {{"PROFS-SHOW-LIST", "Display List for selection"},
                            {"PROFS-SHOW-PREVIOUS", "Automatically Select Previous"},
                            {"PROFS-SHOW-NONE", "Use No Profile"}};
  for (int k = 0; k < 3; ++k)
    f.radioButton(k + 1, {group.x + 10, group.y + 12 + 12 * k, 200, 10}, modes[k][0], modes[k][1], 1);
  d.nextRow(4);
  f.staticText(d.text(60), "Select Which Profile you would like to use for this session:");
  d.nextRow();
  f.comboBox(4, d.field(73, 10), "PROFS-PROFILE", 21, 255);
  const auto bar = d.buttons(3, 12);
  const int search = f.pushButton(bar[0], "Search...", 1, "SEARCH");
  f.tooltip(search, "Use this to find profiles in other directories");
  f.pushButton(bar[1], "OK", 2, "OK", true);
  f.pushButton(bar[2], "Cancel", 3, "CANCEL");
  const int places[][2] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}};
  for (const auto& [field, offset] : places) f.panel4At(field, offset);
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
