// PCLPASS, the network client's password prompt when a shortcut asks for the password: one edit of
// ten characters shown as password characters at panel-4 +0, OK (2) and Cancel (1).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePCLPASS() {
  constexpr std::int32_t kPassword = 0x20;  // ES_PASSWORD
  PanelForge f(PanelType::kPopup, "PCLPASS", "Password?");
  DialogLayout d;
  f.staticText(d.text(10), "Password:");
  f.edit(1, d.field(12), "PASS-PASSWORD", 10, "SPACE", kPassword);
  const auto bar = d.buttons(2, 8);
  f.pushButton(bar[0], "OK", 2, "PASS-OK", true);
  f.pushButton(bar[1], "Cancel", 1, "PASS-CANCEL");
  f.panel4At(1, 0);
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
