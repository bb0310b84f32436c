// QVECOLR2, the editor's "Edit Named Color" dialog: the COBOL name of one named colour (field 1),
// OK (event 1) and Cancel (event 2).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQVECOLR2() {
  PanelForge f(PanelType::kPopup, "QVECOLR2", "Edit Named Color");
  f.staticText({8, 8, 120, 8}, "COBOL Name of this color");
  f.edit(1, {8, 18, 100, 12}, "COLR2-NAME", 21, "SPACE", style::kUpperCase);
  f.staticText({8, 38, 180, 24},
               "All other attributes are changed by right clicking the colo line in the list of colors.");
  f.pushButton({70, 70, 56, 14}, "OK", 1, "OK", true);
  f.pushButton({132, 70, 56, 14}, "Cancel", 2, "CANCEL");
  f.panel4At(1, 0);
  f.size(196, 92);
  return f;
}

}  // namespace qv::forge
