// Telling from a second thread that a panel call waits in its message loop: the probe watches the
// messages the waiting thread takes, and a mouse move posted to the panel's window, which only the
// loop itself takes (the queue clearing before it leaves mouse messages alone), shows that it runs.
#pragma once

#include <windows.h>

#include <atomic>

#include "tests/support/bounded_wait.h"

namespace qv::test {

class LoopProbe {
 public:
  // Made on the thread that is about to wait in the panel call.
  LoopProbe() : hook_(SetWindowsHookExA(WH_GETMESSAGE, watch, nullptr, GetCurrentThreadId())) {}
  ~LoopProbe() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
  }
  LoopProbe(const LoopProbe&) = delete;
  LoopProbe& operator=(const LoopProbe&) = delete;

  // From another thread: true once the loop took the probe's mouse move for `window`.
  bool untilLoopRuns(HWND window, DWORD timeoutMs = 5000) {
    seen() = false;
    PostMessageA(window, WM_MOUSEMOVE, 0, kMarker);
    return waitUntil([] { return seen().load(); }, timeoutMs);
  }

 private:
  static constexpr LPARAM kMarker = MAKELPARAM(1, 1);
  static std::atomic<bool>& seen() {
    static std::atomic<bool> s{false};
    return s;
  }
  static LRESULT CALLBACK watch(int code, WPARAM wparam, LPARAM lparam) {
    const auto* m = reinterpret_cast<const MSG*>(lparam);
    if (code >= 0 && wparam == PM_REMOVE && m->message == WM_MOUSEMOVE && m->lParam == kMarker) seen() = true;
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }
  HHOOK hook_;
};

}  // namespace qv::test
