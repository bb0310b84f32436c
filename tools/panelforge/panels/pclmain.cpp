// PCLMAIN, the network client's main window: no controls of its own; its global items name the
// registry keys the client keeps its server list under and its help.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describePCLMAIN() {
  PanelForge f(PanelType::kMain, "PCLMAIN", "GUI Quorvel Network Client");
  // Room for the whole menu window (PCLMENU) with its status bar, so that a refusal's wording
  // is seen without scrolling.
  f.size(560, 760).style(0x00CF0000);  // WS_OVERLAPPEDWINDOW
  f.globals("Brevlund", "GUI Quorvel Network Client", "CHM");
  return f;
}

}  // namespace qv::forge
