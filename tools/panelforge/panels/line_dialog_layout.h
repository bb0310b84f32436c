// The one design of the line property dialogs (PQVCTL18, PQVCTL19): the thickness (field 1, two
// digits) and the fill colour (radios 3, 2, 4, 5, "No color" first), with OK (2) and Cancel (3).
#pragma once

#include <string_view>

#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_forge.h"

namespace qv::forge {

inline PanelForge lineDialog(std::string_view panel, std::string_view title, std::string_view prefix) {
  const auto name = [&](const char* part) { return std::string(prefix) + "-" + part; };
  const std::vector<std::uint8_t> digits = {0x20};  // digits without a sign
  PanelForge f(PanelType::kPopup, panel, title);
  f.groupBox({6, 4, 231, 70}, "Appearance");
  f.staticText({12, 18, 40, 8}, "Thickness");
  f.numberEdit(1, {54, 16, 20, 12}, name("THICKNESS"), 2, 0, digits);
  f.staticText({78, 18, 30, 8}, "(1-15)");
  f.groupBox({12, 34, 219, 36}, "Fill color (Only for lines wider than 3 units)");
  f.radioButton(3, {18, 44, 100, 10}, name("NO-COLOR"), "No color", 1);
  f.radioButton(2, {124, 44, 100, 10}, name("FRAME-COLOR"), "Frame color", 1);
  f.radioButton(4, {18, 56, 100, 10}, name("SCREEN-COLOR"), "Screen color", 1);
  f.radioButton(5, {124, 56, 100, 10}, name("WINDOW-COLOR"), "Window color", 1);
  f.pushButton({122, 80, 54, 14}, "OK", 2, "OK", true);
  f.pushButton({183, 80, 54, 14}, "Cancel", 3, "CANCEL");
  f.size(243, 99);
  return f;
}

}  // namespace qv::forge
