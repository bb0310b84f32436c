// PQVECSEQ, the "Listview Column Reorder" dialog of the list view properties: the columns in their
// current order (field 1) and in their new order (field 2), 15 rows of 34 characters each in two
// list blocks of 527 bytes, of which the user marks any; "<-->" (event 3) moves the marked rows
// across, OK is event 1, Cancel 2.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVECSEQ() {
  PanelForge f(PanelType::kPopup, "PQVECSEQ", "Listview Column Reorder");
  constexpr int kRows = 15, kRow = 34;
  f.staticText({8, 8, 160, 8}, "Current Listview Column Sequence");
  f.multiSelectionListBox(1, {8, 18, 160, 124}, "CSEQ-CURRENT", kRows, kRow);
  const int across = f.pushButton({172, 70, 28, 14}, "<-->", 3, "MOVE");
  f.tooltip(across, "Click here to move selected pages");
  f.staticText({204, 8, 160, 8}, "New Listview Column Sequence");
  f.multiSelectionListBox(2, {204, 18, 160, 124}, "CSEQ-NEW", kRows, kRow);
  f.staticText({8, 148, 356, 32},
               "Resequence the Columns of your Listview by selecting from the Current Column.  Press the Arrow "
               "Button to move them to the opposite column.  Any Columns not selected for move will be appended at "
               "the end.");
  f.pushButton({244, 186, 56, 14}, "OK", 1, "OK", true);
  f.pushButton({308, 186, 56, 14}, "Cancel", 2, "CANCEL");
  f.size(373, 209);
  return f;
}

}  // namespace qv::forge
