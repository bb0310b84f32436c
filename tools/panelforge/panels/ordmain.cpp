// ORDMAIN, the main window of the COBOL order-entry sample: no controls of its own; its global items
// name the sample's registry keys and help.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeORDMAIN() {
  PanelForge f(PanelType::kMain, "ORDMAIN", "Order Entry");
  f.size(700, 460).style(0x00CF0000);  // WS_OVERLAPPEDWINDOW
  f.globals("Quorvel Samples", "Order Entry", "CHM");
  return f;
}

}  // namespace qv::forge
