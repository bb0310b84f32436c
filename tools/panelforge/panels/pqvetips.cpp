// PQVETIPS, the editor's "ToolTip Help" dialog: the tooltip of one field of the panel being
// designed, 255 characters in field 1, with OK (event 2) and Cancel (event 1).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVETIPS() {
  PanelForge f(PanelType::kPopup, "PQVETIPS", "ToolTip Help");
  DialogLayout d;
  f.staticText(d.text(70, 3),
               "Enter the context help for this field.  This text is used for Tooltips, which appear when the mouse "
               "pointer hovers over the control - this is not the place to write the manual.  Tooltips should be "
               "brief!");
  d.nextRow();
  f.edit(1, d.field(70), "TIPS-TEXT", 255);
  const auto bar = d.buttons(2, 12);
  const int ok = f.pushButton(bar[0], "OK", 2, "OK", true);
  f.tooltip(ok, "Save your text and exit this panel");
  const int cancel = f.pushButton(bar[1], "Cancel", 1, "CANCEL");
  f.tooltip(cancel, "Abandon your changes and close the panel.");
  f.panel4At(1, 0);
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
