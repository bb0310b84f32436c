// PQVEPSEQ, the editor's page resequence dialog: the pages of a property sheet or wizard in their
// current order (field 1) and in their new order (field 2), 32 rows of 53 characters each, of which
// the user marks any; "<-->" (event 3) moves the marked rows across, OK is event 1, Cancel 2.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVEPSEQ() {
  PanelForge f(PanelType::kPopup, "PQVEPSEQ", "Property Sheet / Wizard Page Resequence");
  constexpr int kRows = 32, kRow = 53;
  f.staticText({8, 8, 160, 8}, "Current Page Sequence");
  f.multiSelectionListBox(1, {8, 18, 160, 120}, "PSEQ-CURRENT", kRows, kRow);
  const int across = f.pushButton({174, 66, 28, 14}, "<-->", 3, "MOVE");
  f.tooltip(across, "Click here to move selected pages");
  f.staticText({208, 8, 160, 8}, "New Page Sequence");
  f.multiSelectionListBox(2, {208, 18, 160, 120}, "PSEQ-NEW", kRows, kRow);
  f.staticText({8, 144, 360, 32},
               "Resequence the pages of your property sheet / wizard by selecting from the Current Page Sequence "
               "Column.  Press the Arrow Button to move them to the opposite column.  All controls on a given page "
               "will be moved to the new location.  Any pages not selected for move will be appended at the end.");
  f.pushButton({248, 180, 56, 14}, "OK", 1, "OK", true);
  f.pushButton({312, 180, 56, 14}, "Cancel", 2, "CANCEL");
  f.size(376, 202);
  return f;
}

}  // namespace qv::forge
