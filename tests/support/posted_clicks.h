// Clicks posted to a control at a point of its client area, as the mouse reports them: a click is
// the press and the release, a double click a click and then the second press and its release.
#pragma once

#include <windows.h>

namespace qv::test {

inline void postClick(HWND control, LPARAM at) {
  PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(control, WM_LBUTTONUP, 0, at);
}

// The second half of a double click, for a test that waits for what the first click did.
inline void postSecondClick(HWND control, LPARAM at) {
  PostMessageA(control, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  PostMessageA(control, WM_LBUTTONUP, 0, at);
}

inline void postDoubleClick(HWND control, LPARAM at) {
  postClick(control, at);
  postSecondClick(control, at);
}

}  // namespace qv::test
