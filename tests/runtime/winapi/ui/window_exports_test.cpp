// The window wrappers that the DLL exports, called through it as applications call them: creation,
// geometry, relatives, state, title, position, window procedures and class registration.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "runtime/entries.h"
#include "tests/runtime/winapi/ui/test_windows.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/records.h"
#include "tests/support/traced_run.h"
#include "tests/support/wrapper_cases.h"

namespace {

using namespace qv::test::cases;

// Answers 77 only to the message with the parameters the case passes, each a value of its own.
LRESULT CALLBACK previousProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  // For the same message with other parameters the answer is 76, and any other message goes to
  // DefWindowProcA. A wrapper that swaps wParam and lParam therefore gives 76, which differs both
  // from the expected 77 and from the 0 that a call which never got here would leave in the
  // result.
  if (m == WM_USER + 1) return wp == 5 && lp == 6 ? 77 : 76;
  return DefWindowProcA(w, m, wp, lp);
}

// A case is a name and a body that works on the Run it is handed. Throughout the tables the result
// variable starts with a value the call must not return: -1 where 0 is expected, 0 where something
// nonzero is expected. A wrapper that leaves the result unwritten thus fails the check instead of
// passing by chance. Keep this when adding cases.
std::vector<Case> creationCases() {
  return {
      {"CreateWindowEx makes a window with the caller's title, parent, identifier and creation data",
       [](Run& r) {
         // A child, so that its parent and identifier are values of their own.
         const std::int32_t exStyle = WS_EX_TOOLWINDOW, style = WS_CHILD, x = 10, y = 20, width = 30,
                            height = 40, parent = itemOf(stage()), id = 7,
                            instance = itemOf(GetModuleHandleA(nullptr));
         // Both buffers start zeroed, so everything after the copied text is NUL, and the two
         // blanks in the title are the last characters before the first NUL.
         char className[1024] = {}, title[1024] = {};
         std::strcpy(className, testClass());
         std::strcpy(title, "Title  ");  // the blanks before the NUL belong to the title
         struct {
           std::int32_t a, b;
         } data{1, 2};
         std::int32_t window = 0;
         // Every argument goes in by address, numbers and handles included, and the new window's
         // handle comes back through the last one.
         QX_CREATEWINDOWEX(r.caller(), &exStyle, className, title, &style, &x, &y, &width, &height, &parent,
                           &id, &instance, &data, &window);
         char shown[32] = {};
         // The title is read back from Windows and not from the trace, so this also shows that the
         // blanks survived: seven characters, "Title" and two blanks.
         GetWindowTextA(reinterpret_cast<HWND>(window), shown, sizeof shown);
         r.check(window != 0, "a window");
         r.equal(std::string(shown), std::string("Title  "), "title");
         // The comparison is by address. A wrapper that passed on a copy of the record, even one
         // with equal contents, would fail here.
         r.check(lastCreationData() == &data, "lpCreateParams is the caller's record");
         // Windows takes the same CreateWindowEx argument as an identifier for a child and as a
         // menu handle for other windows, so the 7 can be read back with GetDlgCtrlID because the
         // style is WS_CHILD.
         r.check(GetParent(reinterpret_cast<HWND>(window)) == stage() &&
                     GetDlgCtrlID(reinterpret_cast<HWND>(window)) == 7,
                 "the parent and the identifier");
         // The window goes before the trace is compared. The lines below need the number in
         // window, not a live window.
         DestroyWindow(reinterpret_cast<HWND>(window));
         // The order of this list is part of the expectation: the pre-call line, two lines of
         // arguments, then the line with the result. Handles and styles are in hexadecimal,
         // position, size and identifier in decimal.
         r.lines({pre("CreateWindowEx"),
                  line("CreateWindowEx (Cl/hPar/Sty/StyEx)",
                       {testClass(), hex(parent), hex(WS_CHILD), hex(WS_EX_TOOLWINDOW)}),
                  line("CreateWindowEx      (x/y/cX/cY/ID)", {dec(10), dec(20), dec(30), dec(40), dec(7)}),
                  line("CreateWindowEx--------(Class/hWnd)", {testClass(), hex(window)})});
         r.keepsNothing();
       }},
      {"CreateWindowEx of an unknown class keeps the code for QX_GETLASTERROR even untraced",
       [](Run& r) {
         // One zero serves as extended style, x, y, identifier and instance, and one 10 as width
         // and height. Several parameters thus share an address, which works because these items
         // are input to the wrapper.
         const std::int32_t none = 0, style = WS_POPUP, size = 10, parent = 0;
         // The name has 24 characters and the trace shows 20, so the expected lines end in "ALong"
         // and lose "Name".
         char className[1024] = "NoSuchClassWithALongName";
         char title[1024] = "";
         std::int32_t window = -1;
         QX_CREATEWINDOWEX(r.caller(), &none, className, title, &style, &none, &none, &size, &size, &parent,
                           &none, &none, nullptr, &window);
         r.equal(window, 0, "result");
         // The expected code comes from making the same failing call directly, so no number is
         // fixed here. The lambda captures nothing and repeats the wrapper's arguments by hand:
         // change both together, or the two calls may fail for different reasons. The other
         // failure cases that use windowsErrorOf work the same way.
         const std::int32_t code = windowsErrorOf([] {
           CreateWindowExA(0, "NoSuchClassWithALongName", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           nullptr, nullptr);
         });
         // The argument lines are unmarked although the call fails; the result line and the error
         // line carry the mark. The ">" takes the place of one filler character, so the marked
         // label is 34 characters long like the unmarked one, and here blanks replace the dashes
         // of the success label.
         r.lines({pre("CreateWindowEx"),
                  line("CreateWindowEx (Cl/hPar/Sty/StyEx)",
                       {"NoSuchClassWithALong", hex(0), hex(WS_POPUP), hex(0)}),
                  line("CreateWindowEx      (x/y/cX/cY/ID)", {dec(0), dec(0), dec(10), dec(10), dec(0)}),
                  line(">CreateWindowEx       (Class/hWnd)", {"NoSuchClassWithALong", hex(0)}),
                  errorLine(">CreateWindowEx       (Class/hWnd)", code)});
         // The first expectation holds a code when the run is traced and nothing otherwise; the
         // second is the code in both modes. This is what sets the case apart from those that end
         // with keepsWhileTracing.
         r.keeps(r.traced() ? std::optional(code) : std::nullopt, code);
       }},
      {"DestroyWindow destroys the window",
       [](Run& r) {
         // The window is made directly through Windows, so the trace holds the destruction alone.
         // It is a bare handle and not a TestWindow because the wrapper is what ends its life.
         HWND w = CreateWindowA(testClass(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
         const std::int32_t hwnd = itemOf(w);
         std::int32_t result = 0;
         QX_DESTROYWINDOW(r.caller(), &hwnd, &result);
         r.check(result != 0 && !IsWindow(w), "destroyed");
         // The Bool is expected in hexadecimal here, while IsWindow and IsChild show theirs in
         // decimal.
         r.lines(
             {pre("DestroyWindow"), line("DestroyWindow          (hWnd/Bool)", {hex(hwnd), hex(result)})});
         r.keepsNothing();
       }},
      {"DestroyWindow of no window fails",
       [](Run& r) {
         const std::int32_t hwnd = kNoHandle;
         std::int32_t result = -1;
         QX_DESTROYWINDOW(r.caller(), &hwnd, &result);
         r.equal(result, 0, "result");
         const std::int32_t code = windowsErrorOf([] { DestroyWindow(reinterpret_cast<HWND>(kNoHandle)); });
         // The marked form of the label is needed twice, since the error line repeats the label of
         // the line before it.
         const std::string label = failed("DestroyWindow          (hWnd/Bool)");
         r.lines({pre("DestroyWindow"), line(label, {hex(hwnd), hex(0)}), errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"EnableWindow that disables an enabled window returns 0",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item(), off = 0, on = 1;
         std::int32_t result = -1;
         QX_ENABLEWINDOW(r.caller(), &hwnd, &off, &result);
         // Windows returns the earlier state from EnableWindow: 0 if the window was enabled,
         // nonzero if it was disabled. The 0 here is an answer and not an error, which is why the
         // next check looks at the window itself.
         r.equal(result, 0, "result of disabling");
         r.check(!IsWindowEnabled(w.handle()), "disabled");
         std::int32_t again = 0;
         QX_ENABLEWINDOW(r.caller(), &hwnd, &on, &again);
         r.check(again != 0, "enabling a disabled window returns nonzero");
         const std::string label = "EnableWindow      (hWnd/Flag/Bool)";
         // The trace goes by the result alone. Disabling an enabled window returns 0 and is
         // therefore traced as a failure with error code 0, while enabling it again returns
         // nonzero and gets the plain line.
         r.lines({pre("EnableWindow"), line(failed(label), {hex(hwnd), hex(0), hex(0)}),
                  errorLine(failed(label), 0), pre("EnableWindow"),
                  line(label, {hex(hwnd), hex(1), hex(again)})});
         // The code to be kept is the 0 from the first call; the second call, which succeeds, is
         // not expected to change that.
         r.keepsWhileTracing(0);
       }},
  };
}
QV_WRAPPER_CASE_TABLE(WindowCreationExports, creationCases)

std::vector<Case> geometryCases() {
  return {
      {"ClientToScreen converts the caller's point in place",
       [](Run& r) {
         TestWindow w;  // its client area starts at (100, 50)
         const std::int32_t hwnd = w.item();
         // The client origin is the simplest point to follow: (0, 0) plus the window's (100, 50)
         // gives (100, 50).
         POINT p{0, 0};
         std::int32_t result = 0;
         QX_CLIENTTOSCREEN(r.caller(), &hwnd, &p, &result);
         r.check(result != 0 && p.x == 100 && p.y == 50, "(100, 50)");
         // The line holds the point as it was and as it became. Since the conversion overwrites
         // the caller's point, the values before the call have to be taken before Windows is
         // called.
         r.lines({pre("ClientToScreen"),
                  line("ClientToScreen       (cx/cy/sx/sy)", {dec(0), dec(0), dec(100), dec(50)})});
         r.keepsNothing();
       }},
      {"ClientToScreen of no window shows the point before and after",
       [](Run& r) {
         const std::int32_t hwnd = kNoHandle;
         POINT p{5, 6};
         std::int32_t result = -1;
         QX_CLIENTTOSCREEN(r.caller(), &hwnd, &p, &result);
         r.equal(result, 0, "result");
         const std::int32_t code = windowsErrorOf([] {
           // The direct call gets a point of its own, so it cannot change p, which belongs to the
           // wrapper's call.
           POINT q{5, 6};
           ClientToScreen(reinterpret_cast<HWND>(kNoHandle), &q);
         });
         // A failed conversion leaves the point alone, so 5 and 6 appear twice: once as the point
         // before, once as the point after.
         const std::string label = failed("ClientToScreen       (cx/cy/sx/sy)");
         r.lines(
             {pre("ClientToScreen"), line(label, {dec(5), dec(6), dec(5), dec(6)}), errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"ScreenToClient converts the caller's point in place",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item();
         // Going the other way the origin is subtracted: 110 - 100 = 10 and 60 - 50 = 10.
         POINT p{110, 60};
         std::int32_t result = 0;
         QX_SCREENTOCLIENT(r.caller(), &hwnd, &p, &result);
         r.check(result != 0 && p.x == 10 && p.y == 10, "(10, 10)");
         r.lines({pre("ScreenToClient"),
                  line("ScreenToClient       (sx/sy/cx/cy)", {dec(110), dec(60), dec(10), dec(10)})});
         r.keepsNothing();
       }},
      {"ScreenToClient of no window fails",
       [](Run& r) {
         const std::int32_t hwnd = kNoHandle;
         // The negative coordinate shows that the trace writes signed decimals: -3 has to appear
         // as -3 and not as a large unsigned number.
         POINT p{-3, 4};
         std::int32_t result = -1;
         QX_SCREENTOCLIENT(r.caller(), &hwnd, &p, &result);
         r.equal(result, 0, "result");
         const std::int32_t code = windowsErrorOf([] {
           POINT q{-3, 4};
           ScreenToClient(reinterpret_cast<HWND>(kNoHandle), &q);
         });
         r.lines({pre("ScreenToClient"),
                  line(">ScreenToClient      (sx/sy/cx/cy)", {dec(-3), dec(4), dec(-3), dec(4)}),
                  errorLine(">ScreenToClient      (sx/sy/cx/cy)", code)});
         r.keepsWhileTracing(code);
       }},
      {"GetClientRect gives the client size",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item();
         // Left and top are expected to be 0, so the rectangle starts with -1 everywhere; a zeroed
         // one would hide a wrapper that never filled them.
         RECT rect{-1, -1, -1, -1};
         std::int32_t result = 0;
         QX_GETCLIENTRECT(r.caller(), &hwnd, &rect, &result);
         r.check(result != 0 && rect.left == 0 && rect.top == 0 && rect.right == 200 && rect.bottom == 100,
                 "0, 0, 200, 100");
         // For a client rectangle right and bottom are also the width and the height, as left and
         // top are 0.
         r.lines({pre("GetClientRect"), line("GetClientRect     (hWnd/X/Y/cX/cY)",
                                             {hex(hwnd), dec(0), dec(0), dec(200), dec(100)})});
         r.keepsNothing();
       }},
      {"GetClientRect of no window shows the window alone",
       [](Run& r) {
         const std::int32_t hwnd = kNoHandle;
         RECT rect{};
         std::int32_t result = -1;
         QX_GETCLIENTRECT(r.caller(), &hwnd, &rect, &result);
         r.equal(result, 0, "result");
         const std::int32_t code = windowsErrorOf([] {
           RECT q;
           GetClientRect(reinterpret_cast<HWND>(kNoHandle), &q);
         });
         // The failing call has a label of its own that names the handle alone, and the rectangle
         // is left out of the line.
         r.lines({pre("GetClientRect"), line(">GetClientRect              (hWnd)", {hex(hwnd)}),
                  errorLine(">GetClientRect              (hWnd)", code)});
         r.keepsWhileTracing(code);
       }},
      {"GetWindowRect gives the screen rectangle",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item();
         RECT rect{};
         std::int32_t result = 0;
         QX_GETWINDOWRECT(r.caller(), &hwnd, &rect, &result);
         r.check(result != 0 && rect.left == 100 && rect.top == 50 && rect.right == 300 && rect.bottom == 150,
                 "100, 50, 300, 150");
         // Under cX/cY the line carries the right and bottom edges, 300 and 150, not the size of
         // 200 by 100. The handle comes last here, whereas GetClientRect puts it first.
         r.lines({pre("GetWindowRect"), line("GetWindowRect     (X/Y/cX/cY/hWnd)",
                                             {dec(100), dec(50), dec(300), dec(150), hex(hwnd)})});
         r.keepsNothing();
       }},
      {"GetWindowRect of no window fails",
       [](Run& r) {
         const std::int32_t hwnd = kNoHandle;
         RECT rect{};
         std::int32_t result = -1;
         QX_GETWINDOWRECT(r.caller(), &hwnd, &rect, &result);
         r.equal(result, 0, "result");
         const std::int32_t code = windowsErrorOf([] {
           // Left uninitialised on purpose of the call: the direct call matters for its error
           // code, and q is never read.
           RECT q;
           GetWindowRect(reinterpret_cast<HWND>(kNoHandle), &q);
         });
         r.lines({pre("GetWindowRect"), line(">GetWindowRect              (hWnd)", {hex(hwnd)}),
                  errorLine(">GetWindowRect              (hWnd)", code)});
         r.keepsWhileTracing(code);
       }},
      {"GetWindowPlacement writes two lines",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item();
         WINDOWPLACEMENT p{};
         // Windows asks the caller to set length before the call, so this is the test's duty and
         // not the wrapper's.
         p.length = sizeof p;
         std::int32_t result = 0;
         QX_GETWINDOWPLACEMENT(r.caller(), &hwnd, &p, &result);
         r.check(result != 0 && p.rcNormalPosition.left == 100 && p.showCmd == SW_SHOWNORMAL,
                 "the placement");
         const RECT& n = p.rcNormalPosition;
         // The expected values are read from the structure the call filled, since the minimised
         // and maximised positions depend on the system. The lines are thus checked for the right
         // fields in the right order.
         r.lines({pre("GetWindowPlacement"),
                  line("GetWindowPlacement (xyMin/xyMax/F)",
                       {dec(p.ptMinPosition.x), dec(p.ptMinPosition.y), dec(p.ptMaxPosition.x),
                        dec(p.ptMaxPosition.y), dec(p.flags)}),
                  line("GetWindowPlacement (x/y/Cx/Cy/Sho)",
                       {dec(n.left), dec(n.top), dec(n.right), dec(n.bottom), dec(p.showCmd)})});
         r.keepsNothing();
       }},
      {"GetWindowPlacement of no window writes only the error line",
       [](Run& r) {
         const std::int32_t hwnd = kNoHandle;
         WINDOWPLACEMENT p{};
         p.length = sizeof p;
         std::int32_t result = -1;
         QX_GETWINDOWPLACEMENT(r.caller(), &hwnd, &p, &result);
         r.equal(result, 0, "result");
         const std::int32_t code = windowsErrorOf([] {
           WINDOWPLACEMENT q{};
           // The direct call needs its length too; otherwise it might fail for that reason and
           // give another code than the missing window does.
           q.length = sizeof q;
           GetWindowPlacement(reinterpret_cast<HWND>(kNoHandle), &q);
         });
         // No values are shown on failure, and the label has no list of value names after it.
         r.lines({pre("GetWindowPlacement"), errorLine(">GetWindowPlacement", code)});
         r.keepsWhileTracing(code);
       }},
      {"MapDialogRect converts dialog units to pixels",
       [](Run& r) {
         TestDialog d;
         const std::int32_t dialog = d.item();
         RECT rect{1, 2, 40, 80};
         // How many pixels a dialog unit takes depends on the dialog's font, so Windows works out
         // the expected rectangle. It does so on a copy, because MapDialogRect converts in place
         // and rect must still hold dialog units when the wrapper gets it.
         RECT expected = rect;
         MapDialogRect(d.handle(), &expected);
         std::int32_t result = 0;
         QX_MAPDIALOGRECT(r.caller(), &dialog, &rect, &result);
         r.check(result != 0 && EqualRect(&rect, &expected), "the pixels");
         // The first line shows the units before the conversion and the second the pixels after
         // it, so the wrapper has to write or save the units before Windows overwrites them.
         r.lines({pre("MapDialogRect"),
                  line("MapDialogRect      (Dx/Dy/Dcx/Dcy)", {dec(1), dec(2), dec(40), dec(80)}),
                  line("MapDialogRect      (Px/Py/Pcx/Pcy)",
                       {dec(expected.left), dec(expected.top), dec(expected.right), dec(expected.bottom)})});
         r.keepsNothing();
       }},
      {"MapDialogRect of no window fails and shows the rectangle it was given",
       [](Run& r) {
         const std::int32_t dialog = kNoHandle;
         RECT rect{1, 2, 40, 80};
         std::int32_t result = -1;
         QX_MAPDIALOGRECT(r.caller(), &dialog, &rect, &result);
         r.equal(result, 0, "result");
         const std::int32_t code = windowsErrorOf([] {
           RECT q{1, 2, 40, 80};
           MapDialogRect(reinterpret_cast<HWND>(kNoHandle), &q);
         });
         // In the failing case the line of dialog units stays unmarked. The second line has a
         // different list of names from the success label, so this label is written out in full.
         const std::string label = ">MapDialogRect       (Dx/Dy/Px/Py)";
         r.lines({pre("MapDialogRect"),
                  line("MapDialogRect      (Dx/Dy/Dcx/Dcy)", {dec(1), dec(2), dec(40), dec(80)}),
                  line(label, {dec(rect.left), dec(rect.top), dec(rect.right), dec(rect.bottom)}),
                  errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"MoveWindow moves the window",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item(), x = 20, y = 30, width = 120, height = 60, repaint = 1;
         std::int32_t result = 0;
         QX_MOVEWINDOW(r.caller(), &hwnd, &x, &y, &width, &height, &repaint, &result);
         RECT rect;
         GetWindowRect(w.handle(), &rect);
         // Two edges cover the vertical and the horizontal move: left is x, and bottom is y plus
         // height, 30 + 60 = 90. Had width and height been swapped, bottom would be 150.
         r.check(result != 0 && rect.left == 20 && rect.bottom == 90, "moved");
         // The line has room for five values, the handle and the geometry; the repaint flag is not
         // among them.
         r.lines({pre("MoveWindow"), line("MoveWindow        (hWnd/x/y/cx/cy)",
                                          {hex(hwnd), dec(20), dec(30), dec(120), dec(60)})});
         r.keepsNothing();
       }},
      {"MoveWindow of no window shows the values, then the error",
       [](Run& r) {
         // Four different numbers make swapped arguments visible in the line, and the negative x
         // must keep its sign.
         const std::int32_t hwnd = kNoHandle, x = -5, y = 6, width = 7, height = 8, repaint = 0;
         std::int32_t result = -1;
         QX_MOVEWINDOW(r.caller(), &hwnd, &x, &y, &width, &height, &repaint, &result);
         r.equal(result, 0, "result");
         const std::int32_t code =
             windowsErrorOf([] { MoveWindow(reinterpret_cast<HWND>(kNoHandle), -5, 6, 7, 8, FALSE); });
         r.lines({pre("MoveWindow"),
                  line(">MoveWindow       (hWnd/x/y/cx/cy)", {hex(hwnd), dec(-5), dec(6), dec(7), dec(8)}),
                  errorLine(">MoveWindow       (hWnd/x/y/cx/cy)", code)});
         r.keepsWhileTracing(code);
       }},
      {"QK_MOVEWINDOW writes no pre-call line and names the latest traced caller",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item(), x = 1, y = 2, width = 30, height = 40, repaint = 0;
         std::int32_t result = 0;
         // This entry takes no caller block. The program named in its line can therefore come only
         // from an earlier call, and move_window_first below covers a run that has none.
         QK_MOVEWINDOW(&hwnd, &x, &y, &width, &height, &repaint, &result);
         r.check(result != 0, "moved");
         r.lines({line("MoveWindow        (hWnd/x/y/cx/cy)", {hex(hwnd), dec(1), dec(2), dec(30), dec(40)})});
         r.keepsNothing();
       }},
      {"SetWindowPos writes two lines on success",
       [](Run& r) {
         TestWindow w;
         // With SWP_NOZORDER Windows ignores the window given in after, so its 0 has no effect,
         // and SWP_NOACTIVATE leaves the activation as it is.
         const std::int32_t hwnd = w.item(), after = 0, x = 11, y = 12, width = 50, height = 60,
                            flags = SWP_NOZORDER | SWP_NOACTIVATE;
         std::int32_t result = 0;
         QX_SETWINDOWPOS(r.caller(), &hwnd, &after, &x, &y, &width, &height, &flags, &result);
         RECT rect;
         GetWindowRect(w.handle(), &rect);
         // Right is x plus width: 11 + 50 = 61.
         r.check(result != 0 && rect.left == 11 && rect.right == 61, "positioned");
         // The second label has no function name, just blanks up to its list, so it belongs to the
         // line above it and the two must stay in this order.
         r.lines({pre("SetWindowPos"),
                  line("SetWindowPos   (hWnd/hAfter/Flags)", {hex(hwnd), hex(0), hex(flags)}),
                  line("          (xPos/yPos/Width/Height)", {dec(11), dec(12), dec(50), dec(60)})});
         r.keepsNothing();
       }},
      {"SetWindowPos of no window writes its failure label without values",
       [](Run& r) {
         const std::int32_t hwnd = kNoHandle, after = 0, zero = 0, flags = SWP_NOZORDER;
         std::int32_t result = -1;
         QX_SETWINDOWPOS(r.caller(), &hwnd, &after, &zero, &zero, &zero, &zero, &flags, &result);
         r.equal(result, 0, "result");
         const std::int32_t code = windowsErrorOf(
             [] { SetWindowPos(reinterpret_cast<HWND>(kNoHandle), nullptr, 0, 0, 0, 0, SWP_NOZORDER); });
         // The label still names the handle and the flags, but no line with their values comes
         // before the error line.
         r.lines({pre("SetWindowPos"), errorLine(">SetWindowPos  (hWnd/hAfter/Flags)", code)});
         r.keepsWhileTracing(code);
       }},
      {"InvalidateRect with no rectangle invalidates the whole client area",
       [](Run& r) {
         TestWindow w;
         // Anything still waiting to be painted is painted first. Without this the update area
         // found below could stem from the window's creation and would prove nothing about
         // InvalidateRect.
         UpdateWindow(w.handle());
         const std::int32_t hwnd = w.item(), erase = 1;
         std::int32_t result = 0;
         QX_INVALIDATERECT(r.caller(), &hwnd, nullptr, &erase, &result);
         RECT update{};
         // The update rectangle is in client coordinates, so the whole area ends at 200 and 100,
         // the client size. FALSE keeps the query from erasing the background.
         GetUpdateRect(w.handle(), &update, FALSE);
         r.check(result != 0 && update.right == 200 && update.bottom == 100, "all of it");
         r.lines({pre("InvalidateRect"), line("InvalidateRect              (hWnd)", {hex(hwnd)})});
         r.keepsNothing();
       }},
      {"InvalidateRect of no window fails",
       [](Run& r) {
         // Windows reads a null handle in InvalidateRect as a request for all windows, not as an
         // error, so this case needs kNoHandle to be a value other than null.
         const std::int32_t hwnd = kNoHandle, erase = 0;
         std::int32_t result = -1;
         QX_INVALIDATERECT(r.caller(), &hwnd, nullptr, &erase, &result);
         r.equal(result, 0, "result");
         const std::int32_t code =
             windowsErrorOf([] { InvalidateRect(reinterpret_cast<HWND>(kNoHandle), nullptr, FALSE); });
         r.lines({pre("InvalidateRect"), line(">InvalidateRect             (hWnd)", {hex(hwnd)}),
                  errorLine(">InvalidateRect             (hWnd)", code)});
         r.keepsWhileTracing(code);
       }},
      {"UpdateWindow paints the window",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item();
         std::int32_t result = 0;
         QX_UPDATEWINDOW(r.caller(), &hwnd, &result);
         // With no rectangle to fill, GetUpdateRect just answers whether an update area is left; 0
         // means that the window has been painted.
         r.check(result != 0 && !GetUpdateRect(w.handle(), nullptr, FALSE), "nothing left to paint");
         r.lines({pre("UpdateWindow"), line("UpdateWindow                (hWnd)", {hex(hwnd)})});
         r.keepsNothing();
       }},
  };
}
// The single test at the end of the file uses this suite name as well.
QV_WRAPPER_CASE_TABLE(WindowGeometryExports, geometryCases)

std::vector<Case> stateCases() {
  return {
      {"GetParent of a child gives its parent",
       [](Run& r) {
         TestWindow top;
         // The child is declared after its parent and so goes out of scope before it. The order
         // matters because Windows destroys the children together with their parent.
         TestWindow child(WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top.handle(), 7);
         const std::int32_t hwnd = child.item();
         std::int32_t parent = 0;
         QX_GETPARENT(r.caller(), &hwnd, &parent);
         r.equal(parent, top.item(), "parent");
         r.lines(
             {pre("GetParent"), line("GetParent           (Child/Parent)", {hex(hwnd), hex(top.item())})});
         r.keepsNothing();
       }},
      {"GetParent of a top-level window without owner is a traced failure",
       [](Run& r) {
         // For a popup window GetParent gives the owner, so the null parent here is what makes it
         // return nothing.
         TestWindow top(WS_POPUP, 0, 0, 10, 10, nullptr);
         const std::int32_t hwnd = top.item();
         std::int32_t parent = -1;
         QX_GETPARENT(r.caller(), &hwnd, &parent);
         r.equal(parent, 0, "parent");
         // Having no parent is a plain answer in Windows and sets no error, but the trace takes
         // the 0 for a failure, so the line is marked and the error line carries code 0.
         r.lines({pre("GetParent"), line(">GetParent             (hWndChild)", {hex(hwnd)}),
                  errorLine(">GetParent             (hWndChild)", 0)});
         r.keepsWhileTracing(0);
       }},
      {"GetWindowLong writes no line, whatever the index",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item(), style = GWL_STYLE, bad = 9999;
         std::int32_t value = 0, none = -1;
         QX_GETWINDOWLONG(r.caller(), &hwnd, &style, &value);
         // The index lies outside what the window has, so Windows returns 0, and still neither a
         // line nor a kept code is expected.
         QX_GETWINDOWLONG(r.caller(), &hwnd, &bad, &none);
         r.equal(value, static_cast<std::int32_t>(GetWindowLongA(w.handle(), GWL_STYLE)), "style");
         r.equal(none, 0, "a bad index");
         // An empty list rules out the pre-call line too, unlike CallWindowProc, which leaves that
         // one line.
         r.lines({});
         r.keepsNothing();
       }},
      {"SetWindowLong returns the previous value and writes no line",
       [](Run& r) {
         TestWindow w;
         // The user data of a new window is 0, so the two calls return 0 and then 42, while 43
         // stays in the window. The first 0 is thus a real previous value. GWL_USERDATA is defined
         // by windows.h for 32-bit builds only, where handles and pointers fit a std::int32_t.
         const std::int32_t hwnd = w.item(), index = GWL_USERDATA, first = 42, second = 43;
         std::int32_t previous = -1;
         QX_SETWINDOWLONG(r.caller(), &hwnd, &index, &first, &previous);
         r.equal(previous, 0, "first previous");
         QX_SETWINDOWLONG(r.caller(), &hwnd, &index, &second, &previous);
         r.equal(previous, 42, "second previous");
         r.lines({});
         r.keepsNothing();
       }},
      {"IsChild answers and always writes its line",
       [](Run& r) {
         TestWindow top, other;
         TestWindow child(WS_CHILD, 0, 0, 10, 10, top.handle(), 3);
         const std::int32_t parent = top.item(), hwnd = child.item(), stranger = other.item();
         std::int32_t yes = 0, no = -1;
         QX_ISCHILD(r.caller(), &parent, &hwnd, &yes);
         QX_ISCHILD(r.caller(), &stranger, &hwnd, &no);
         r.check(yes != 0 && no == 0, "answers");
         // A "no" is written with the plain label and the value 0, and no error line follows it;
         // IsWindow treats its 0 differently.
         r.lines({pre("IsChild"),
                  line("IsChild        (hParent/hWnd/BOOL)", {hex(parent), hex(hwnd), dec(yes)}),
                  pre("IsChild"),
                  line("IsChild        (hParent/hWnd/BOOL)", {hex(stranger), hex(hwnd), dec(0)})});
         r.keepsNothing();
       }},
      {"IsWindow of a destroyed window is marked twice and keeps nothing",
       [](Run& r) {
         HWND gone =
             CreateWindowA(testClass(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
         // The number of the window is kept in gone after its end, which gives a handle that was
         // once valid, unlike kNoHandle.
         DestroyWindow(gone);
         TestWindow w;
         const std::int32_t live = w.item(), dead = itemOf(gone);
         std::int32_t yes = 0, no = -1;
         QX_ISWINDOW(r.caller(), &live, &yes);
         QX_ISWINDOW(r.caller(), &dead, &no);
         r.check(yes != 0 && no == 0, "answers");
         // The dead handle gets a marked line and then a line with a fixed text in place of an
         // error code. The live one gets a single plain line.
         r.lines({pre("IsWindow"), line("IsWindow               (hWnd/Bool)", {hex(live), dec(yes)}),
                  pre("IsWindow"), line(">IsWindow              (hWnd/Bool)", {hex(dead), dec(0)}),
                  areaLine(">IsWindow", "Window handle is invalid!")});
         r.keepsNothing();
       }},
      {"SetFocus returns the window that had the focus",
       [](Run& r) {
         TestWindow first, second;
         // Focus is set directly beforehand so that the previous window is known; otherwise the
         // result would depend on what had the focus when the case began.
         SetFocus(first.handle());
         const std::int32_t hwnd = second.item();
         std::int32_t previous = 0;
         QX_SETFOCUS(r.caller(), &hwnd, &previous);
         r.equal(previous, first.item(), "previous focus");
         r.check(GetFocus() == second.handle(), "focused");
         r.lines({pre("SetFocus"), line("SetFocus           (hWnd/hPrevWnd)", {hex(hwnd), hex(previous)})});
         r.keepsNothing();
       }},
      {"SetFocus of no window fails",
       [](Run& r) {
         // A null handle would be no error here either: Windows takes it as a request to remove
         // the focus. The case relies on kNoHandle not being null.
         const std::int32_t hwnd = kNoHandle;
         std::int32_t previous = -1;
         QX_SETFOCUS(r.caller(), &hwnd, &previous);
         r.equal(previous, 0, "result");
         const std::int32_t code = windowsErrorOf([] { SetFocus(reinterpret_cast<HWND>(kNoHandle)); });
         r.lines({pre("SetFocus"), line(">SetFocus          (hWnd/hPrevWnd)", {hex(hwnd), hex(0)}),
                  errorLine(">SetFocus          (hWnd/hPrevWnd)", code)});
         r.keepsWhileTracing(code);
       }},
      {"ShowWindow returns the previous visibility and never fails",
       [](Run& r) {
         // Without WS_VISIBLE the window starts hidden, so the previous visibility is 0.
         TestWindow w(WS_CHILD);
         const std::int32_t hwnd = w.item(), show = SW_SHOWNA;
         std::int32_t was = -1;
         QX_SHOWWINDOW(r.caller(), &hwnd, &show, &was);
         r.check(was == 0 && IsWindowVisible(w.handle()), "shown, hidden before");
         // The 0 means "hidden before" and not a failure, so the line is unmarked. It shows the
         // command that was given, not the returned visibility.
         r.lines(
             {pre("ShowWindow"), line("ShowWindow         (hWnd/nCmdShow)", {hex(hwnd), dec(SW_SHOWNA)})});
         r.keepsNothing();
       }},
      {"SetWindowText shows the title over values 2 to 4",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item();
         char title[32767] = "A title of fifty characters, which the line cuts.";
         std::int32_t result = 0;
         QX_SETWINDOWTEXT(r.caller(), &hwnd, title, &result);
         char shown[64] = {};
         GetWindowTextA(w.handle(), shown, sizeof shown);
         // The buffer for reading back is longer than the title, so this compares the whole text:
         // the window gets all of it, and the cut below concerns the trace alone.
         r.check(result != 0 && std::string(shown) == title, "the title");
         // The title is spread over three values of 15 characters, 45 in all, so the final "uts."
         // is lost. The result moves to value 5.
         r.lines({pre("SetWindowText"),
                  line("SetWindowText    (hWnd/Title/Bool)",
                       {hex(hwnd), "A title of fift", "y characters, w", "hich the line c", dec(result)})});
         r.keepsNothing();
       }},
      {"SetWindowText of no window fails",
       [](Run& r) {
         const std::int32_t hwnd = kNoHandle;
         std::int32_t result = -1;
         QX_SETWINDOWTEXT(r.caller(), &hwnd, "Short\0", &result);
         r.equal(result, 0, "result");
         const std::int32_t code =
             windowsErrorOf([] { SetWindowTextA(reinterpret_cast<HWND>(kNoHandle), "Short"); });
         // A title of fewer than 15 characters fits in value 2. Values 3 and 4 stay empty but keep
         // their places, so that the result is still value 5.
         r.lines({pre("SetWindowText"),
                  line(">SetWindowText   (hWnd/Title/Bool)", {hex(hwnd), "Short", "", "", dec(0)}),
                  errorLine(">SetWindowText   (hWnd/Title/Bool)", code)});
         r.keepsWhileTracing(code);
       }},
  };
}
QV_WRAPPER_CASE_TABLE(WindowStateExports, stateCases)

std::vector<Case> procedureCases() {
  return {
      {"CallWindowProc passes the message to the procedure the item holds",
       [](Run& r) {
         TestWindow w;
         // The procedure is passed as a number, its address, and the parameters 5 and 6 differ so
         // that previousProcedure can tell them apart.
         const std::int32_t procedure = itemOf(&previousProcedure), hwnd = w.item(), message = WM_USER + 1,
                            wparam = 5, lparam = 6;
         std::int32_t result = 0;
         QX_CALLWINDOWPROC(r.caller(), &procedure, &hwnd, &message, &wparam, &lparam, &result);
         r.equal(result, 77, "the procedure's result for its parameters");
         r.lines({pre("CallWindowProc")});
         r.keepsNothing();
       }},
      {"CallWindowProc with no procedure returns what Windows returns",
       [](Run& r) {
         TestWindow w;
         const std::int32_t none = 0, hwnd = w.item(), message = WM_USER + 1, zero = 0;
         std::int32_t result = -1;
         QX_CALLWINDOWPROC(r.caller(), &none, &hwnd, &message, &zero, &zero, &result);
         // What Windows does without a procedure is not fixed here; the same call made directly
         // supplies the expected value.
         r.equal(result, static_cast<std::int32_t>(CallWindowProcA(nullptr, w.handle(), WM_USER + 1, 0, 0)),
                 "result");
         r.lines({pre("CallWindowProc")});
         r.keepsNothing();
       }},
      {"DefDlgProc writes only its pre-call line",
       [](Run& r) {
         // A point in the dialog as lParam and 0 as wParam: changed places, they would ask about the
         // screen's corner, outside the dialog.
         TestDialog d;
         // WM_NCHITTEST takes its point in lParam, in screen coordinates, and leaves wParam
         // unused, so the answer shows whether the point arrived in the right place.
         const std::int32_t dialog = d.item(), message = WM_NCHITTEST, none = 0,
                            point = clientMiddle(d.handle());
         std::int32_t result = -1;
         QX_DEFDLGPROC(r.caller(), &dialog, &message, &none, &point, &result);
         r.equal(result, HTCLIENT, "the point in the client area");
         r.lines({pre("DefDlgProc")});
         r.keepsNothing();
       }},
      {"DefMDIChildProc writes a second line with the result",
       [](Run& r) {
         // The window stands away from the screen's corner, so wParam and lParam in each other's
         // place would ask about a point outside it. Its title does not appear in the expected
         // line.
         TestWindow w(WS_POPUP, 100, 100, 10, 10, nullptr, 0, nullptr, "Twelve chars");
         const std::int32_t hwnd = w.item(), message = WM_NCHITTEST, none = 0,
                            point = clientMiddle(w.handle());
         std::int32_t result = -1;
         QX_DEFMDICHILDPROC(r.caller(), &hwnd, &message, &none, &point, &result);
         r.equal(result, HTCLIENT, "the point in the client area");
         // The message number is in decimal, while the handle and the result are in hexadecimal.
         r.lines({pre("DefMDIChildProc"),
                  line("DefMDIChildProc  (hWnd/Msg/Result)", {hex(hwnd), dec(WM_NCHITTEST), hex(HTCLIENT)})});
         r.keepsNothing();
       }},
      {"RegisterClassEx registers a class and shows its name cut to 20",
       [](Run& r) {
         WNDCLASSEXA wc{};
         wc.cbSize = sizeof wc;
         wc.lpfnWndProc = DefWindowProcA;
         wc.hInstance = GetModuleHandleA(nullptr);
         // The name has 23 characters; the line shows the first 20, up to "ClassN". The lookup
         // below uses the full name, so the class itself must be registered uncut.
         wc.lpszClassName = "QvUiRegisteredClassName";
         std::int16_t atom = 0;
         QX_REGISTERCLASSEX(r.caller(), &wc, &atom);
         WNDCLASSEXA found{};
         found.cbSize = sizeof found;
         // The atom is compared with 0 and not tested for being positive: Windows gives class
         // atoms from 0xC000 up, which are negative in a std::int16_t.
         r.check(atom != 0 && GetClassInfoExA(wc.hInstance, wc.lpszClassName, &found), "registered");
         // The class is removed again, since a second registration in the same process would fail
         // with ERROR_CLASS_ALREADY_EXISTS.
         UnregisterClassA(wc.lpszClassName, wc.hInstance);
         // The cast to unsigned keeps the sign from spreading: an atom 0xC123 widened as signed
         // would become 0xFFFFC123.
         r.lines(
             {pre("RegisterClassEx"), line("RegisterClassEx       (Class/Atom)",
                                           {"QvUiRegisteredClassN", hex(static_cast<std::uint16_t>(atom))})});
         r.keepsNothing();
       }},
      {"RegisterClassEx of a registered class keeps 1410 even untraced",
       [](Run& r) {
         WNDCLASSEXA wc{};
         wc.cbSize = sizeof wc;
         wc.lpfnWndProc = DefWindowProcA;
         wc.hInstance = GetModuleHandleA(nullptr);
         // The case depends on the test class being registered in this process under the same
         // instance before the call; that is what makes the second registration fail.
         wc.lpszClassName = testClass();
         std::int16_t atom = -1;
         QX_REGISTERCLASSEX(r.caller(), &wc, &atom);
         r.equal(atom, static_cast<std::int16_t>(0), "atom");
         // The failure is a pre-call line and an error line, with no line that shows the class
         // name or the atom.
         r.lines({pre("RegisterClassEx"),
                  errorLine(">RegisterClassEx      (Class/Atom)", ERROR_CLASS_ALREADY_EXISTS)});
         r.keepsAlways(ERROR_CLASS_ALREADY_EXISTS);
       },
       Seed::NoWindow},
  };
}
QV_WRAPPER_CASE_TABLE(WindowProcedureExports, procedureCases)

// QK_MOVEWINDOW as the first entry of a run: it moves the window but neither registers the
// wrapper program nor writes a line.
QV_CHILD_CASE(move_window_first) {
  // The window is made directly through Windows, because the QK_MOVEWINDOW below has to be the
  // first entry of the DLL that this process calls.
  HWND w = CreateWindowA(testClass(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const std::int32_t hwnd = itemOf(w), x = 5, y = 6, width = 7, height = 8, repaint = 0;
  std::int32_t result = 0;
  QK_MOVEWINDOW(&hwnd, &x, &y, &width, &height, &repaint, &result);
  RECT rect;
  GetWindowRect(w, &rect);
  // The exit code tells the parent what went wrong: 1 if the window did not move, 2 if the first
  // registration number was already taken, 0 if both are right.
  if (result == 0 || rect.left != 5) return 1;
  // The next program to register gets the first number: the wrapper program did not take it.
  DebugBlock block = qv::test::programBlock("FIRSTPGM", '0');
  // This registers the block and fills in its number. It has to come after the move, or the number
  // would say nothing about what QK_MOVEWINDOW did.
  QX_DB(&block);
  return block.REGISTRATION_NUMBER == 1 ? 0 : 2;
}

// The case runs in a process of its own, since a wrapper program registered by an earlier test
// would spoil the check for number 1. The string must match the name given to QV_CHILD_CASE.
TEST(WindowGeometryExports, MoveWindowWithoutBlockFirstLeavesTheWrapperUnregistered) {
  const qv::test::TracedRun traced = qv::test::runTraced("move_window_first");
  EXPECT_EQ(traced.result.exitCode, 0u);
  // The exit code cannot show whether a line was written, so the trace of the child is searched
  // for the label.
  EXPECT_TRUE(qv::test::withLabel(traced.lines, "MoveWindow").empty());
}

}  // namespace
