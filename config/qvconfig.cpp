// QVCONFIG, the configuration tool of the network server: its empty main window, the settings
// editor, and the window closed again. A run the editor ends at once returns from here.
#include "config/panel.h"
#include "config/run_end.h"
#include "config/settings_editor.h"
#include "config/panels/QVCCMAIN.h"

int main() {
  qv::config::Panel main(QVCCMAIN::kAreas);
  main.showAndReturn();
  try {
    qv::config::QVCSVCON();
  } catch (const qv::config::RunEnds&) {
    return 0;
  }
  main.close();
  return 0;
}
