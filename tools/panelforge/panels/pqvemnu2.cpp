// PQVEMNU2, the editor's "Duplicate Event ID" question: the id already used on the panel (field 1,
// five digits) with "Auto" (event 1) for a new automatic id and "Duplicates OK" (event 2).
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVEMNU2() {
  PanelForge f(PanelType::kPopup, "PQVEMNU2", "Duplicate Event ID");
  f.staticText({8, 8, 220, 16},
               "One of the Event IDs being added is already in use for another Menu Element, Pushbutton, or "
               "Keyboard Mapping.");
  f.staticText({8, 28, 220, 24},
               "Please confirm that you wish two or more actions to trigger the same event.  If not, Click "
               "\"Auto\" for a non-conflicting automatic assignment.");
  f.staticText({8, 60, 60, 8}, "Duplicate Event");
  f.display(1, {72, 58, 36, 12}, "DUPLICATE-EVENT", 5, true);
  f.pushButton({100, 80, 56, 14}, "Auto", 1, "AUTO", true);
  f.pushButton({164, 80, 64, 14}, "Duplicates OK", 2, "DUPLICATES-OK");
  f.panel4At(1, 0);
  f.size(236, 102);
  return f;
}

}  // namespace qv::forge
