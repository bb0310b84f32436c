// QVEINDEX, the panel index: the panels of a folder in a list view of eight columns that the
// index fills page by page (17 rows of 189 bytes, a 9-digit row number as the key), each column's
// title reporting a click of its own, one whole row selectable; the count of panels found, Rescan Directory and Cancel.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQVEINDEX() {
  PanelForge f(PanelType::kPopup, "QVEINDEX", "Panel Index");
  f.listView(1, {8, 8, 451, 170}, "IX-PANEL-LIST", 17, 9,
             {{"Panel Name", 8, 48, 'A', 0, 5009},
              {"Panel Title", 80, 116, 'A', 0, 5011},
              {"Type", 15, 56, 'A', 0, 5013},
              {"Updated", 11, 46, 'A', 0, 5015},
              {"Memory Required", 7, 40, 'A', 2, 5020},
              {"WorkStation", 15, 56, 'A', 0, 5022},
              {"User Name", 30, 60, 'A', 0, 5027},
              {"Fields", 4, 28, 'A', 2, 5032}},
             {.getRows = 5001, .firstRows = 5007, .firstColumnEdited = 5003, .select = 5005}, true);
  f.staticText({8, 184, 200, 8}, "Double Click a panel to open in the editor.");
  f.staticText({8, 200, 52, 8}, "Panels Found ");
  f.protect(f.edit(2, {62, 198, 44, 12}, "IX-PANEL-COUNT", 9));
  f.pushButton({300, 196, 80, 14}, "Rescan Directory", 2, "RESCAN");
  f.pushButton({386, 196, 73, 14}, "Cancel", 1, "CANCEL");
  f.extraString("Problem Locating Panels");
  f.panel4At(1, 0);
  f.panel4At(2, 9);
  f.size(467, 223);
  return f;
}

}  // namespace qv::forge
