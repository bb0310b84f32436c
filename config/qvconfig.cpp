// QVCONFIG, the configuration tool of the network server: its empty main window, the settings
// editor, and the window closed again. A run the editor ends at once returns from here.
#include "config/field_states.h"
#include "config/panels/QVCCMAIN.h"
#include "config/run_end.h"
#include "config/settings_editor.h"
#include "floor/compiled_panel.h"

int main() {
  qv::CompiledPanel main(QVCCMAIN::kAreas);
  main.show(qv::DisplayOption::kDisplayAndReturn);
  try {
    qv::config::QVCSVCON();
  } catch (const qv::config::RunEnds&) {
    return 0;
  }
  main.show(qv::DisplayOption::kClose);
  return 0;
}
