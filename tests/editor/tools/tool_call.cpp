// TOOLCALL: calls the panel index as the editing session will, over the editor's main window, for
// the test that drives its dialog from outside. Each call's result is a line of the result file,
// written whole once the calls are done.
//
//   TOOLCALL <result file> index <folder> <extension> <calls>
//     QVE-INDX that many times: "picked <path>" or "cancelled" per call
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/shell/panels/QVEMAIN.h"
#include "editor/tools/panel_index/panel_index.h"
#include "floor/compiled_panel.h"
#include "tests/support/whole_file.h"

namespace {


std::string indexCalls(int argc, char** argv) {
  if (argc < 6) return "usage\r\n";
  std::string lines;
  const int calls = std::atoi(argv[5]);
  for (int i = 0; i < calls; ++i) {
    char folder[qv::index::kIndexPathLength] = {};
    char extension[qv::index::kIndexExtensionLength] = {' ', ' ', ' '};
    char result[qv::index::kIndexPathLength];
    std::strncpy(folder, argv[3], sizeof folder - 1);
    std::memcpy(extension, argv[4], std::min<std::size_t>(std::strlen(argv[4]), sizeof extension));
    qv::index::QVE_INDX(folder, extension, result);
    const std::string picked(result, strnlen(result, sizeof result));
    lines += picked.empty() ? "cancelled\r\n" : "picked " + picked + "\r\n";
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::printf("usage: TOOLCALL <result file> index <folder> <extension> <calls>\n");
    return 2;
  }
  QVEMAIN_P4[offsetof(qv::MainPanelGlobals, MULTIPLE_INSTANCE)] = QVEMAIN::QVEMAIN_MULTIPLE_INSTANCE_YES[0];
  qv::CompiledPanel editor(QVEMAIN::kAreas);
  editor.show(qv::DisplayOption::kDisplayAndReturn);
  const std::string tool = argv[2];
  const std::string lines = tool == "index" ? indexCalls(argc, argv) : "unknown tool\r\n";
  editor.show(qv::DisplayOption::kClose);
  return qv::test::writeWhole(argv[1], lines) ? 0 : 1;
}
