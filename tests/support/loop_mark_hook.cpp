// loop_mark.dll: the message hook that untilLoopWaits puts on a thread of a program under test. It
// signals the thread's event when the thread takes the mouse move marked for it from its queue.
#include <windows.h>

#include "tests/support/loop_mark.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK markLoopTurn(int code, WPARAM wparam, LPARAM lparam) {
  const auto* m = reinterpret_cast<const MSG*>(lparam);
  if (code == HC_ACTION && wparam == PM_REMOVE && m->message == WM_MOUSEMOVE && m->lParam == qv::test::kLoopMarkPoint &&
      m->wParam == qv::test::kLoopMarkKeys) {
    const HANDLE taken = OpenEventA(EVENT_MODIFY_STATE, FALSE, qv::test::loopMarkEvent(GetCurrentThreadId()).c_str());
    if (taken != nullptr) {
      SetEvent(taken);
      CloseHandle(taken);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
