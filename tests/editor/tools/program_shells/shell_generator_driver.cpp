// The program generator called as the editor will call it: the editor's main window shown, the
// copybooks named on the command line opened through the reader into the open-panel table, QV2100
// called with it and the session block (as often as --calls says, once without it), the main
// window closed. Prints the panel made current last; exits 0, or 2 when a copybook does not load.
//   shell_generator_driver.exe [--calls=N] <copybook folder> <panel> ...
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "editor/shell/panels/QVEMAIN.h"
#include "editor/tools/program_shells/program_generator.h"
#include "runtime/records/panel_areas.h"
#include "samples/panels/panel_call.h"
#include "tests/editor/tools/program_shells/opened_panels.h"

namespace {

std::int16_t editor(std::int16_t option) {
  return panelCall(QVEMAIN::kAreas, QVEMAIN::QVEMAIN_DISPLAY_OPTION, QVEMAIN::QVEMAIN_EVENT_ID, option);
}

}  // namespace

int main(int argc, char** argv) {
  int calls = 1, first = 1;
  if (argc > 1 && std::strncmp(argv[1], "--calls=", 8) == 0) {
    calls = std::atoi(argv[1] + 8);
    first = 2;
  }
  if (argc < first + 2) {
    std::printf("usage: shell_generator_driver [--calls=N] <copybook folder> <panel> ...\n");
    return 2;
  }
  std::string folder = argv[first];
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  qv::test::OpenedPanels panels(folder);
  for (int i = first + 1; i < argc; ++i) {
    std::string problem;
    if (!panels.load(argv[i], problem)) {
      std::printf("%s\n", problem.c_str());
      return 2;
    }
  }
  QVEMAIN_P4[offsetof(qv::MainPanelGlobals, MULTIPLE_INSTANCE)] = QVEMAIN::QVEMAIN_MULTIPLE_INSTANCE_YES[0];
  editor(QVEMAIN::QVEMAIN_DO_DISPLAY_AND_RETURN);
  qv::design::OpenPanelTable& table = panels.table(std::vector<std::string_view>(argv + first + 1, argv + argc));
  qv::EditorSessionBlock session;
  std::memset(&session, 0, sizeof session);
  for (int call = 0; call < calls; ++call) qv::shells::QV2100(table, session);
  std::printf("current panel %d\n", table.OPT_CURRENT);
  editor(QVEMAIN::QVEMAIN_DO_CLOSE);
  return 0;
}
