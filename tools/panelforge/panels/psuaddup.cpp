// PSUADDUP, the configuration tool's dialog of one registered user: ID, names and password (masked),
// the login history (only shown), the block and default-menu switches, and the user's own menu in a
// list view of thirty rows keyed by the entry's number. Delete user has a switch.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePSUADDUP() {
  using style::kReadOnly;
  PanelForge f(PanelType::kPopup, "PSUADDUP", "Registered User Add/Update");
  f.groupBox({6, 4, 368, 112}, "User Information");
  const char* labels[] = {"User ID", "Last name", "First name", "Password"};
  for (int k = 0; k < 4; ++k) f.staticText({14, 18 + 14 * k, 56, 8}, labels[k]);
  f.edit(1, {72, 16, 88, 12}, "USER-ID", 20, "SPACE", style::kUpperCase);
  f.edit(2, {72, 30, 128, 12}, "USER-LAST-NAME", 30);
  f.edit(3, {72, 44, 68, 12}, "USER-FIRST-NAME", 15);
  f.edit(4, {72, 58, 48, 12}, "USER-PASSWORD", 10, "SPACE", style::kPassword);
  f.groupBox({210, 12, 156, 58}, "History");
  const char* history[] = {"Last login", "Last IP", "Last password change"};
  for (int k = 0; k < 3; ++k) f.staticText({216, 26 + 14 * k, 74, 8}, history[k]);
  f.edit(5, {292, 24, 40, 12}, "USER-LAST-LOGIN", 8, "SPACE", kReadOnly);
  f.edit(6, {292, 38, 68, 12}, "USER-LAST-IP", 15, "SPACE", kReadOnly);
  f.edit(7, {292, 52, 40, 12}, "USER-PASSWORD-DATE", 8, "SPACE", kReadOnly);
  f.checkBox(8, {14, 76, 80, 10}, "USER-BLOCKED", "Login Blocked");
  f.checkBox(10, {14, 92, 140, 10}, "USER-DEFAULT-MENU", "Include default menu items");
  f.staticText({6, 122, 240, 8}, "User's Menu Items (double-click to select)");
  constexpr std::uint8_t kRight = 2;
  f.listView(9, {6, 132, 368, 100}, "USER-MENU", 30, 2,
             {{"Item#", 4, 30, 'A', kRight},
              {"Application name", 40, 130},
              {"Command tail", 40, 130},
              {"Launch count", 3, 50, 'A', kRight}},
             {.getRows = 5001, .firstRows = 5007, .firstColumnEdited = 5003, .select = 5005});
  // The field help goes in once every field is made: the help cells follow the count of fields.
  f.fieldHelp(10, "Check this to give user all Default Menu Items");
  f.pushButton({6, 240, 64, 14}, "Delete user", 3, "DELETE-USER", false, true);
  f.pushButton({76, 240, 64, 14}, "Add Menu Item", 4, "ADD-MENU-ITEM");
  f.pushButton({244, 240, 60, 14}, "OK", 2, "OK", true);
  f.pushButton({310, 240, 60, 14}, "Cancel", 1, "CANCEL");
  const int places[][2] = {{4, 65}, {8, 106}, {9, 107}, {10, 116}};
  for (const auto& [field, offset] : places) f.panel4At(field, offset);
  f.size(380, 262);
  return f;
}

}  // namespace qv::forge
