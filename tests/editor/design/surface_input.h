// The design surface's tests acting as the user with the real mouse and keyboard of the display:
// the cursor put on a point of a control, the buttons pressed and released, keys held; and the
// control subclass's trace lines that say each input was taken.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/event_log_reader.h"

namespace qv::test {

inline void sendMouse(DWORD flags) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  SendInput(1, &in, sizeof in);
}

// A click of the left button at a point of the screen: the press and the release carry the point
// themselves, so they land there however late the cursor's own move reaches the program.
inline void clickOnScreen(POINT p) {
  SetCursorPos(p.x, p.y);
  INPUT in[2]{};
  for (INPUT& i : in) {
    i.type = INPUT_MOUSE;
    i.mi.dx = (p.x * 65536 + GetSystemMetrics(SM_CXSCREEN) / 2) / GetSystemMetrics(SM_CXSCREEN);
    i.mi.dy = (p.y * 65536 + GetSystemMetrics(SM_CYSCREEN) / 2) / GetSystemMetrics(SM_CYSCREEN);
  }
  in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
  in[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
  SendInput(2, in, sizeof(INPUT));
}

// A point of a window's client area on the screen.
inline POINT onScreen(HWND w, POINT client) {
  ClientToScreen(w, &client);
  return client;
}

// A window's rectangle in its parent's client coordinates.
inline RECT placeOf(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The lines of one label the surface traced since the cursor whose first value is `id`.
inline std::vector<LogLine> tracedFor(const EventLogCursor& cursor, const std::string& label, long id) {
  std::vector<LogLine> found;
  for (const LogLine& l : withLabel(cursor.newLines(), label))
    if (!l.value(1).empty() && std::stol(l.value(1)) == id) found.push_back(l);
  return found;
}

inline std::string trimmedValue(std::string v) {
  while (!v.empty() && v.back() == ' ') v.pop_back();
  return v;
}

// The real cursor moved onto a control's point until the control took the move: the zone and the
// cursor it chose ("size", "move", "bound", "lock").
struct Hover {
  std::string zone, cursor;
};
inline Hover hoverAt(HWND control, long number, POINT client) {
  const EventLogCursor cursor;
  const POINT p = onScreen(control, client);
  Hover h;
  waitUntil([&] {
    SetCursorPos(p.x + 1, p.y);
    SetCursorPos(p.x, p.y);
    h = {};
    // Only the move to this very point counts: an earlier move's line may come after the cursor.
    for (const LogLine& l : tracedFor(cursor, "Hit zone", number)) {
      const long x = std::stol(l.value(4)), y = std::stol(l.value(5));
      if ((x == client.x || x == client.x + 1) && y == client.y) h = {trimmedValue(l.value(2)), trimmedValue(l.value(3))};
    }
    return !h.zone.empty();
  }, kEditorWait);
  return h;
}

// The left button pressed (and released) where the cursor stands, until the control traced it.
inline bool pressed(long number) {
  const EventLogCursor cursor;
  sendMouse(MOUSEEVENTF_LEFTDOWN);
  return waitUntil([&] { return !tracedFor(cursor, "Press", number).empty(); }, kEditorWait);
}
inline bool released(long number) {
  const EventLogCursor cursor;
  sendMouse(MOUSEEVENTF_LEFTUP);
  return waitUntil([&] { return !tracedFor(cursor, "Release", number).empty(); }, kEditorWait);
}

// A press near the last one on the same control would be the second click of a double click:
// the point moves 3 pixels down or up out of its rectangle.
inline POINT apartFromLastPress(HWND control, POINT client) {
  static HWND lastControl = nullptr;
  static POINT last{-100, -100};
  if (control == lastControl && std::abs(client.x - last.x) <= 2 && std::abs(client.y - last.y) <= 2)
    client.y += client.y >= 4 ? -3 : 3;
  lastControl = control;
  last = client;
  return client;
}

// A click on a control's point, with Ctrl held when `ctrl`: a Ctrl-click's messages are posted
// with the key's flag (the real cursor stands there), since the keyboard's state reaches only the
// window in front.
inline bool clickAt(HWND control, long number, POINT client, bool ctrl = false) {
  if (!ctrl) client = apartFromLastPress(control, client);
  if (hoverAt(control, number, client).zone.empty()) return false;
  if (!ctrl) return pressed(number) && released(number);
  const EventLogCursor cursor;
  PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(client.x, client.y));
  PostMessageA(control, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(client.x, client.y));
  return waitUntil([&] { return !tracedFor(cursor, "Release", number).empty(); }, kEditorWait);
}

// A drag from a control's point by a distance in pixels: the press, one move with the button
// held (the step the control traced) and the release.
inline bool dragBy(HWND control, long number, POINT client, POINT by, const char* step = "Move step") {
  client = apartFromLastPress(control, client);
  if (hoverAt(control, number, client).zone.empty() || !pressed(number)) return false;
  const EventLogCursor cursor;
  const POINT p = onScreen(control, client);
  SetCursorPos(p.x + by.x, p.y + by.y);
  const bool stepped = waitUntil([&] { return !withLabel(cursor.newLines(), step).empty(); }, kEditorWait);
  return released(number) && stepped;
}

}  // namespace qv::test
