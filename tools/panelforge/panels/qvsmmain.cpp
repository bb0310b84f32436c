// QVSMMAIN, the message program's main window: no controls of its own; in a server job it is the
// session's window on the client, and closing it ends the job.
#include "runtime/records/panel_definition.h"
#include "tools/panelforge/panel_list.h"

namespace qv::forge {

PanelForge describeQVSMMAIN() {
  PanelForge f(PanelType::kMain, "QVSMMAIN", "GUI Quorvel Server Message");
  f.position(40, 40).size(420, 200).style(0x00CF0000);  // WS_OVERLAPPEDWINDOW
  f.globals("Brevlund", "GUI Quorvel Server Message", "CHM");
  return f;
}

}  // namespace qv::forge
