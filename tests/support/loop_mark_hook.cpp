// loop_mark.dll: the message hook that untilLoopWaits puts on a thread of a program under test. It
// signals the thread's event when the thread takes the mouse move marked for it from its queue
// with nothing posted behind it. A call that takes the mark and then an event already posted to it
// returns without waiting: the mark goes to the back of the queue again, for the next loop.
#include <windows.h>

#include "tests/support/loop_mark.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK markLoopTurn(int code, WPARAM wparam, LPARAM lparam) {
  const auto* m = reinterpret_cast<const MSG*>(lparam);
  if (code == HC_ACTION && wparam == PM_REMOVE && m->message == WM_MOUSEMOVE && m->lParam == qv::test::kLoopMarkPoint &&
      m->wParam == qv::test::kLoopMarkKeys) {
    // Posted messages are taken before input, paint and timers: only they can end the call
    // before it comes to wait, and only they let a mark posted again come after them.
    if ((HIWORD(GetQueueStatus(QS_ALLPOSTMESSAGE)) & QS_ALLPOSTMESSAGE) != 0 &&
        PostMessageA(m->hwnd, m->message, m->wParam, m->lParam)) {
      return CallNextHookEx(nullptr, code, wparam, lparam);
    }
    const HANDLE taken = OpenEventA(EVENT_MODIFY_STATE, FALSE, qv::test::loopMarkEvent(GetCurrentThreadId()).c_str());
    if (taken != nullptr) {
      SetEvent(taken);
      CloseHandle(taken);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
