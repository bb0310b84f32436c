// PGBARS, the gallery's settings of a panel: a status bar of its own with a message cell, a
// program cell, the clock and the date; a colour table with a named colour and a coloured field;
// an array of three rows of two fields; an extra string that titles its message boxes;
// a context menu of the panel. Its image is kept unpacked, as for a program that patches it.
#include <string>

#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePGBARS() {
  PanelForge f(PanelType::kPopup, "PGBARS", "Gallery: bars and colours");
  f.plainImage();
  DialogLayout d;
  f.statusCell(30, 7);   // the program's messages
  f.statusCell(16, 15);  // a text of panel-1
  f.statusCell(8, 13);   // the clock
  f.statusCell(10, 14);  // the date
  const int red = f.color(192, 0, 0), cream = f.color(255, 250, 205);
  f.namedColor("WARNING", red, cream);
  f.staticText(d.text(14), "Warning text");
  const int warning = f.edit(1, d.field(24), "WARNING-TEXT", 24, "Stock is low");
  f.colors(warning, red, cream);
  d.nextRow(6);
  f.staticText(d.text(22), "Item");
  f.staticText(d.text(6), "Qty");
  d.nextRow();
  // The array's fields lie occurrence after occurrence; the later ones are named as the editor
  // names them, by the occurrence's row and column.
  f.beginArray("ORDER-LINE", 3, 1, 2);
  for (int k = 1; k <= 3; ++k) {
    const std::string suffix = k == 1 ? "" : "-0" + std::to_string(k) + "-01";
    f.edit(2 * k, d.field(20), "ORDER-ITEM" + suffix, 20);
    f.edit(2 * k + 1, d.field(4), "ORDER-QTY" + suffix, 4);
    d.nextRow();
  }
  f.endArray();
  f.messageBoxTitle(f.extraString("Gallery message"));
  f.contextItem(0, 7003, "&Refresh", "PANEL-REFRESH");
  const auto bar = d.buttons(2, 10);
  f.pushButton(bar[0], "OK", 1, "OK", true);
  f.pushButton(bar[1], "Cancel", 2, "CANCEL");
  f.size(d.width(), d.height() + 12);
  return f;
}

}  // namespace qv::forge
