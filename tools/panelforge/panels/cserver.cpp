// CSERVER, the server's shutdown countdown: the seconds left between two texts and "Cancel"; it
// returns after each second, so the console counts down one call at a time.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeCSERVER() {
  PanelForge f(PanelType::kPopup, "CSERVER", "Server Shutdown in...");
  DialogLayout d(10);
  f.staticText(d.text(26), "SERVER WILL SHUT DOWN IN");
  f.display(1, d.field(2), "SHUTDOWN-SECONDS", 2, true, 0x2);  // ES_RIGHT
  f.staticText(d.text(8), "SECONDS");
  const auto bar = d.buttons(1, 10);
  f.pushButton(bar[0], "Cancel", 1, "SHUTDOWN-CANCEL", true);
  f.panel4At(1, 0);
  f.timeout('2', 1);
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
