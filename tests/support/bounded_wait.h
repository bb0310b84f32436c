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

}  // namespace qv::test
