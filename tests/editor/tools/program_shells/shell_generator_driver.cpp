// The program generator called as the editor will call it: the editor's main window shown, the
// copybooks named on the command line opened through the reader into the open-panel table, QV2100
// called with it and the session block, the main window closed. Prints the panel made current
// last; exits 0, or 2 when a copybook does not load.
//   shell_generator_driver.exe <copybook folder> <panel> ...
#include <cstddef>
#include <cstdio>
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
  if (argc < 3) {
    std::printf("usage: shell_generator_driver <copybook folder> <panel> ...\n");
    return 2;
  }
  std::string folder = argv[1];
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  qv::test::OpenedPanels panels(folder);
  for (int i = 2; i < argc; ++i) {
    std::string problem;
    if (!panels.load(argv[i], problem)) {
      std::printf("%s\n", problem.c_str());
      return 2;
    }
  }
  QVEMAIN_P4[offsetof(qv::MainPanelGlobals, MULTIPLE_INSTANCE)] = QVEMAIN::QVEMAIN_MULTIPLE_INSTANCE_YES[0];
  editor(QVEMAIN::QVEMAIN_DO_DISPLAY_AND_RETURN);
  qv::design::OpenPanelTable& table = panels.table(std::vector<std::string_view>(argv + 2, argv + argc));
  qv::EditorSessionBlock session;
  std::memset(&session, 0, sizeof session);
  qv::shells::QV2100(table, session);
  std::printf("current panel %d\n", table.OPT_CURRENT);
  editor(QVEMAIN::QVEMAIN_DO_CLOSE);
  return 0;
}
