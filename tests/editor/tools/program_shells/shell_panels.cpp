// The test panels described for the panel builder, with the option bits the builder does not
// set yet given on the control records directly.
#include "tests/editor/tools/program_shells/shell_panels.h"

#include "common/fixed_text.h"
#include "editor/model/menu_records.h"
#include "runtime/records/panel_definition.h"

namespace qv::test {
namespace {

constexpr std::int32_t kNotify = 0x100;  // SS_NOTIFY

void options(forge::PanelForge& f, int control, unsigned char first) {
  f.model().controls.CONTROLS[control - 1].P2_C_FLD_PROC_OP[0] = static_cast<char>(first);
}

}  // namespace

forge::PanelForge ordersPanel() {
  forge::PanelForge f(PanelType::kPopup, "ORDERS", "Orders");
  f.size(220, 120);
  setText(f.model().header.PHR_DESCRIPTION, "Order entry     and more");
  options(f, f.edit(1, {60, 8, 40, 12}, "CUSTNO", 6), 0x80);
  f.edit(2, {60, 24, 100, 12}, "ORDER-NOTE", 30);
  options(f, f.comboBox(3, {60, 40, 80, 60}, "SHIP-VIA", 5, 10), 0x02);
  const int logo = f.staticImage(4, {160, 8, 40, 30}, "LOGO", 8);
  f.model().controls.CONTROLS[logo - 1].P2_C_STYLE |= kNotify;
  f.edit(5, {60, 56, 40, 12}, "FILLER", 4);
  f.pushButton({10, 90, 50, 20}, "Save\r\nAll", 7, "SAVE-ALL", true, true);
  f.pushButton({70, 90, 50, 20}, "Close", 2, "ORDERS-SAVE-AND-CLOSE");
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

}  // namespace qv::test
