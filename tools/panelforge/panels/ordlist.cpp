// ORDLIST, the base panel of the COBOL order-entry sample inside its main window: the day's order
// lines in a list view that the program pages through panel-3 (twenty rows a call, keyed by the
// six-digit line number; the program edits the whole numbers, the runtime formats the amount),
// and the buttons that start a new order and end the program.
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
  // Line, item, description, quantity and amount; the amount with two decimals.
  constexpr std::uint8_t kRight = 2;
  f.listView(1, d.box(330, 150), "ORD-LINES", 20, 6,
             {{"Line", 6, 34, 'A', kRight},
              {"Item", 10, 50},
              {"Description", 24, 110},
              {"Quantity", 5, 50, 'A', kRight},
              {"Amount", 9, 66, 2, kRight}},
             {101, 102});
  const auto bar = d.buttons(2, 12);
  f.pushButton(bar[0], "New order...", 1, "NEW-ORDER", true);
  f.pushButton(bar[1], "Exit", 2, "EXIT");
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
