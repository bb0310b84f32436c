// PQVESSEQ, the status-bar cell resequence dialog of the panel properties: the 20 cells in their
// current order (field 1) and in their new order (field 2), each entry the width as three digits,
// a space and the usage's text; "<-->" (event 3) moves the marked entries across, Ok is event 1,
// Cancel 2.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVESSEQ() {
  PanelForge f(PanelType::kPopup, "PQVESSEQ", "Status Bar Cell Resequence");
  constexpr int kCells = 20, kEntry = 34;
  f.staticText({8, 8, 150, 8}, "Current Statsu Bar Cell Sequence");
  f.multiSelectionListBox(1, {8, 18, 150, 140}, "SSEQ-CURRENT", kCells, kEntry);
  const int across = f.pushButton({164, 76, 28, 14}, "<-->", 3, "MOVE");
  f.tooltip(across, "Click here to move selected pages");
  f.staticText({198, 8, 150, 8}, "New Status Bar Cell Sequence");
  f.multiSelectionListBox(2, {198, 18, 150, 140}, "SSEQ-NEW", kCells, kEntry);
  f.staticText({8, 164, 340, 24},
               "Resequence the Cells of your status bar by selecting from the Current Column.  Press the Arrow "
               "Button to move them to the opposite column.  Any Cells not selected for move will be appended at "
               "the end.");
  f.pushButton({228, 194, 56, 14}, "Ok", 1, "OK", true);
  f.pushButton({292, 194, 56, 14}, "Cancel", 2, "CANCEL");
  f.size(356, 216);
  return f;
}

}  // namespace qv::forge
