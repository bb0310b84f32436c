// The input, scrolling and alert wrappers that the DLL exports, called through it as applications
// call them: key state, cursor, capture, caret position, scrolling, mouse tracking, beep and box.
#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/entries.h"
#include "tests/runtime/winapi/ui/test_windows.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/wrapper_cases.h"

namespace {

using namespace qv::test::cases;

// Here the wrappers take their arguments by address and write the result through the last pointer.
// Each result item starts at a value the case does not expect, such as -1 where 0 is due, so a
// wrapper that wrote nothing would fail the check. The direct Windows calls set up the state or
// read it back independently of the wrappers.
std::vector<Case> inputCases() {
  return {
      {"GetAsyncKeyState of a key that is up and of one held down",
       [](Run& r) {
         const std::int32_t f9 = VK_F9, shift = VK_SHIFT;
         std::int32_t up = -1, down = 0;
         QX_GETASYNCKEYSTATE(r.caller(), &f9, &up);
         // This presses Shift for the whole session, not just for this test. The release has to
         // come before the checks, or a held Shift would leak into whatever runs next.
         keybd_event(VK_SHIFT, 0, 0, 0);
         QX_GETASYNCKEYSTATE(r.caller(), &shift, &down);
         keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
         // Only the high bit says that a key is down. The low bit may also be set for a recent
         // press, so the held key is tested with a mask, and its trace line below prints the state
         // as it was returned. F9 has to be 0 in full, which needs the key untouched.
         r.check(up == 0 && (down & 0x8000) != 0, "up, then down");
         const std::string label = "GetAsyncKeyState      (Vkey/State)";
         r.lines({pre("GetAsynchKeyState"), line(label, {dec(VK_F9), hex(0)}), pre("GetAsynchKeyState"),
                  line(label, {dec(VK_SHIFT), hex(down)})});
         r.keepsNothing();
       }},
      {"SetCursorPos writes its argument line before the call; GetCursorPos reads the position",
       [](Run& r) {
         // Two different numbers, so that x and y changing places would show in the position read
         // back and in both trace lines.
         const std::int32_t x = 30, y = 40;
         std::int32_t set = 0, got = 0;
         POINT p{};
         QX_SETCURSORPOS(r.caller(), &x, &y, &set);
         QX_GETCURSORPOS(r.caller(), &p, &got);
         r.check(set != 0 && got != 0 && p.x == 30 && p.y == 40, "(30, 40)");
         r.lines({pre("SetCursorPos"), line("SetCursorPos                 (x/y)", {dec(30), dec(40)}),
                  pre("GetCursorPos"), line("GetCursorPos                 (x/y)", {dec(30), dec(40)})});
         r.keepsNothing();
       }},
      {"GetCursorPos without a record fails and keeps the error only while tracing",
       [](Run& r) {
         std::int32_t got = -1;
         QX_GETCURSORPOS(r.caller(), nullptr, &got);
         r.equal(got, 0, "result");
         // The same call made directly supplies the expected code, so the case follows the Windows
         // it runs on instead of a fixed number.
         const std::int32_t code = windowsErrorOf([] { GetCursorPos(nullptr); });
         // The failing label differs from the successful one: it starts with ">", has one space
         // less to keep the width, and says (x,y) instead of (x/y). With no record to read, both
         // coordinates show as 0.
         const std::string label = ">GetCursorPos                (x,y)";
         r.lines({pre("GetCursorPos"), line(label, {dec(0), dec(0)}), errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"SetCapture returns the window that had the capture; ReleaseCapture writes its pre-call line",
       [](Run& r) {
         TestWindow w;
         // Drops any capture still held, so that the first SetCapture has no previous window to
         // report and must answer 0.
         ReleaseCapture();
         const std::int32_t hwnd = w.item();
         std::int32_t first = -1, second = 0, released = 0;
         QX_SETCAPTURE(r.caller(), &hwnd, &first);
         QX_SETCAPTURE(r.caller(), &hwnd, &second);
         QX_RELEASECAPTURE(r.caller(), &released);
         r.check(first == 0 && second == hwnd && released != 0 && GetCapture() == nullptr,
                 "captured, released");
         const std::string label = "SetCapture         (hWnd/hPrevwnd)";
         // A result of 0 from the first call means that no window had the capture. It is not a
         // failure, so no error line is expected after it.
         r.lines({pre("SetCapture"), line(label, {hex(hwnd), hex(0)}), pre("SetCapture"),
                  line(label, {hex(hwnd), hex(hwnd)}), pre("ReleaseCapture")});
         r.keepsNothing();
       }},
      {"SetCursor returns the previous cursor",
       [](Run& r) {
         const HCURSOR wait = LoadCursor(nullptr, IDC_WAIT), arrow = LoadCursor(nullptr, IDC_ARROW);
         // Makes the arrow the current cursor, so that the previous cursor the wrapper reports is
         // known. Both are shared system cursors, which must not be destroyed.
         SetCursor(arrow);
         const std::int32_t cursor = itemOf(wait);
         std::int32_t previous = 0;
         QX_SETCURSOR(r.caller(), &cursor, &previous);
         SetCursor(arrow);
         r.equal(previous, itemOf(arrow), "previous");
         r.lines(
             {pre("SetCursor"), line("SetCursor          (hCursor/hPrev)", {hex(cursor), hex(previous)})});
         r.keepsNothing();
       }},
      {"TrackMouseEvent calls nothing and answers 0",
       [](Run& r) {
         // The record is filled in with its size, the leave flag and a window, so the 0 cannot be
         // put down to an empty request.
         TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, stage(), 0};
         std::int32_t result = -1;
         QX_TRACKMOUSEEVENT(r.caller(), &track, &result);
         r.equal(result, 0, "result");
         r.lines({pre("TrackMouseEvent"), line("TrackMouseEvent  Unavailable")});
         r.keepsNothing();
       }},
      {"SetCaretPos moves the caret",
       [](Run& r) {
         TestWindow w;
         // SetCaretPos needs a caret owned by the calling thread. The position is read back before
         // DestroyCaret, while the caret still exists.
         CreateCaret(w.handle(), nullptr, 2, 10);
         const std::int32_t x = 7, y = 8;
         std::int32_t result = 0;
         QX_SETCARETPOS(r.caller(), &x, &y, &result);
         POINT p{};
         GetCaretPos(&p);
         DestroyCaret();
         r.check(result != 0 && p.x == 7 && p.y == 8, "moved");
         // Unlike SetCursorPos, a successful SetCaretPos is expected to leave no line with its
         // coordinates, only the pre-call one.
         r.lines({pre("SetCaretPos")});
         r.keepsNothing();
       }},
  };
}
QV_WRAPPER_CASE_TABLE(InputExports, inputCases)

std::vector<Case> scrollCases() {
  return {
      {"ScrollWindow with no rectangles writes its argument line with the label alone",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item(), dx = 0, dy = 5;
         std::int32_t result = 0;
         // The two null rectangles make Windows scroll the whole client area without clipping.
         QX_SCROLLWINDOW(r.caller(), &hwnd, &dx, &dy, nullptr, nullptr, &result);
         r.check(result != 0, "scrolled");
         r.lines({pre("ScrollWindow"), line("ScrollWindow")});
         r.keepsNothing();
       }},
      {"ScrollWindow of no window writes only the error line after its argument line",
       [](Run& r) {
         const std::int32_t hwnd = kNoHandle, dx = 1, dy = 1;
         std::int32_t result = -1;
         QX_SCROLLWINDOW(r.caller(), &hwnd, &dx, &dy, nullptr, nullptr, &result);
         r.equal(result, 0, "result");
         const std::int32_t code =
             windowsErrorOf([] { ScrollWindow(reinterpret_cast<HWND>(kNoHandle), 1, 1, nullptr, nullptr); });
         // The plain ScrollWindow line is expected here too, as in the successful case, so it does
         // not depend on the result. Only the error line carries the ">" label.
         r.lines({pre("ScrollWindow"), line("ScrollWindow"), errorLine(">ScrollWindow", code)});
         r.keepsWhileTracing(code);
       }},
      {"SetScrollRange names the scroll bar; an unknown one goes to Windows all the same",
       [](Run& r) {
         TestWindow w;
         // Every item a value of its own, so that no two of them can change places unseen.
         const std::int32_t hwnd = w.item(), vertical = SB_VERT, unknown = 7, low = 10, high = 100,
                            redraw = 0;
         std::int32_t result = 0, other = -1;
         QX_SETSCROLLRANGE(r.caller(), &hwnd, &vertical, &low, &high, &redraw, &result);
         QX_SETSCROLLRANGE(r.caller(), &hwnd, &unknown, &low, &high, &redraw, &other);
         int minimum = -1, maximum = -1;
         GetScrollRange(w.handle(), SB_VERT, &minimum, &maximum);
         r.check(result != 0 && minimum == 10 && maximum == 100, "the range");
         // Windows is asked directly what it makes of bar 7, which is none of the SB_ constants.
         // The wrapper must give the same answer, so it may not reject the value itself.
         r.equal(other, static_cast<std::int32_t>(SetScrollRange(w.handle(), 7, 10, 100, FALSE)),
                 "Windows' answer for 7");
         std::vector<Line> expected = {
             pre("SetScrollRange"), line("SetScrollRange", {"Vertical", dec(10), dec(100), hex(0)}),
             pre("SetScrollRange"), line("SetScrollRange", {"UNKNOWN!", dec(10), dec(100), hex(0)})};
         // The outcome for bar 7 is left to Windows. If it answers 0, the wrapper must treat that
         // as a failure and write an error line, with the code 0; otherwise the two argument lines
         // are all there is.
         if (other == 0) {
           expected.push_back(errorLine(">SetScrollRange", 0));
           r.keepsWhileTracing(0);
         } else {
           r.keepsNothing();
         }
         r.lines(expected);
       }},
      {"SetScrollPos from position 0 counts as a failure; from another position it does not",
       [](Run& r) {
         // The twin gets the same range and stays at position 0. The direct call that finds the
         // expected error code needs that starting state, which the first window has lost by then.
         TestWindow w, twin;
         SetScrollRange(w.handle(), SB_HORZ, 0, 50, FALSE);
         SetScrollRange(twin.handle(), SB_HORZ, 0, 50, FALSE);
         // Redrawn, so that the bar (0) and the redraw flag cannot change places unseen.
         const std::int32_t hwnd = w.item(), bar = SB_HORZ, first = 5, second = 7, redraw = TRUE;
         std::int32_t fromZero = -1, fromFive = 0;
         QX_SETSCROLLPOS(r.caller(), &hwnd, &bar, &first, &redraw, &fromZero);
         QX_SETSCROLLPOS(r.caller(), &hwnd, &bar, &second, &redraw, &fromFive);
         // SetScrollPos returns the position before the move: 0 when going to 5, then 5 when going
         // to 7. Both targets lie inside the range 0 to 50, so Windows does not clamp them.
         r.check(fromZero == 0 && fromFive == 5 && GetScrollPos(w.handle(), SB_HORZ) == 7, "positions");
         const std::int32_t code = windowsErrorOf([&] { SetScrollPos(twin.handle(), SB_HORZ, 5, FALSE); });
         // The first call did move the bar, yet its answer of 0 brings an error line after the
         // argument line. The second answers 5 and gets none.
         r.lines({pre("SetScrollPos"), line("SetScrollPos", {"Horizontal", dec(5), dec(1)}),
                  errorLine(">SetScrollPos", code), pre("SetScrollPos"),
                  line("SetScrollPos", {"Horizontal", dec(7), dec(1)})});
         // The code from the first call is still expected after the second one, so a call that
         // succeeds must not clear it.
         r.keepsWhileTracing(code);
       }},
  };
}
QV_WRAPPER_CASE_TABLE(ScrollExports, scrollCases)

std::vector<Case> alertCases() {
  return {
      {"MessageBeep writes its pre-call line",
       [](Run& r) {
         const std::int32_t type = MB_OK;
         std::int32_t result = 0;
         QX_MESSAGEBEEP(r.caller(), &type, &result);
         r.check(result != 0, "beeped");
         r.lines({pre("MessageBeep")});
         r.keepsNothing();
       }},
      {"MessageBox returns the button that closed it",
       [](Run& r) {
         // The watcher has to exist before the call, because MessageBox does not return until its
         // box is closed.
         qv::test::BoxWatcher watcher(0, IDOK);
         const std::int32_t owner = itemOf(stage()), type = MB_OKCANCEL;
         char text[1024] = "Save the order?", caption[1024] = "Orders";
         std::int32_t result = 0;
         QX_MESSAGEBOX(r.caller(), &owner, text, caption, &type, &result);
         r.equal(result, IDOK, "button");
         const auto seen = watcher.seen();
         // Exactly one box may have appeared. Title and text differ, so the wrapper passing them
         // in the wrong order would show here.
         r.check(seen.size() == 1 && seen[0].title == "Orders" && seen[0].text == "Save the order?",
                 "the box");
         r.lines({pre("MessageBox")});
         r.keepsNothing();
       }},
      {"MessageBox for no owner passes Windows' answer back unchanged",
       [](Run& r) {
         const std::int32_t owner = kNoHandle, type = MB_OK;
         char text[1024] = "Never shown", caption[1024] = "Orders";
         // Neither a refused call, which gives 0, nor a box with only an OK button can answer 7,
         // so a result left unwritten is noticed.
         std::int32_t result = 7;
         QX_MESSAGEBOX(r.caller(), &owner, text, caption, &type, &result);
         const int expected = MessageBoxA(reinterpret_cast<HWND>(kNoHandle), "Never shown", "Orders", MB_OK);
         r.equal(result, expected, "result");
         // Both outcomes are accepted, provided that the wrapper agrees with the direct call. An
         // answer of 0 must bring the error handling with it, while any other answer must leave
         // only the pre-call line.
         if (expected == 0) {
           // Here the error line comes first and the line with the owner's handle second, the
           // reverse of the scrolling wrappers. The owner is shown only on failure.
           r.lines({pre("MessageBox"), errorLine(">MessageBox", ERROR_INVALID_WINDOW_HANDLE),
                    line(">MessageBox                 (hWnd)", {hex(owner)})});
           r.keepsWhileTracing(ERROR_INVALID_WINDOW_HANDLE);
         } else {
           r.lines({pre("MessageBox")});
           r.keepsNothing();
         }
       }},
  };
}
QV_WRAPPER_CASE_TABLE(AlertExports, alertCases)

}  // namespace
