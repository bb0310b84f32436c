// MSERVER, the network server's main window: no controls of its own; its title, and the global
// items that name the registry key under which the server finds the folder of its files.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeMSERVER() {
  PanelForge f(PanelType::kMain, "MSERVER", "GUI Quorvel Network Server");
  // Room for the whole console (ASERVER), its Exit NOW button and status bar included.
  f.position(10, 10).size(1130, 880).style(0x00CF0000);  // WS_OVERLAPPEDWINDOW
  f.globals("Brevlund", "GUI Quorvel Network Server", "CHM");
  return f;
}

}  // namespace qv::forge
