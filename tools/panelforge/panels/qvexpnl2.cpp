// QVEXPNL2, the source conversion's progress: the program being converted in a read-only field,
// the share of the sources begun and the share of the program's lines read in two bars, the lines
// read on the status bar, and Abort, which the conversion sees at its next display.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQVEXPNL2() {
  constexpr std::int32_t kCentred = 0x1;  // SS_CENTER
  constexpr std::int32_t kRight = 0x2;    // SS_RIGHT
  PanelForge f(PanelType::kPopup, "QVEXPNL2", "Conversion Progress Report");
  f.position(16, 12);
  f.staticText({9, 3, 174, 17}, "CONVERSION PROGRESS", kCentred);
  f.staticText({11, 22, 68, 13}, "Currently Working on", kRight);
  f.display(1, {83, 20, 98, 15}, "CONVERT-PROGRAM", 20, false, style::kUpperCase);
  f.staticText({9, 42, 96, 8}, "Files Processed");
  f.progressBar(2, {9, 52, 172, 9}, "CONVERT-FILES-PERCENT", 0, style::kSmooth);
  f.staticText({9, 66, 96, 8}, "Lines Processed");
  f.progressBar(3, {9, 76, 172, 9}, "CONVERT-LINES-PERCENT", 0, style::kSmooth);
  f.pushButton({143, 92, 39, 15}, "Abort", 1, "ABORT");
  f.statusCell(300, 7);  // the lines read
  f.panel4At(1, 0);
  f.panel4At(2, 20);
  f.panel4At(3, 23);
  f.size(192, 122);
  return f;
}

}  // namespace qv::forge
