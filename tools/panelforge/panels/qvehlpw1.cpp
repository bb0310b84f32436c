// QVEHLPW1, the help generator's progress while it loads panels: the name of the panel being
// loaded in a protected field, and Cancel.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQVEHLPW1() {
  PanelForge f(PanelType::kPopup, "QVEHLPW1", "Help Generation Progress");
  f.staticText({8, 8, 123, 8}, "Currently Working On...");
  f.protect(f.edit(1, {8, 20, 60, 12}, "HW-PANEL-NAME", 8));
  f.pushButton({71, 40, 60, 14}, "Cancel", 1, "CANCEL");
  f.panel4At(1, 0);
  f.size(139, 62);
  return f;
}

}  // namespace qv::forge
