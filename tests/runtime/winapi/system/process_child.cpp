// The program that the process wrappers' tests start. "exit N" ends it through QX_EXITPROCESS
// with N, "wait" keeps it running until it is ended from outside (at most 30 s), "mark FILE"
// creates the file and ends it with 5. Anything else ends it with 97. A copy of it under another
// name ends with 96 at once: the tests plant such a copy where a misread command line would lead.
#include <windows.h>

#include <cstdlib>
#include <string_view>

#include "runtime/entries.h"
#include "tests/support/records.h"

namespace {

constexpr DWORD kLongestWaitMs = 30000;
constexpr int kMarked = 5;
constexpr int kNotUnderstood = 97;
constexpr int kPlanted = 96;

bool runsUnderItsOwnName() {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  const std::string_view name(path, n);
  return name.size() >= 20 && name.substr(name.size() - 20) == "qv_process_child.exe";
}

}  // namespace

int main(int argc, char** argv) {
  if (!runsUnderItsOwnName()) return kPlanted;
  const DebugBlock caller = qv::test::programBlock("QVCHILD");
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "exit" && argc > 2) {
    std::int32_t code = std::atoi(argv[2]);
    QX_EXITPROCESS(&caller, &code);
  }
  // A code of main's own, past the entries: 259 as a watcher must not take for a running process.
  if (mode == "return" && argc > 2) return std::atoi(argv[2]);
  if (mode == "wait") {
    Sleep(kLongestWaitMs);
    return 3;
  }
  if (mode == "mark" && argc > 2) {
    CloseHandle(CreateFileA(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    return kMarked;
  }
  return kNotUnderstood;
}
