// PQVCLOSE, the panel tester's control window beside the panel under test: the last 15 events the
// panel returned, newest first (field 1), their count (field 2), and the buttons that fill the
// panel with sample data (event 2), close the test (event 1) and switch its language (event 3).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVCLOSE() {
  PanelForge f(PanelType::kPopup, "PQVCLOSE", "Panel Tester Control Window");
  f.style(0x00C80000);  // WS_CAPTION | WS_SYSMENU
  f.staticText({8, 6, 150, 32},
               "If you cause a return Event from your panel, the 88 name of the Event-IDs are shown below.  You may "
               "scroll thru the last 15 events.");
  f.listBox(1, {8, 42, 150, 84}, "CLOSE-EVENTS", 15, 30);
  f.staticText({8, 130, 24, 8}, "Event");
  f.staticText({8, 140, 24, 8}, "Count");
  f.display(2, {34, 132, 24, 12}, "CLOSE-COUNT", 3, true);
  f.staticText({64, 130, 94, 16}, "Use this to fill your panel with data or to CLOSE it.");
  const int data = f.pushButton({8, 152, 150, 14}, "Show data in fields", 2, "SHOW-DATA");
  f.tooltip(data, "Fills every field of the panel with sample data.");
  const int close = f.pushButton({8, 170, 150, 14}, "Close test panel", 1, "CLOSE-TEST", true);
  f.tooltip(close, "Ends the test and closes the panel.");
  const int language = f.pushButton({8, 188, 150, 14}, "Next Language", 3, "NEXT-LANG", false, true);
  f.tooltip(language, "Changes Language for a multi-lingual panel.");
  f.panel4At(1, 0);
  f.size(166, 210);
  return f;
}

}  // namespace qv::forge
