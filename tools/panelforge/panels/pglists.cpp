// PGLISTS, the gallery's lists: a list box of typed entries that reports its selection, a list
// view with a key and three columns and a context menu, a tree view and a combo box with entries;
// its time-out counts from the user's last input.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePGLISTS() {
  PanelForge f(PanelType::kPopup, "PGLISTS", "Gallery: lists");
  DialogLayout d;
  f.staticText(d.text(24), "Fruit");
  f.staticText(d.column(30).text(40), "Orders");
  d.nextRow();
  const int fruit = f.listBox(1, d.box(104, 64), "LIST-FRUIT", 8, 20);
  f.entries(fruit, {"Apples", "Pears", "Plums", "Cherries"});
  f.reportsSelection(fruit);
  const int orders = f.listView(2, d.column(30).box(200, 64), "LIST-ORDERS", 20, 4,
                                {{"Customer", 20, 80}, {"Town", 16, 64}, {"Amount", 8, 40, '9', 2}},
                                {.getRows = 5001, .firstRows = 5002, .select = 5003});
  f.contextItem(orders, 7001, "&Copy", "ORDERS-COPY");
  f.contextItem(orders, 7002, "&Delete", "ORDERS-DELETE");
  d.nextRow(4);
  f.staticText(d.text(24), "Regions");
  f.staticText(d.column(30).text(24), "Colour");
  d.nextRow();
  f.treeView(3, d.box(104, 56), "TREE-REGIONS", 12, 20, 0, 5004, 5005);
  const int colour = f.comboBox(4, d.column(30).field(20, 6), "LIST-COLOUR", 6, 16);
  f.entries(colour, {"Red", "Green", "Blue"});
  const auto bar = d.buttons(2, 10);
  f.pushButton(bar[0], "OK", 1, "OK", true);
  f.pushButton(bar[1], "Cancel", 2, "CANCEL");
  f.timeout('1', 600);
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
