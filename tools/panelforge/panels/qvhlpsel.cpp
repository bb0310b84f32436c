// QVHLPSEL, the help generator's choice of the application's main panel when more than one main
// panel was loaded: the explanation, a drop-down list of the main panels, OK and Cancel.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQVHLPSEL() {
  PanelForge f(PanelType::kPopup, "QVHLPSEL", "Select Main for Help");
  f.staticText({8, 8, 175, 48},
               "More than one MAIN Panel was selected for help generation.  The help sysem needs to know which "
               "of these Mains will be the Main for your application.  Select the main for which you wish to "
               "generate help.");
  f.comboBox(1, {8, 62, 120, 72}, "HS-MAIN-PANEL", 10, 20);
  f.pushButton({30, 128, 56, 14}, "OK", 2, "OK", true);
  f.pushButton({104, 128, 56, 14}, "Cancel", 1, "CANCEL");
  f.panel4At(1, 0);
  f.size(191, 151);
  return f;
}

}  // namespace qv::forge
