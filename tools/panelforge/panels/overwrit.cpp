// OVERWRIT, the editing session's warning that a panel may be in use in another editor session:
// the warning, a check box that shows the explanation (the box is hot), the explanation's field
// and the two buttons with their tooltips.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeOVERWRIT() {
  PanelForge f(PanelType::kPopup, "OVERWRIT", "  WARNING !!!!!");
  f.size(260, 196).style(0x00C80000);  // WS_CAPTION | WS_SYSMENU
  f.staticText({8, 6, 244, 48},
               "The panel you are about to edit MAY be in use in another editor session.  If you save this panel, "
               "your work may be lost when the other edit session saves.\r\n\r\nWe therefore recommend you NOT "
               "make changes, or save under a different name.");
  const int more = f.checkBox(1, {8, 58, 120, 10}, "TELL-ME-MORE", "Tell me more...");
  f.hot(more);
  // The explanation's four paragraphs are the program's to put in, and to show while the box is
  // checked.
  f.multiLineEdit(2, {8, 72, 244, 96}, "EXPLANATION", 640, 0x0800);  // ES_READONLY
  const int ok = f.pushButton({8, 174, 100, 14}, "Ok, I've been warned", 1, "WARNED", true);
  f.tooltip(ok, "Go ahead with the operation, ignoring any potential for over-write - I know what I'm doing.");
  const int cancel = f.pushButton({202, 174, 50, 14}, "Cancel", 2, "CANCEL");
  f.tooltip(cancel, "Abandon the open or save of this panel, thereby no over-write will happen.");
  return f;
}

}  // namespace qv::forge
