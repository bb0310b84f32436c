// ORDFORM, the order form of the COBOL order-entry sample, a popup over its main window: the order
// number the program gives, the customer and the item, the quantity and the unit price through
// numeric masks, the delivery date through a date mask; Save and Cancel. Its panel-4 is the order
// record the program writes: number +0, customer +6, item +36, quantity +46, price +51, date +58.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeORDFORM() {
  // Numbers without a sign; the date kept year first (CCYYMMDD) and shown as numbers in the
  // order and with the separator of the user's locale.
  const std::vector<std::uint8_t> kNumber = {0x20};
  const std::vector<std::uint8_t> kDate = {0x80 | 0x20};
  PanelForge f(PanelType::kPopup, "ORDFORM", "New order");
  f.messageBoxTitle(f.extraString("Order Entry"));
  DialogLayout d;
  f.staticText(d.text(14), "Order:");
  f.edit(1, d.field(6), "ORD-NUMBER", 6, "SPACE", style::kReadOnly);
  d.nextRow();
  f.staticText(d.text(14), "&Customer:");
  f.edit(2, d.field(30), "ORD-CUSTOMER", 30);
  d.nextRow();
  f.staticText(d.text(14), "&Item:");
  f.edit(3, d.field(10), "ORD-ITEM", 10, "SPACE", 0x8 /* ES_UPPERCASE */);
  d.nextRow();
  f.staticText(d.text(14), "&Quantity:");
  f.numberEdit(4, d.field(8), "ORD-QUANTITY", 5, 0, kNumber);
  d.nextRow();
  f.staticText(d.text(14), "Unit &price:");
  f.numberEdit(5, d.field(10), "ORD-PRICE", 7, 2, kNumber);
  d.nextRow();
  f.staticText(d.text(14), "&Delivery date:");
  f.dateEdit(6, d.field(10), "ORD-DATE", kDate);
  const auto bar = d.buttons(2, 10);
  f.pushButton(bar[0], "Save", 1, "SAVE", true);
  f.pushButton(bar[1], "Cancel", 5, "CANCEL");
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
