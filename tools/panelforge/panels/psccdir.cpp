// PSCCDIR, the configuration tool's folder dialog: the folder of the server files (field 1, 400
// characters) with Browse..., Cancel and OK; OK has a switch, since the tool disables it while
// the folder is blank, and so has Browse..., which the tool gives the focus after a new question.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePSCCDIR() {
  PanelForge f(PanelType::kPopup, "PSCCDIR", "GUI Quorvel Network Client Configuration");
  DialogLayout d;
  f.staticText(d.text(52), "Directory where server configuration files are stored");
  d.nextRow();
  f.edit(1, d.field(60), "CONFIG-DIRECTORY", 400);
  const auto bar = d.buttons(3, 12);
  f.pushButton(bar[0], "Browse...", 1, "BROWSE", false, true);
  f.pushButton(bar[1], "Cancel", 2, "CANCEL");
  f.pushButton(bar[2], "OK", 3, "OK", true, true);
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
