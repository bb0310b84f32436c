// PQVCTL19, the editor's "Vertical Line Properties" dialog: the line's thickness and fill colour.
#include "tools/panelforge/panel_list.h"
#include "tools/panelforge/panels/line_dialog_layout.h"

namespace qv::forge {

PanelForge describePQVCTL19() { return lineDialog("PQVCTL19", "Vertical Line Properties", "CTL19"); }

}  // namespace qv::forge
