// PBRAPPS, the configuration tool's pick list of the registered applications: their titles, fifteen
// rows a block keyed by the item number, and Select or Cancel.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePBRAPPS() {
  PanelForge f(PanelType::kPopup, "PBRAPPS", "Registered Applications");
  DialogLayout d;
  f.listView(1, d.box(200, 140), "PICK-APPLICATIONS", 15, 4, {{"Application title", 40, 180}},
             {.getRows = 5001, .firstRows = 5007, .select = 5005});
  const auto bar = d.buttons(2, 10);
  f.pushButton(bar[0], "Select", 2, "SELECT", true);
  f.pushButton(bar[1], "Cancel", 1, "CANCEL");
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
