// The hook of loop_mark.dll put on a program's threads, one for each thread, and the wait for its mark.
#include "tests/support/loop_mark.h"

#include <map>
#include <mutex>

#include "tests/support/bounded_wait.h"
#include "tests/support/started_program.h"
#include "tests/support/window_names.h"

namespace qv::test {
namespace {

// How often the wait looks whether the window is still there: a mark is lost with its window.
constexpr DWORD kWindowCheckMs = 200;

struct Mark {
  HHOOK hook = nullptr;
  HANDLE taken = nullptr;
  HANDLE thread = nullptr;  // to tell a thread that ended from a new one given its number
};

void drop(Mark& m) {
  if (m.hook != nullptr) UnhookWindowsHookEx(m.hook);
  if (m.taken != nullptr) CloseHandle(m.taken);
  if (m.thread != nullptr) CloseHandle(m.thread);
}

// A hook stays until its thread has ended, and the library stays loaded under the hooks. Nothing
// here is destroyed at exit, when the program's threads may still call.
HMODULE hookLibrary() {
  static const HMODULE library = LoadLibraryA(besideTest("loop_mark.dll").c_str());
  return library;
}

Mark* markOf(DWORD thread) {
  static std::mutex& guard = *new std::mutex;
  static std::map<DWORD, Mark>& marks = *new std::map<DWORD, Mark>;
  std::lock_guard<std::mutex> lock(guard);
  const auto known = marks.find(thread);
  if (known != marks.end()) {
    if (WaitForSingleObject(known->second.thread, 0) == WAIT_TIMEOUT) return &known->second;
    drop(known->second);
    marks.erase(known);
  }
  const HMODULE library = hookLibrary();
  const auto procedure =
      library ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library, "markLoopTurn"))) : nullptr;
  if (procedure == nullptr) return nullptr;
  Mark m;
  m.thread = OpenThread(SYNCHRONIZE, FALSE, thread);
  m.taken = CreateEventA(nullptr, FALSE, FALSE, loopMarkEvent(thread).c_str());
  m.hook = SetWindowsHookExA(WH_GETMESSAGE, procedure, library, thread);
  if (m.thread == nullptr || m.taken == nullptr || m.hook == nullptr) {
    drop(m);
    return nullptr;
  }
  return &marks.emplace(thread, m).first->second;
}

}  // namespace

bool untilLoopWaits(HWND window, DWORD timeoutMs) {
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  if (thread == 0) return false;
  if (thread == GetCurrentThreadId()) return true;
  const Mark* found = markOf(thread);
  if (found == nullptr) return untilWaiting(window, timeoutMs);
  // The window in front of the thread's loop: a control's own parts would take a mouse move as one.
  const HWND root = GetAncestor(window, GA_ROOT);
  // A menu's own loop takes a mouse move as the pointer over it: a menu is waited for otherwise.
  if (className(root) == "#32768") return untilWaiting(window, timeoutMs);
  // Two marks, the second posted once the loop took the first: what the program posted to itself
  // while it handled the input before (an event it returns to its caller) lies in the queue before
  // the second, and the call that takes the event ends before the mark; the next one's loop takes it.
  const DWORD start = GetTickCount();
  // One mark at a time: one posted again while the first still waits in the queue would be taken
  // for the second.
  for (int mark = 0; mark < 2; ++mark) {
    ResetEvent(found->taken);
    if (!PostMessageA(root, WM_MOUSEMOVE, kLoopMarkKeys, kLoopMarkPoint)) return false;
    while (WaitForSingleObject(found->taken, kWindowCheckMs) != WAIT_OBJECT_0) {
      if (!IsWindow(root) || GetTickCount() - start >= timeoutMs) return false;
    }
  }
  return true;
}

}  // namespace qv::test
