// PCLCONN, the network client's connection dialog: the server text with the remembered servers,
// the port, user ID and password, the keep-alive check and the hidden connections digit, in the
// panel-4 places the client reads them at (port +0, user +5, password +25, server +35, +155, +156).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePCLCONN() {
  constexpr std::int32_t kRight = 0x2, kUpper = 0x8, kPassword = 0x20;  // ES_RIGHT, ES_UPPERCASE, ES_PASSWORD
  PanelForge f(PanelType::kPopup, "PCLCONN", "Connect to Server:");
  f.size(252, 108);
  f.staticText({8, 8, 160, 8}, "Server name or IP address:");
  f.comboBox(4, {8, 18, 170, 80}, "CONN-SERVER-TEXT", 10, 120);
  f.staticText({184, 20, 30, 8}, "on Port:");
  f.edit(1, {214, 18, 30, 12}, "CONN-PORT", 5, "SPACE", kRight);
  f.staticText({8, 40, 50, 8}, "User ID");
  f.edit(2, {60, 38, 90, 12}, "CONN-USER-ID", 20, "SPACE", kUpper);
  f.staticText({8, 56, 50, 8}, "Password");
  f.staticText({8, 64, 60, 8}, "(Case sensitive)");
  f.edit(3, {60, 56, 90, 12}, "CONN-PASSWORD", 10, "SPACE", kPassword);
  f.checkBox(5, {160, 56, 80, 12}, "CONN-KEEP-ALIVE", "KeepAlive");
  f.hidden(f.edit(6, {214, 38, 10, 12}, "CONN-SESSIONS", 1));
  f.pushButton({8, 86, 60, 14}, "Connect", 1, "CONNECT", true);
  f.pushButton({76, 86, 60, 14}, "Cancel", 5, "CANCEL");
  const int reset = f.pushButton({144, 86, 60, 14}, "Reset", 6, "RESET");
  f.tooltip(reset, "Use this button if you have repeated connection problems");
  f.accelerator("Ctrl+A", 7, "CTRL-A");
  f.accelerator("ALT+A", 8, "ALT-A");
  return f;
}

}  // namespace qv::forge
