// QVSMPOP, the message program's message: why the server did not start the application the user
// chose (two lines of 60 characters, the reason code beside them) and "OK".
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQVSMPOP() {
  PanelForge f(PanelType::kPopup, "QVSMPOP", "Application Not Started");
  DialogLayout d(10);
  f.display(1, d.field(60), "MESSAGE-LINE-1", 60);
  d.nextRow();
  f.display(2, d.field(60), "MESSAGE-LINE-2", 60);
  d.nextRow();
  f.staticText(d.text(7), "Reason:");
  f.display(3, d.field(2), "MESSAGE-REASON", 2);
  const auto bar = d.buttons(1, 10);
  f.pushButton(bar[0], "OK", 1, "MESSAGE-OK", true);
  f.panel4At(1, 0);
  f.panel4At(2, 60);
  f.panel4At(3, 120);
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
