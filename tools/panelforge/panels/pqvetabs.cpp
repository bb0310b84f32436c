// PQVETABS, the editing session's tab-order dialog, shown beside the design window while the user
// clicks its controls in their new tab order: the controls not yet clicked in a list of 999 lines
// of 30 characters (field 1, which reports a click into it), "Reset to Physical Order" (event 2)
// and OK (event 1). Its message box says the user clicked the wrong window.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVETABS() {
  PanelForge f(PanelType::kPopup, "PQVETABS", "Fields with tabbing order not yet set");
  f.messageBoxTitle(f.extraString("Wrong Place to Click!!"));
  f.staticText({8, 6, 184, 24},
               "To change the order, click on each field in the EDITOR window, and it will be removed from this "
               "window.");
  f.staticText({8, 32, 184, 64},
               "When all are gone from this window you are done.  If you do not click a field, it will be appended "
               "at the END of the tabbing order.\r\n\r\nStatic Text with underlined characters (ampersamd+Letter) "
               "must be set to Immediatly preceed the target data field for use as rapid Jump-To-Field keys.");
  f.staticText({8, 100, 184, 8}, "Below are your data fields  listed in the current tab order.");
  const int list = f.listBox(1, {8, 110, 184, 120}, "TAB-FIELDS", 999, 30);
  f.reportsSelection(list);
  const int reset = f.pushButton({8, 236, 100, 14}, "Reset to Physical Order", 2, "RESET");
  f.tooltip(reset, "Resets the tabbing order to the order of appearance on the screen, top to bottom, left to right");
  f.pushButton({136, 236, 56, 14}, "OK", 1, "OK", true);
  f.fieldHelp(1, "Do NOT click fields in this list.  Click them in the EDITOR wiindow.");
  // A popup window stays above the editor's main window while the user clicks the design window.
  f.size(200, 258).style(0x80C80000);  // WS_POPUP | WS_CAPTION | WS_SYSMENU
  return f;
}

}  // namespace qv::forge
