// PQVEORDR, the editor's field order dialog: the panel's data fields by name in their copybook
// order (field 1) and in the order chosen (field 2). Each list holds 516 rows of 30 characters, the
// most two such lists fit into the runtime's panel-3. ">" (event 2) and "<" (event 1) move the
// marked rows, OK is 3, Cancel 4 and "Reset copybook to physical." 5.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVEORDR() {
  PanelForge f(PanelType::kPopup, "PQVEORDR", "Reorder Fields in Copybook");
  constexpr int kRows = 516, kName = 30;
  f.staticText({8, 8, 150, 8}, "User Data Field Current Order");
  f.multiSelectionListBox(1, {8, 18, 150, 188}, "ORDR-CURRENT", kRows, kName);
  f.pushButton({170, 80, 40, 14}, ">", 2, "TO-RIGHT");
  f.pushButton({170, 100, 40, 14}, "<", 1, "TO-LEFT");
  f.staticText({224, 8, 150, 8}, "User Data Fields Desired Order");
  f.multiSelectionListBox(2, {224, 18, 150, 188}, "ORDR-DESIRED", kRows, kName);
  f.staticText({8, 212, 366, 24},
               "If you have reason to specify the order of fields in a copybook,  such as wanting to redefine fields "
               "as part of a table, select fields in the order they should appear from the left list and move them "
               "to the right list.  Any remaining will be appended to the end of the copybook.");
  const int reset = f.pushButton({8, 244, 110, 14}, "Reset copybook to physical.", 5, "RESET");
  f.tooltip(reset, "Sets the copybook order to be same as appearance on panel, left to right, top to bottom.");
  f.pushButton({254, 244, 56, 14}, "OK", 3, "OK", true);
  f.pushButton({318, 244, 56, 14}, "Cancel", 4, "CANCEL");
  f.size(383, 266);
  return f;
}

}  // namespace qv::forge
