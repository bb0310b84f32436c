// The hook of label_fit.dll put on a window's thread for one measure, and the misfits it wrote.
#include "tests/support/label_fit.h"

#include <fstream>

#include "tests/support/started_program.h"

namespace qv::test {

// Has the hook measure inside the window's own thread by sending it one registered message, then
// reads the answer from a file named by process id. An empty result means no misfits.
std::vector<std::string> labelMisfits(HWND window) {
  static const HMODULE library = LoadLibraryA(besideTest("label_fit.dll").c_str());
  const auto procedure =
      library ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library, "measureLabels"))) : nullptr;
  DWORD process = 0;
  const DWORD thread = GetWindowThreadProcessId(window, &process);
  const HHOOK hook = procedure ? SetWindowsHookExA(WH_CALLWNDPROC, procedure, library, thread) : nullptr;
  if (hook == nullptr) return {"no measure"};
  const std::string path = labelFitFile(process);
  // A file left by an earlier measure would otherwise be read as this answer.
  DeleteFileA(path.c_str());
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(window, RegisterWindowMessageA(kLabelFitMessage), 0, 0, SMTO_NORMAL, 10000, &answer);
  UnhookWindowsHookEx(hook);
  std::vector<std::string> misfits;
  std::ifstream in(path);
  bool ended = false;
  for (std::string line; std::getline(in, line);) {
    // The hook writes "end" last, so a missing or cut-off file gives "no measure" instead of
    // passing as no misfits.
    if (line == "end") ended = true;
    else misfits.push_back(line);
  }
  in.close();
  DeleteFileA(path.c_str());
  if (!ended) return {"no measure"};
  return misfits;
}

}  // namespace qv::test
