// PSUADSET, the configuration tool's dialog of one item of a user's menu: its command tail and its
// run limit, with OK, Cancel and Delete.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePSUADSET() {
  PanelForge f(PanelType::kPopup, "PSUADSET", "User Application Settings");
  DialogLayout d;
  f.staticText(d.text(14), "Command tail");
  f.edit(1, d.field(40), "ITEM-TAIL", 40);
  d.nextRow();
  f.staticText(d.text(14), "Run limit");
  f.edit(2, d.field(3), "ITEM-RUN-LIMIT", 3, "SPACE", style::kDigitsOnly);
  f.fieldHelp(2, "Any value except 999 decrements to zero and then prevents launch.");
  f.staticText(d.text(18), "(999 = Unlimited)");
  const auto bar = d.buttons(3, 10);
  f.pushButton(bar[0], "OK", 2, "OK", true);
  f.pushButton(bar[1], "Cancel", 1, "CANCEL");
  f.pushButton(bar[2], "Delete", 3, "DELETE");
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
