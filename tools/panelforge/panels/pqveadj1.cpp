// PQVEADJ1, the align tool's "Container Violation" dialog: what becomes of the controls that
// spacing would have moved out of their group boxes (events 1, 2 and 3); no data fields.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePQVEADJ1() {
  PanelForge f(PanelType::kPopup, "PQVEADJ1", "Container Violation");
  f.staticText({8, 8, 214, 64},
               "Some controls would have escaped their containing groupboxes if the spacing adjustments you "
               "requested were performed.\r\n\r\nBecause you requested that groupbox contents be kept inside the "
               "groupbox, the spacing was NOT performed.");
  f.pushButton({8, 80, 214, 16}, "Drop the offending controls from the selection", 1, "DROP-OFFENDING", true);
  f.pushButton({8, 102, 214, 16}, "Select only the offending controls and let me work with them", 2,
               "SELECT-OFFENDING");
  f.pushButton({8, 124, 214, 16}, "Leave the selection as is and continue working", 3, "LEAVE-SELECTION");
  f.size(230, 165);
  return f;
}

}  // namespace qv::forge
