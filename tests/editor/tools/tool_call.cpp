// TOOLCALL: calls the editor's documentation tools as the editor does, over the editor's main
// window, for the tests that drive their dialogs from outside. Each call's result is a line of the
// result file, written whole once the calls are done.
//
//   TOOLCALL <result file> index <folder> <extension> <calls>
//     QVE-INDX that many times: "picked <path>" or "cancelled" per call
//   TOOLCALL <result file> help <source folder> <extension> [<the editor's program path>]
//     QV2300 with a profile of that folder and extension: what the profile holds after it
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/shell/panels/QVEMAIN.h"
#include "editor/tools/panel_index/panel_index.h"
#include "editor/tools/tool_panel.h"
#include "tests/support/whole_file.h"

std::string helpCall(int argc, char** argv, std::int32_t mainWindow);

namespace {

using qv::tools::ToolPanel;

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
  ToolPanel editor(QVEMAIN::kAreas);
  editor.call(qv::DisplayOption::kDisplayAndReturn);
  const std::string tool = argv[2];
  const std::string lines = tool == "index"  ? indexCalls(argc, argv)
                            : tool == "help" ? helpCall(argc, argv, static_cast<std::int32_t>(editor.p1().HWND))
                                             : "unknown tool\r\n";
  editor.call(qv::DisplayOption::kClose);
  return qv::test::writeWhole(argv[1], lines) ? 0 : 1;
}
