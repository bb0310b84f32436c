// ORDLIST, the base panel of the COBOL order-entry sample inside its main window: the day's order
// lines in a list view that the program pages through panel-3 (twenty rows a call, keyed by the
// six-digit line number; the program edits the whole numbers, the amount goes through a numeric
// mask), and the buttons that start a new order and end the program.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeORDLIST() {
  PanelForge f(PanelType::kBase, "ORDLIST", "Order Entry");
  f.style(0x40000000);  // WS_CHILD: it lies inside the main window
  DialogLayout d;
  f.staticText(d.text(30), "The day's order lines:");
  d.nextRow();
  f.listView(1, d.box(330, 150), "ORD-LINES", 6,
             {{"LINE", 6, "Line", 34, 0},
              {"ITEM", 10, "Item", 50},
              {"TEXT", 24, "Description", 110},
              {"QUANTITY", 5, "Quantity", 50, 0},
              {"AMOUNT", 9, "Amount", 66, 2}},
             20, {101, 102});
  const auto bar = d.buttons(2, 12);
  f.pushButton(bar[0], "New order...", 1, "NEW-ORDER", true);
  f.pushButton(bar[1], "Exit", 2, "EXIT");
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
