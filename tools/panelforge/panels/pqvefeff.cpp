// PQVEFEFF, the editor's "Font Effects" dialog: the slant of a control's text line in whole
// degrees (field 1, signed, three digits) and a custom boldness (field 2, four digits), with OK
// (event 1, the default button) and Cancel (event 2).
#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {
namespace {
const std::vector<std::uint8_t> kSigned = {0x00};   // digits with a minus sign
const std::vector<std::uint8_t> kDigits = {0x20};   // digits without a sign
constexpr std::int32_t kStaticEdge = 0x20000;       // WS_EX_STATICEDGE
}  // namespace

PanelForge describePQVEFEFF() {
  PanelForge f(PanelType::kPopup, "PQVEFEFF", "Font Effects");
  const int heading = f.staticText({8, 8, 163, 12}, "Customize appearance of Fonts");
  model::control(f.model().controls, heading).P2_C_STYLEEX |= kStaticEdge;
  f.staticText({8, 32, 60, 8}, "Text Line Slant");
  const int slant = f.numberEdit(1, {70, 30, 24, 12}, "FEFF-SLANT", 3, 0, kSigned);
  setText(model::control(f.model().controls, slant).CTL_PICTURE, "S9(3)");
  f.staticText({98, 32, 76, 8}, "-360 TO +360 degrees");
  f.staticText({8, 54, 60, 8}, "Custom Boldness");
  f.numberEdit(2, {70, 52, 24, 12}, "FEFF-WEIGHT", 4, 0, kDigits);
  f.staticText({98, 50, 76, 20}, "100-1000,   400 = regular 700 =  bold");
  f.pushButton({60, 96, 50, 14}, "OK", 1, "OK", true);
  f.pushButton({118, 96, 50, 14}, "Cancel", 2, "CANCEL");
  f.panel4At(1, 0);
  f.panel4At(2, 3);
  f.size(179, 120);
  return f;
}

}  // namespace qv::forge
