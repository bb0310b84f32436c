// PGSHEET, the gallery's property sheet: two pages of fields with OK, Cancel and Apply; its
// time-out counts from the first display.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/dialog_layout.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePGSHEET() {
  PanelForge f(PanelType::kPropertySheet, "PGSHEET", "Gallery: sheet");
  f.onPage(f.page("General"));
  DialogLayout d;
  f.staticText(d.text(12), "Name");
  f.edit(1, d.field(30), "SHEET-NAME", 30);
  d.nextRow();
  f.checkBox(2, d.box(120, 10), "SHEET-ACTIVE", "&Active customer");
  f.onPage(f.page("Details"));
  DialogLayout e;
  f.staticText(e.text(12), "Country");
  const int country = f.comboBox(3, e.field(20, 6), "SHEET-COUNTRY", 6, 20);
  f.entries(country, {"Netherlands", "Belgium", "Germany"});
  e.nextRow(4);
  f.staticText(e.text(12), "Contacts");
  const int contacts = f.listBox(4, e.box(120, 40), "SHEET-CONTACTS", 6, 24);
  f.entries(contacts, {"Sales", "Accounts"});
  f.timeout('3', 600);
  f.size(std::max(d.width(), e.width()), std::max(d.height(), e.height()));
  return f;
}

}  // namespace qv::forge
