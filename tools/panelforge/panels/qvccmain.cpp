// QVCCMAIN, the configuration tool's main window: no controls; its global items name the same
// registry key as the network server's main panel, where both keep the server files' folder.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQVCCMAIN() {
  PanelForge f(PanelType::kMain, "QVCCMAIN", "Network Client Controller");
  f.size(320, 200).style(0x00CF0000);  // WS_OVERLAPPEDWINDOW
  f.globals("Brevlund", "GUI Quorvel Network Server", "CHM");
  return f;
}

}  // namespace qv::forge
