// PQVCTL18, the editor's "Horizontal Line Properties" dialog: the line's thickness and fill colour.
#include "tools/panelforge/panel_list.h"
#include "tools/panelforge/panels/line_dialog_layout.h"

namespace qv::forge {

PanelForge describePQVCTL18() { return lineDialog("PQVCTL18", "Horizontal Line Properties", "CTL18"); }

}  // namespace qv::forge
