// PQVCTL10, the editor's "Groupbox Properties" dialog: the group box's caption (field 1, 100
// characters), with OK (event 1, the default button) and Cancel (2).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVCTL10() {
  PanelForge f(PanelType::kPopup, "PQVCTL10", "Groupbox Properties");
  f.staticText({8, 6, 100, 8}, "Groupbox Label");
  f.edit(1, {8, 16, 241, 12}, "CTL10-LABEL", 100);
  f.pushButton({134, 44, 54, 14}, "OK", 1, "OK", true);
  f.pushButton({195, 44, 54, 14}, "Cancel", 2, "CANCEL");
  f.extraString("Attention:");
  f.size(257, 68);
  return f;
}

}  // namespace qv::forge
