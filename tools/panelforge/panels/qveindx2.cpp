// QVEINDX2, the panel index's progress while it scans a folder: two lines of text and a smooth bar
// of the percentage of the folder's files examined.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/control_styles.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQVEINDX2() {
  PanelForge f(PanelType::kPopup, "QVEINDX2", "Indexing Panels");
  f.staticText({8, 8, 240, 8}, "Please Wait...");
  f.staticText({8, 20, 240, 8}, "Scanning directory contents looking for GUI-Quorvel panels...");
  f.progressBar(1, {8, 34, 240, 12}, "IX-PERCENT", 0, style::kSmooth);
  f.panel4At(1, 0);
  f.size(256, 54);
  return f;
}

}  // namespace qv::forge
