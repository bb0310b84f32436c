// PQVECTL7, the editor's "Static Text Properties" dialog: the text (field 6, 4000 characters over
// several lines), the border (1), sunken look (2), "Preserve Ampersands" (7) and the alignment
// (3-5), with OK (event 2, the default button, also the Enter key) and Cancel (3).
#include "editor/model/control_table.h"
#include "editor/model/menu_records.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {
constexpr std::int16_t kEnterKey = 6;  // the key table's Enter
}  // namespace

PanelForge describePQVECTL7() {
  PanelForge f(PanelType::kPopup, "PQVECTL7", "Static Text Properties");
  f.groupBox({6, 4, 231, 58}, "Presentation");
  f.staticText({12, 16, 20, 8}, "Text");
  f.multiLineEdit(6, {34, 14, 197, 44}, "CTL7-TEXT", 4000,
                  style::kVerticalScroll | style::kAutoVerticalScroll | style::kWantReturn);
  f.groupBox({6, 66, 112, 46}, "Appearance");
  f.checkBox(1, {12, 76, 100, 10}, "CTL7-BORDER", "Has a border");
  f.checkBox(2, {12, 87, 100, 10}, "CTL7-SUNKEN", "Sunken");
  f.checkBox(7, {12, 98, 100, 10}, "CTL7-NOPREFIX", "Preserve Ampersands");
  f.groupBox({124, 66, 113, 46}, "Position content horizontally");
  f.radioButton(3, {130, 76, 100, 10}, "CTL7-LEFT", "Left justify", 1);
  f.radioButton(4, {130, 87, 100, 10}, "CTL7-CENTER", "Center", 1);
  f.radioButton(5, {130, 98, 100, 10}, "CTL7-RIGHT", "Right justify", 1);
  const int ok = f.pushButton({122, 118, 54, 14}, "OK", 2, "OK", true);
  const int e = model::control(f.model().controls, ok).P2_C_MENU_ELEMENT;
  model::element(f.model().menus, e).P2_ME_ACCELERATOR = kEnterKey;
  f.pushButton({183, 118, 54, 14}, "Cancel", 3, "CANCEL");
  f.fieldHelp(7, "If Unchecked, ampersands cause next character to be underlined. Allows quick access to fields "
                 "without using mouse.");
  f.extraString("Attention:");
  f.size(243, 137);
  return f;
}

}  // namespace qv::forge
