// QVEXPNL1, the panel conversion's progress: the legacy panel in hand in a read-only field, the
// share of the selected panels done in a bar, and Abort, which the run sees before its next panel.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQVEXPNL1() {
  constexpr std::int32_t kCentred = 0x1;  // SS_CENTER
  constexpr std::int32_t kRight = 0x2;    // SS_RIGHT
  PanelForge f(PanelType::kPopup, "QVEXPNL1", "Conversion Progress Report");
  f.staticText({9, 3, 174, 17}, "PANEL CONVERSION", kCentred);
  f.staticText({11, 22, 68, 13}, "Currently Working on", kRight);
  f.staticText({9, 45, 96, 8}, "Panels Processed");
  f.progressBar(2, {9, 55, 172, 9}, "PANEL-PERCENT", 0, style::kSmooth);
  f.display(1, {83, 20, 98, 15}, "PANEL-IN-HAND", 20, false, style::kUpperCase);
  f.pushButton({143, 72, 39, 15}, "Abort", 1, "ABORT");
  f.panel4At(1, 0);
  f.panel4At(2, 20);
  f.size(192, 94);
  return f;
}

}  // namespace qv::forge
