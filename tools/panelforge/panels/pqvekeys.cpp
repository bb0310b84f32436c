// PQVEKEYS, the editor's "Select keyboard accelerator" dialog: the keys a menu item may take
// (field 1, 180 rows of a name and its marker), the warning of the chosen key (field 2) and the
// Alt-key check box (field 3, hot), with OK (7001, also Enter) and Cancel (7002, also Escape).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVEKEYS() {
  PanelForge f(PanelType::kPopup, "PQVEKEYS", "Select keyboard accelerator");
  f.listBox(1, {8, 8, 120, 150}, "KEYS-LIST", 180, 23);
  f.readOnlyText(2, {136, 8, 96, 64}, "KEYS-WARNING", 150);
  const int alt = f.checkBox(3, {136, 80, 96, 20}, "KEYS-SHOW-ALT", "Show Alt-key\r\nCombos", style::kButtonLines);
  f.hot(alt);
  f.pushButton({136, 122, 96, 14}, "OK", 7001, "OK", true);
  f.pushButton({136, 142, 96, 14}, "Cancel", 7002, "CANCEL");
  f.accelerator("Enter", 7001, "ENTER");
  f.accelerator("Escape", 7002, "ESCAPE");
  f.fieldHelp(1, "Scroll to the key you want to associate with this menu item");
  f.size(240, 166);
  return f;
}

}  // namespace qv::forge
