// The test panels described for the panel builder; the click report of the image is given on its
// control record, which the builder does not offer.
#include "tests/editor/tools/program_shells/shell_panels.h"

#include "common/fixed_text.h"
#include "editor/model/menu_records.h"
#include "runtime/records/panel_definition.h"

namespace qv::test {
namespace {

constexpr std::int32_t kNotify = 0x100;  // SS_NOTIFY

}  // namespace

forge::PanelForge ordersPanel() {
  forge::PanelForge f(PanelType::kPopup, "ORDERS", "Orders");
  f.size(330, 200);
  // The run of blanks in the middle is deliberate: the template language test expects
  // @@PANEL-DESCRIPTION@@ to give "Order entry", so the text from the wide gap on must not reach
  // the output.
  setText(f.model().header.PHR_DESCRIPTION, "Order entry     and more");
  f.hot(f.edit(1, {60, 8, 40, 12}, "CUSTNO", 6));
  f.edit(2, {60, 24, 100, 12}, "ORDER-NOTE", 30);
  f.reportsSelection(f.comboBox(3, {60, 40, 80, 60}, "SHIP-VIA", 5, 10));
  const int logo = f.staticImage(4, {170, 8, 40, 30}, "LOGO", 8);
  // The builder returns control numbers that count from one, hence the minus one for the array.
  // Or-ing the flag in keeps the style bits already set, and the LOGO-I event the tests expect
  // rests on it.
  f.model().controls.CONTROLS[logo - 1].P2_C_STYLE |= kNotify;
  // A field of this name must stay out of the FIELD-NAME snippets, which the first language case
  // checks.
  f.edit(5, {60, 56, 40, 12}, "FILLER", 4);
  // The line break in the caption comes out as two hyphens in the event text, "Save--All".
  f.pushButton({10, 170, 50, 20}, "Save\r\nAll", 7, "SAVE-ALL", true, true);
  // The name already begins with the panel's, and the expected event name still gets the prefix:
  // ORDERS-ORDERS-SAVE-AND-CLOSE.
  f.pushButton({70, 170, 50, 20}, "Close", 2, "ORDERS-SAVE-AND-CLOSE");
  f.selector(6, {110, 8, 40, 12}, "PICK-CUST", 6);
  f.listBox(7, {10, 76, 90, 60}, "ITEM-LIST", 6, 20);
  const int lines = f.listView(8, {110, 76, 150, 60}, "ORDER-LINES", 20, 4, {{"Item", 20, 80}, {"Qty", 6, 40, '9', 2}},
                               {.getRows = 5001, .firstRows = 5002, .select = 5003});
  // Tied to the list view by its control number, so the event also yields ORDER-LINES as its field
  // name.
  f.contextItem(lines, 13, "&Copy line", "COPY-LINE");
  f.treeView(9, {270, 76, 50, 60}, "CATEGORIES", 10, 20, 0, 5004, 5005);
  const int print = f.menu('1', 11, "&Print", "PRINT-ALL-FORM");
  f.model().menus.ELEMENTS[print - 1].SWITCH_FLAG = 'Y';
  f.menu('1', 12, "Show @@ marks", "SHOW-MARKS");
  return f;
}

forge::PanelForge mainPanel() {
  forge::PanelForge f(PanelType::kMain, "ORDMAIN", "Order Desk");
  f.size(300, 200);
  f.edit(1, {10, 10, 80, 12}, "MAIN-NOTE", 20);
  f.menu('1', 9, "&Quit", "QUIT");
  return f;
}

forge::PanelForge listOnlyPanel() {
  forge::PanelForge f(PanelType::kPopup, "ORDLIST", "Choose");
  f.size(160, 80);
  f.comboBox(1, {10, 10, 80, 60}, "LIST-CHOICE", 5, 10);
  return f;
}

forge::PanelForge sheetPanel() {
  forge::PanelForge f(PanelType::kPropertySheet, "ORDSHEET", "Customer");
  f.size(200, 100);
  f.onPage(f.page("General"));
  f.hot(f.edit(1, {60, 10, 100, 12}, "SHEET-NAME", 30), true);
  f.onPage(f.page("Contacts"));
  f.listBox(2, {10, 10, 120, 60}, "SHEET-CONTACTS", 6, 24);
  return f;
}

}  // namespace qv::test
