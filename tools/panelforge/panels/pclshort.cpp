// PCLSHORT, the network client's "Create Shortcut" dialog: the applications of the user's menu in a
// list of multiple selection (the count selected at panel-4 +0), the password check at +4, Create
// (2) and Exit (1), at the places in dialog units its users know.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePCLSHORT() {
  constexpr std::int32_t kCentre = 0x1;  // SS_CENTER
  PanelForge f(PanelType::kPopup, "PCLSHORT", "Create Shortcut");
  f.staticText({8, 5, 247, 35},
               "Select the application(s) for which you would like to create a Desktop Shortcut.  Then click the "
               "Create button.  Short cut may be used without first launching the client, and without manually "
               "loggin in.  If your menu changes, you may have to recreate the shortcut.",
               kCentre);
  f.multiSelectionListBox(1, {17, 46, 232, 76}, "SHORT-APPLICATIONS", 30, 40);
  f.checkBox(2, {20, 129, 200, 12}, "SHORT-PASSWORD", "Include Password in shortcut.");
  f.pushButton({20, 143, 94, 15}, "Create Desktop Shortcut", 2, "SHORT-CREATE", true);
  f.pushButton({193, 146, 53, 15}, "Exit", 1, "SHORT-EXIT");
  f.extraString("Final Step:");
  f.panel4At(1, 0);
  f.panel4At(2, 4);
  f.size(262, 168);
  return f;
}

}  // namespace qv::forge
