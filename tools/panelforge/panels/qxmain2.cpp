// QXMAIN2, the converter's main window: no controls; the wizard's pages are shown inside it. Its
// global items name the registry key under which the windows' places are kept; one copy runs.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQXMAIN2() {
  PanelForge f(PanelType::kMain, "QXMAIN2", "QXVERT!");
  f.size(1000, 720).style(0x00CF0000);  // WS_OVERLAPPEDWINDOW
  f.globals("BREVLUND", "QUORVEL-TO-QVEDIT-CONVERSION", "");
  f.menu('1', 1, "&Exit", "MENU-EXIT");
  return f;
}

}  // namespace qv::forge
