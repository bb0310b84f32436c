// PGCHOICE, the gallery's fields of choice and entry: two radio groups, a multi-line edit, a
// progress bar, a selector, a validated edit, a protected field and two hot fields; its time-out
// counts from each display.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePGCHOICE() {
  PanelForge f(PanelType::kPopup, "PGCHOICE", "Gallery: choices");
  DialogLayout d;
  // Each group's buttons one after the other, its first at the top.
  const Place size = d.box(88, 50), delivery = d.column(24).box(88, 50);
  f.groupBox(size, "Size");
  f.groupBox(delivery, "Delivery");
  const char* sizes[][2] = {{"SIZE-SMALL", "&Small"}, {"SIZE-MEDIUM", "&Medium"}, {"SIZE-LARGE", "&Large"}};
  for (int k = 0; k < 3; ++k)
    f.radioButton(k + 1, {size.x + 8, size.y + 10 + 12 * k, 72, 10}, sizes[k][0], sizes[k][1], 1);
  const char* ways[][2] = {{"DELIVERY-POST", "&Post"}, {"DELIVERY-COURIER", "C&ourier"}};
  for (int k = 0; k < 2; ++k)
    f.radioButton(k + 4, {delivery.x + 8, delivery.y + 10 + 12 * k, 72, 10}, ways[k][0], ways[k][1], 2);
  d.nextRow(4);
  f.staticText(d.text(12), "Notes");
  f.multiLineEdit(6, d.box(120, 32), "ORDER-NOTES", 200);
  d.nextRow(2);
  f.staticText(d.text(12), "Progress");
  f.progressBar(7, d.box(120, 10), "ORDER-PROGRESS", 60);
  d.nextRow(2);
  f.staticText(d.text(12), "Customer");
  f.selector(8, d.box(80, 14), "CUSTOMER-PICK", 12, "Choose...");
  d.nextRow(2);
  f.staticText(d.text(12), "Month");
  const int month = f.validatedEdit(9, d.field(5), "ORDER-MONTH", 4, 5);
  f.entries(month, {"01-12", "99"});
  f.fieldHelp(9, "A month from 01 to 12, or 99 for every month");
  d.nextRow(2);
  f.staticText(d.text(12), "Order no.");
  f.protect(f.edit(10, d.field(8), "ORDER-NUMBER", 8, "00012345"));
  d.nextRow(2);
  f.staticText(d.text(12), "Quantity");
  f.hot(f.edit(11, d.field(5), "ORDER-QUANTITY", 5));
  f.hot(f.checkBox(12, d.box(72, 10), "ORDER-URGENT", "&Urgent"), true);
  const auto bar = d.buttons(2, 10);
  f.pushButton(bar[0], "OK", 1, "OK", true);
  f.pushButton(bar[1], "Cancel", 2, "CANCEL");
  f.timeout('2', 600);
  f.size(d.width(), d.height());
  return f;
}

}  // namespace qv::forge
