// PBRUSERS, the configuration tool's pick list of the registered users: their names, fifteen rows a
// block keyed by the user ID, and Select or Cancel.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePBRUSERS() {
  PanelForge f(PanelType::kPopup, "PBRUSERS", "Registered Users");
  DialogLayout d;
  f.listView(1, d.box(220, 140), "PICK-USERS", 15, 20, {{"Last name", 30, 120}, {"First name", 15, 80}},
             {.getRows = 5001, .firstRows = 5007, .select = 5005});
  const auto bar = d.buttons(2, 10);
  f.pushButton(bar[0], "Select", 2, "SELECT", true);
  f.pushButton(bar[1], "Cancel", 1, "CANCEL");
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
