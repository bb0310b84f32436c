// The hook of loop_mark.dll put on a program's threads, one for each thread, and the wait for its mark.
#include "tests/support/loop_mark.h"

#include <map>
#include <mutex>

#include "tests/support/bounded_wait.h"
#include "tests/support/started_program.h"
#include "tests/support/window_names.h"

namespace qv::test {
namespace {

// A mark lost with its window (one closing meanwhile) is posted again after this.
constexpr DWORD kMarkAgainMs = 1000;

struct Mark {
  HHOOK hook = nullptr;
  HANDLE taken = nullptr;
};

// The hooks stay for the test's life: a hook ends with the thread it is on, and the library stays
// loaded under them. Nothing here is destroyed at exit, when the program's threads may still call.
HMODULE hookLibrary() {
  static const HMODULE library = LoadLibraryA(besideTest("loop_mark.dll").c_str());
  return library;
}

Mark* markOf(DWORD thread) {
  static std::mutex& guard = *new std::mutex;
  static std::map<DWORD, Mark>& marks = *new std::map<DWORD, Mark>;
  std::lock_guard<std::mutex> lock(guard);
  const auto known = marks.find(thread);
  if (known != marks.end()) return &known->second;
  const HMODULE library = hookLibrary();
  const auto procedure =
      library ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library, "markLoopTurn"))) : nullptr;
  if (procedure == nullptr) return nullptr;
  Mark m;
  m.taken = CreateEventA(nullptr, FALSE, FALSE, loopMarkEvent(thread).c_str());
  m.hook = SetWindowsHookExA(WH_GETMESSAGE, procedure, library, thread);
  if (m.taken == nullptr || m.hook == nullptr) {
    if (m.taken != nullptr) CloseHandle(m.taken);
    return nullptr;
  }
  return &marks.emplace(thread, m).first->second;
}

}  // namespace

bool untilLoopWaits(HWND window, DWORD timeoutMs) {
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  if (thread == 0) return false;
  if (thread == GetCurrentThreadId()) return true;
  const Mark* mark = markOf(thread);
  if (mark == nullptr) return untilWaiting(window, timeoutMs);
  // The window in front of the thread's loop: a control's own parts would take a mouse move as one.
  const HWND root = GetAncestor(window, GA_ROOT);
  // A menu's own loop takes a mouse move as the pointer over it: a menu is waited for otherwise.
  if (className(root) == "#32768") return untilWaiting(window, timeoutMs);
  ResetEvent(mark->taken);
  const DWORD start = GetTickCount();
  do {
    if (!PostMessageA(root, WM_MOUSEMOVE, kLoopMarkKeys, kLoopMarkPoint)) return false;
    if (WaitForSingleObject(mark->taken, kMarkAgainMs) == WAIT_OBJECT_0) return true;
  } while (GetTickCount() - start < timeoutMs);
  return false;
}

}  // namespace qv::test
