// PCLCONN, the network client's connection dialog: the server text with the remembered servers,
// the port, user ID and password, the keep-alive check and the hidden connections digit, in the
// panel-4 places the client reads them at (port +0, user +5, password +25, server +35, +155, +156).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePCLCONN() {
  using style::kPassword, style::kUpperCase;
  constexpr std::int32_t kRight = style::kRightAligned;
  PanelForge f(PanelType::kPopup, "PCLCONN", "Connect to Server:");
  DialogLayout d;
  f.staticText(d.text(26), "Server name or IP address:");
  d.nextRow();
  f.comboBox(4, d.field(42, 8), "CONN-SERVER-TEXT", 10, 120);
  f.staticText(d.text(8), "on Port:");
  f.edit(1, d.field(5), "CONN-PORT", 5, "SPACE", kRight);
  d.nextRow(4);
  f.staticText(d.text(16), "User ID");
  f.edit(2, d.field(20), "CONN-USER-ID", 20, "SPACE", kUpperCase);
  f.hidden(f.edit(6, d.column(60).field(1), "CONN-SESSIONS", 1));
  d.nextRow();
  f.staticText(d.text(16), "Password");
  f.edit(3, d.field(20), "CONN-PASSWORD", 10, "SPACE", kPassword);
  f.checkBox(5, d.box(60, DialogLayout::kFieldHeight), "CONN-KEEP-ALIVE", "KeepAlive");
  f.fieldHelp(5, "Ping Server every 3 minutes.");
  d.nextRow(-4);
  f.staticText(d.text(16), "(Case sensitive)");
  const auto bar = d.buttons(3, 12);
  f.pushButton(bar[0], "Connect", 1, "CONNECT", true);
  f.pushButton(bar[1], "Cancel", 5, "CANCEL");
  const int reset = f.pushButton(bar[2], "Reset", 6, "RESET");
  f.tooltip(reset, "Use this button if you have repeated connection problems");
  f.accelerator("Ctrl+A", 7, "CTRL-A");
  f.accelerator("ALT+A", 8, "ALT-A");
  const int places[][2] = {{1, 0}, {2, 5}, {3, 25}, {4, 35}, {5, 155}, {6, 156}};
  for (const auto& [field, offset] : places) f.panel4At(field, offset);
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
