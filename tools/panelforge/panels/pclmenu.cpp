// PCLMENU, the network client's menu window: fifteen application selectors (events 6001 to 6015),
// the server's title lines, contact line, "Menu For:" line and the link symbol, the menu bar with
// its three switched items, the message, load and address cells of the status bar and the Cancel
// button.
#include <string>

#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePCLMENU() {
  constexpr std::int32_t kPopup = 0x10;      // MF_POPUP: the element opens a menu
  constexpr std::int32_t kReadOnly = 0x800;  // ES_READONLY
  PanelForge f(PanelType::kBase, "PCLMENU", "GUI Quorvel Network Client");
  DialogLayout d;
  const int title = f.edit(16, d.field(50), "MENU-TITLE-1", 50, "SPACE", kReadOnly);
  f.font(title, "Arial", 14, 700);
  const int symbol = f.edit(20, d.field(2), "MENU-LINK-SYMBOL", 1, "SPACE", kReadOnly);
  f.font(symbol, "Webdings", 12, 400, 2);  // SYMBOL_CHARSET
  d.nextRow();
  f.edit(17, d.field(50), "MENU-TITLE-2", 50, "SPACE", kReadOnly);
  d.nextRow();
  f.edit(19, d.field(50), "MENU-FOR-LINE", 50, "SPACE", kReadOnly);
  for (int n = 1; n <= 15; ++n) {
    d.nextRow();
    f.selector(n, d.box(240, 13), "MENU-APPLICATION-" + std::to_string(n), 40);
  }
  d.nextRow(4);
  const int contact = f.edit(18, d.field(60), "MENU-CONTACT-LINE", 120, "SPACE", kReadOnly);
  f.font(contact, "Arial", 7);
  const auto bar = d.buttons(1, 10);
  f.pushButton(bar[0], "Cancel", 14, "MENU-CANCEL");

  f.menu('1', 0, "&File", "MENU-FILE", kPopup);
  f.menu('2', 4, "&Connect To...", "MENU-CONNECT");
  f.menuItem('2', 6, "Disconnect", "DISCONNECT", 0, true);
  f.menuItem('2', 10, "Create Shortcuts", "SHORTCUTS", 0, true);
  f.menuItem('1', 12, "&Refresh", "REFRESH", 0, true);
  f.menu('1', 13, "&Exit", "MENU-EXIT");
  f.menu('1', 0, "&Help", "MENU-HELP", kPopup);
  f.menu('2', 9020, "&Contents", "MENU-CONTENTS");
  f.menu('2', 9021, "Help &Index", "MENU-INDEX");
  f.menu('2', 9022, "&Search Help", "MENU-SEARCH");
  f.menu('2', 11, "About / Version", "MENU-ABOUT");
  f.statusCell(60, 7);   // the client's messages
  f.statusCell(30, 15);  // the load line
  f.statusCell(18, 15);  // the server's address
  f.timeout('1', 600);
  f.extraString("About GUI Quorvel Network Client");

  for (int n = 1; n <= 15; ++n) f.panel4At(n, (n - 1) * 40);
  const int places[][2] = {{16, 600}, {17, 650}, {18, 700}, {19, 820}, {20, 870}};
  for (const auto& [field, offset] : places) f.panel4At(field, offset);
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
