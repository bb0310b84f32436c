// PGWIZARD, the gallery's wizard: a property sheet of three steps gone through with Back, Next
// and Finish.
#include <string>

#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePGWIZARD() {
  PanelForge f(PanelType::kPropertySheet, "PGWIZARD", "Gallery: wizard");
  f.wizard();
  const char* steps[] = {"Customer", "Address", "Confirm"};
  DialogLayout d;
  for (int k = 0; k < 3; ++k) {
    f.onPage(f.page(std::string("Step ") + std::to_string(k + 1) + ": " + steps[k]));
    d = DialogLayout();
    f.staticText(d.text(40, 2), std::string("Enter the ") + steps[k] + " and press Next.");
    d.nextRow();
    f.edit(k + 1, d.field(30),
           std::string("WIZARD-") + (k == 0   ? "CUSTOMER"
                                     : k == 1 ? "ADDRESS"
                                              : "CONFIRM"),
           30);
  }
  f.size(d.width(), d.height() + 16);
  return f;
}

}  // namespace qv::forge
