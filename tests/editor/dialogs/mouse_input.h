// Input the dialogs get as a user's mouse gives it. A panel call clears the keyboard's type-ahead
// (and the BM_CLICK and WM_NEXTDLGCTL a test could post) before it shows the panel anew, with the
// panel's events held; the mouse's presses wait for the call's own wait, as a user's clicks do.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "tests/support/bounded_wait.h"
#include "tests/support/loop_mark.h"
#include "tests/support/posted_clicks.h"

namespace qv::test {

// A click on the middle of the control: a button takes the focus and is pressed, an edit takes
// the focus, and the control the focus left is read as a tab would have it read.
inline void mouseClick(HWND control) {
  RECT r{};
  GetClientRect(control, &r);
  postClick(control, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

// Clicks on the control again until `done` holds (each given a moment): a click the program is
// not yet waiting for stays queued, so a second one only follows after the first was not taken.
inline bool mouseClickUntil(HWND control, const std::function<bool()>& done, DWORD timeoutMs = 20000) {
  const DWORD start = GetTickCount();
  do {
    mouseClick(control);
    if (waitUntil(done, 2000)) return true;
  } while (GetTickCount() - start < timeoutMs);
  return false;
}

// A check box or radio button clicked until `done` holds. A click the program took shows in the
// button's state, which the panel shown anew keeps; one it undid leaves the state as it was. So a
// click is given again only while the state is the one before the first and the call waits with
// the last one taken or gone: a second click in flight would undo the first.
inline bool mouseToggleUntil(HWND button, const std::function<bool()>& done, DWORD timeoutMs = 20000) {
  const auto state = [&] { return SendMessageA(button, BM_GETCHECK, 0, 0); };
  const LRESULT before = state();
  const auto changed = [&] { return state() != before; };
  const DWORD start = GetTickCount();
  do {
    if (!changed() && !done()) {
      mouseClick(button);
      if (!waitUntil([&] { return changed() || done(); }, 2000)) {
        untilLoopWaits(button);
        waitUntil(changed, 2000);
      }
    }
    if (waitUntil(done, 2000)) return true;
  } while (GetTickCount() - start < timeoutMs);
  return false;
}

// True once the keyboard focus of the control's thread is on the control: a click on it has been
// taken in the call's wait.
inline bool focusedOn(HWND control, DWORD timeoutMs = 5000) {
  const DWORD thread = GetWindowThreadProcessId(control, nullptr);
  return waitUntil(
      [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(thread, &info) && info.hwndFocus == control;
      },
      timeoutMs);
}

// Text typed into an edit the mouse gave the focus to, again until it is proved taken: a later
// click at the edit's left end, taken only in the call's wait, must find `shows` holding and the
// caret moved where it points. A panel shown anew after an event puts back what was typed before it. Text
// that fills the field moves the focus on and returns to the program, whose panel, shown anew,
// places the caret after a click posted with the text: the proof click is given again, the text
// typed again only when it is no longer shown (typing anew would fill the field anew). Keys go to
// the front window only, and a field left while another program is in front is not read: the
// edit's window is brought to the front first, as a click on it would, and must still be there.
inline bool typeByMouse(HWND edit, const std::string& text, const std::function<bool()>& shows) {
  const HWND window = GetAncestor(edit, GA_ROOT);
  RECT r{};
  GetClientRect(edit, &r);
  const LPARAM leftEnd = MAKELPARAM(r.left + 1, (r.top + r.bottom) / 2);
  // The caret where the click puts it: the first character shown, the text's first unless a text
  // longer than the edit is scrolled.
  const auto caretAtLeft = [&] {
    DWORD_PTR at = 1, selection = 1;
    SendMessageTimeoutA(edit, EM_CHARFROMPOS, 0, leftEnd, SMTO_NORMAL, 2000, &at);
    SendMessageTimeoutA(edit, EM_GETSEL, 0, 0, SMTO_NORMAL, 2000, &selection);
    return selection == static_cast<DWORD_PTR>(MAKELONG(LOWORD(at), LOWORD(at)));
  };
  const auto taken = [&] { return caretAtLeft() && shows() && GetForegroundWindow() == window; };
  for (int attempt = 0; attempt < 10; ++attempt) {
    SetForegroundWindow(window);
    mouseClick(edit);
    if (!focusedOn(edit, 2000)) continue;
    PostMessageA(edit, EM_SETSEL, 0, -1);
    if (text.empty()) PostMessageA(edit, WM_CHAR, VK_BACK, 1);
    for (const char c : text) PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
    for (int proof = 0; proof < 5 && GetForegroundWindow() == window; ++proof) {
      postClick(edit, leftEnd);
      if (waitUntil(taken, 2000)) return true;
      if (!shows()) break;
    }
  }
  return false;
}

}  // namespace qv::test
