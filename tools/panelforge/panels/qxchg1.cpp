// QXCHG1, the mass change's selection panel: the pattern of the copybooks to change (field 1, 255
// bytes at +0), the run's message line (field 2, 120 bytes at +255, protected and centred),
// Execute (1, with its switch), Select Items (2) and Exit (3).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQXCHG1() {
  PanelForge f(PanelType::kPopup, "QXCHG1", "Mass Change Selection Screen");
  f.staticText({8, 8, 284, 8}, "Panel Selection Pattern (Drive:\\path\\file*.extension)");
  f.edit(1, {8, 20, 284, 12}, "XCHG1-PATTERN", 255, "SPACE", style::kAutoScroll);
  f.staticText({8, 40, 284, 18},
               "Select items that you wish to change/add by pressing the Select Items Button.  Then return to "
               "this screen and press Execute.");
  f.protect(f.edit(2, {8, 64, 284, 12}, "XCHG1-MESSAGE", 120, "SPACE", 0x1));  // ES_CENTER
  f.pushButton({8, 86, 80, 14}, "Execute", 1, "EXECUTE", false, true);
  f.pushButton({110, 86, 100, 14}, "Select Items to change...", 2, "SELECT-ITEMS", true);
  f.pushButton({232, 86, 60, 14}, "Exit", 3, "EXIT");
  f.panel4At(1, 0);
  f.panel4At(2, 255);
  f.size(300, 108);
  return f;
}

}  // namespace qv::forge
