// Waiting until something has happened, within a bound: the tests' answer to a fixed sleep. One
// form only polls; the other also runs this thread's messages, for what its own windows bring about.
#pragma once

#include <windows.h>

namespace qv::test {

// True as soon as the condition holds; false when it still does not after `timeoutMs`.
template <class Condition>
bool waitUntil(Condition condition, DWORD timeoutMs = 5000) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start >= timeoutMs) return condition();
    Sleep(5);
  }
  return true;
}

// As waitUntil, dispatching the messages of the calling thread meanwhile.
template <class Condition>
bool pumpUntil(Condition condition, DWORD timeoutMs = 5000) {
  const DWORD start = GetTickCount();
  MSG m;
  while (!condition()) {
    if (GetTickCount() - start >= timeoutMs) return condition();
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    Sleep(5);
  }
  return true;
}

// Waits until the thread that owns `window` takes messages again, as a panel call does in its loop;
// a WM_NULL sent with a time-out is answered only then.
inline bool untilWaiting(HWND window, DWORD timeoutMs = 5000) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &answer) != 0;
}

// Waits until the keyboard focus of the thread that owns `window` lies on it or inside it, as a
// waiting panel call puts it on the field it starts on once its window is ready.
inline bool untilFocusWithin(HWND window, DWORD timeoutMs = 5000) {
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  return waitUntil(
      [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(thread, &info) || info.hwndFocus == nullptr) return false;
        return info.hwndFocus == window || IsChild(window, info.hwndFocus) != FALSE;
      },
      timeoutMs);
}

}  // namespace qv::test
