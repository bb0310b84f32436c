// The window wrappers that only the runtime's programs call: MDI children, enumeration, lookups,
// relatives, class information, parents, activation, placement, geometry and painting.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <thread>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "tests/runtime/winapi/ui/test_windows.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/records.h"
#include "tests/support/traced_run.h"
#include "tests/support/wrapper_cases.h"

namespace {

using namespace qv::test::cases;

// An enumeration procedure of the system's kind: it writes the first window into the caller's
// item and stops, after asking a wrapper about that window, with the error it stops for.
constexpr DWORD kStopError = ERROR_NO_MORE_ITEMS;
BOOL CALLBACK takeFirstWindow(HWND w, LPARAM argument) {
  const std::int32_t hwnd = itemOf(w);
  std::int32_t answer = 0;
  // This call leaves a pre-call line and a result line of its own in the middle of the outer
  // wrapper's trace, and the EnumWindows case expects both there. It also runs before SetLastError
  // below, so nothing the wrapper does to the thread's last error can replace the code the
  // enumeration is meant to end with.
  QX_ISWINDOW(&caseCaller(), &hwnd, &answer);
  *reinterpret_cast<std::int32_t*>(argument) = hwnd;
  // EnumWindows sets no error of its own when a procedure stops it, so the code set here is the
  // one its caller finds. It has to be the last call before the return.
  SetLastError(kStopError);
  return FALSE;
}

// The argument is the address of a 32-bit counter that belongs to the caller and must outlive the
// enumeration. TRUE asks for the next window, so the counter ends at the number of windows
// visited.
BOOL CALLBACK countWindow(HWND, LPARAM argument) {
  ++*reinterpret_cast<std::int32_t*>(argument);
  return TRUE;
}

// An MDI frame's client on the stage, with the creation record its class expects.
struct MdiClient {
  // The MDICLIENT class reads its creation parameter as a CLIENTCREATESTRUCT, so a null pointer in
  // its place would not do. Here the record names no window menu and gives 50000 as the identifier
  // of the first MDI child; Windows numbers further children upwards from there. The record is
  // needed during CreateWindowExA alone, so a local is enough.
  MdiClient() {
    CLIENTCREATESTRUCT ccs{nullptr, 50000};
    client = CreateWindowExA(0, "MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 400, 300,
                             stage(), nullptr, GetModuleHandleA(nullptr), &ccs);
  }
  // Destroying a window destroys its children too, so the MDI child that a case creates through
  // the wrapper goes with the client and the case need not destroy it.
  ~MdiClient() { DestroyWindow(client); }
  HWND client;
};

// Each case pairs a sentence with a function that calls the wrapper through r.caller(), checks
// what came back, lists the expected trace lines in their order, and last states which error code,
// if one, is kept. A new case needs all of these steps, and its trace list must hold the lines of
// each wrapper it calls, nested ones included.
std::vector<Case> creationCases() {
  return {
      {"CreateMDIWindow makes a child of the MDI client with the caller's creation data",
       [](Run& r) {
         MdiClient mdi;
         // The class name and title go in as 1024-byte fields. The initializers fill the unused
         // bytes with zeros, so the text ends in a NUL wherever it stops.
         char className[1024] = {}, title[1024] = "Child";
         std::strcpy(className, testClass());
         // Wrappers take the addresses of their arguments, so each number needs a variable.
         // Position and size are four different values, 5, 6, 70 and 80, so that two of them in
         // changed places would show in the traced line.
         const std::int32_t style = 0, x = 5, y = 6, width = 70, height = 80, client = itemOf(mdi.client),
                            instance = itemOf(GetModuleHandleA(nullptr));
         std::int32_t data = 1234, child = 0;
         QX_CREATEMDIWINDOW(r.caller(), className, title, &style, &x, &y, &width, &height, &client, &instance,
                            &data, &child);
         r.check(child != 0 && GetParent(reinterpret_cast<HWND>(child)) == mdi.client, "an MDI child");
         // This compares addresses: a wrapper that handed on the value 1234, or the address of a
         // copy, would fail here even though the child window was created.
         r.check(lastCreationData() == &data, "the MDICREATESTRUCT's lParam is the caller's record");
         r.lines({pre("CreateMDIWindow"),
                  line("CreateMDIWindow      (Cl/hPar/Sty)", {testClass(), hex(client), hex(style)}),
                  line("                (x/y/Width/Height)", {dec(5), dec(6), dec(70), dec(80)}),
                  line("CreateMDIWindow-------(Class/hWnd)", {testClass(), hex(child)})});
         r.keepsNothing();
       }},
      {"CreateMDIWindow of an unknown class keeps the error only while tracing",
       [](Run& r) {
         MdiClient mdi;
         char className[1024] = "NoSuchClassX", title[1024] = "";
         const std::int32_t style = 0, zero = 0, size = 10, client = itemOf(mdi.client);
         // The result starts at -1 because the failure is expected to give 0. Had it started at 0,
         // a wrapper that forgot to store its result would pass. The other failure cases use the
         // same starting value.
         std::int32_t child = -1;
         QX_CREATEMDIWINDOW(r.caller(), className, title, &style, &zero, &zero, &size, &size, &client, &zero,
                            nullptr, &child);
         r.equal(child, 0, "result");
         // The expected code is taken from the same call made straight to Windows, with the same
         // arguments, instead of being written down as a constant. The case then holds for
         // whatever code the running system gives.
         const std::int32_t code = windowsErrorOf(
             [&] { CreateMDIWindowA("NoSuchClassX", "", 0, 0, 0, 10, 10, mdi.client, nullptr, 0); });
         r.lines({pre("CreateMDIWindow"),
                  line("CreateMDIWindow      (Cl/hPar/Sty)", {"NoSuchClassX", hex(client), hex(0)}),
                  line("                (x/y/Width/Height)", {dec(0), dec(0), dec(10), dec(10)}),
                  line(">CreateMDIWindow      (Class/hWnd)", {"NoSuchClassX", hex(0)}),
                  errorLine(">CreateMDIWindow      (Class/hWnd)", code)});
         r.keepsWhileTracing(code);
       }},
      {"EnumWindows passes the argument's address; a procedure that stops makes a failure",
       [](Run& r) {
         // A procedure travels as a 32-bit item like a handle does, and the wrapper gets the
         // address of that item. This works because addresses and items have the same width in
         // this program.
         const std::int32_t procedure = itemOf(&takeFirstWindow);
         // 0x4711 is a marker. The procedure stores a window handle over it, so a changed value
         // that IsWindow accepts proves that the procedure received the address of this variable
         // and not its content.
         std::int32_t argument = 0x4711, result = -1;
         QX_ENUMWINDOWS(r.caller(), &procedure, &argument, &result);
         r.equal(result, 0, "result");
         r.check(argument != 0x4711 && IsWindow(reinterpret_cast<HWND>(argument)),
                 "the procedure wrote a window");
         const std::int32_t code = kStopError;  // what the thread holds when the enumeration ends
         const std::string label = failed("EnumWindows               (lParam)");
         // The procedure's own wrapper call runs inside the enumeration with a trace of its own.
         r.lines({pre("EnumWindows"), pre("IsWindow"),
                  line("IsWindow               (hWnd/Bool)", {hex(argument), dec(1)}),
                  line(label, {hex(argument)}), errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"EnumChildWindows runs the procedure for each child",
       [](Run& r) {
         TestWindow parent;
         // Both windows are children of the same parent, so the counter must reach 2. They are
         // declared after the parent and are therefore destructed before it.
         TestWindow one(WS_CHILD, 0, 0, 5, 5, parent.handle(), 1),
             two(WS_CHILD, 0, 0, 5, 5, parent.handle(), 2);
         const std::int32_t hwnd = parent.item(), procedure = itemOf(&countWindow);
         std::int32_t count = 0, result = -1;
         QX_ENUMCHILDWINDOWS(r.caller(), &hwnd, &procedure, &count, &result);
         r.equal(count, 2, "children counted");
         std::int32_t again = 0;
         // Windows documents the return value of EnumChildWindows as not used, so the case doesn't
         // fix it. The same enumeration made directly decides which of the two outcomes below the
         // wrapper has to show. It counts into a variable of its own.
         const BOOL expected =
             EnumChildWindows(parent.handle(), countWindow, reinterpret_cast<LPARAM>(&again));
         r.equal(result, static_cast<std::int32_t>(expected), "result");
         if (expected) {
           r.lines({pre("EnumChildWindows"), line("EnumChildWindows")});
           r.keepsNothing();
         } else {
           // When the direct call returns 0 the wrapper has to treat its own 0 as a failure, with
           // an error line for code 0, although the children were all counted.
           r.lines({pre("EnumChildWindows"), errorLine(">EnumChildWindows", 0)});
           r.keepsWhileTracing(0);
         }
       }},
  };
}
QV_WRAPPER_CASE_TABLE(WindowCreation, creationCases)

std::vector<Case> lookupCases() {
  return {
      {"FindWindow finds a window by class and title",
       [](Run& r) {
         // FindWindow searches top-level windows and not children, so this window is a WS_POPUP
         // without a parent. The title is one that other windows are unlikely to bear.
         TestWindow w(WS_POPUP, 0, 0, 5, 5, nullptr, 0, nullptr, "Find me 1234");
         char className[1024] = {}, title[1024] = "Find me 1234";
         std::strcpy(className, testClass());
         std::int32_t found = 0;
         QX_FINDWINDOW(r.caller(), className, title, &found);
         r.equal(found, w.item(), "window");
         r.lines({pre("FindWindow"), line("FindWindow            (Class/hWnd)", {testClass(), hex(found)})});
         r.keepsNothing();
       }},
      {"FindWindow of a class no window bears fails; an empty title is not a wildcard",
       [](Run& r) {
         // For FindWindow a null title matches each title, while an empty text is compared as it
         // stands. The wrapper has to hand on the empty field as text, just as the direct call
         // below passes "" and not a null pointer.
         char className[1024] = {}, title[1024] = "";
         std::strcpy(className, testClass());
         std::int32_t found = -1;
         QX_FINDWINDOW(r.caller(), className, title, &found);
         r.equal(found, 0, "nothing found");
         const std::int32_t code = windowsErrorOf([] { FindWindowA(testClass(), ""); });
         const std::string label = failed("FindWindow            (Class/hWnd)");
         r.lines({pre("FindWindow"), line(label, {testClass(), hex(0)}), errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"GetActiveWindow, GetFocus, GetForegroundWindow and GetDesktopWindow",
       [](Run& r) {
         // The focus can be on a child, while the active and the foreground window are top-level
         // windows. After SetFocus on this child of the stage, GetFocus must therefore name w, but
         // GetActiveWindow and GetForegroundWindow must name the stage.
         TestWindow w;
         SetFocus(w.handle());
         std::int32_t active = 0, focus = 0, foreground = 0, desktop = 0;
         QX_GETACTIVEWINDOW(r.caller(), &active);
         QX_GETFOCUS(r.caller(), &focus);
         QX_GETFOREGROUNDWINDOW(r.caller(), &foreground);
         QX_GETDESKTOPWINDOW(r.caller(), &desktop);
         r.equal(active, itemOf(stage()), "active");
         r.equal(focus, w.item(), "focus");
         r.equal(foreground, itemOf(stage()), "foreground");
         r.equal(desktop, itemOf(GetDesktopWindow()), "desktop");
         r.lines({pre("GetActiveWindow"), line("GetActiveWindow             (hWnd)", {hex(active)}),
                  pre("GetFocus"), line("GetFocus                    (hWnd)", {hex(focus)}),
                  pre("GetForegroundWindow"), line("GetForegroundWindow         (hWnd)", {hex(foreground)}),
                  pre("GetDesktopWindow"), line("GetDesktopWindow            (hWnd)", {hex(desktop)})});
         r.keepsNothing();
       }},
      {"GetActiveWindow and GetFocus in a thread without windows fail",
       [](Run& r) {
         std::int32_t active = -1, focus = -1, activeCode = -1, focusCode = -1;
         // Active window and focus belong to a thread's own input state, so a new thread without
         // windows gets null from both. The expected codes are measured inside the same thread,
         // since the last error is kept for each thread separately. The join makes sure the four
         // captured variables are written before the checks read them.
         std::thread([&] {
           QX_GETACTIVEWINDOW(r.caller(), &active);
           QX_GETFOCUS(r.caller(), &focus);
           activeCode = windowsErrorOf([] { GetActiveWindow(); });
           focusCode = windowsErrorOf([] { GetFocus(); });
         }).join();
         r.check(active == 0 && focus == 0, "none");
         const std::string activeLabel = failed("GetActiveWindow             (hWnd)");
         const std::string focusLabel = failed("GetFocus                    (hWnd)");
         r.lines({pre("GetActiveWindow"), line(activeLabel, {hex(0)}), errorLine(activeLabel, activeCode),
                  pre("GetFocus"), line(focusLabel, {hex(0)}), errorLine(focusLabel, focusCode)});
         // Both calls fail, and the code expected to be kept is that of the later one, GetFocus.
         r.keepsWhileTracing(focusCode);
       }},
      {"GetWindow finds a child; a window without one is a failure",
       [](Run& r) {
         TestWindow parent;
         TestWindow child(WS_CHILD, 0, 0, 5, 5, parent.handle(), 1);
         const std::int32_t hwnd = parent.item(), leaf = child.item(), relation = GW_CHILD;
         std::int32_t found = 0, none = -1;
         QX_GETWINDOW(r.caller(), &hwnd, &relation, &found);
         QX_GETWINDOW(r.caller(), &leaf, &relation, &none);
         r.check(found == leaf && none == 0, "relatives");
         // The two outcomes have labels with different texts in the brackets, so the failure label
         // is written out here instead of being derived from the other one with failed().
         const std::string failure = ">GetWindow    (hWndMDI/uCmd/Child)";
         r.lines({pre("GetWindow"),
                  line("GetWindow              (hWndChild)", {hex(hwnd), hex(GW_CHILD), hex(leaf)}),
                  pre("GetWindow"), line(failure, {hex(leaf), hex(GW_CHILD), hex(0)}),
                  errorLine(failure, 0)});
         r.keepsWhileTracing(0);
       }},
      {"GetWindowThreadProcessId writes the process id into the caller's item",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item(), bad = kNoHandle;
         std::int32_t process = 0, thread = 0, none = -1, noThread = -1;
         QX_GETWINDOWTHREADPROCESSID(r.caller(), &hwnd, &process, &thread);
         QX_GETWINDOWTHREADPROCESSID(r.caller(), &bad, &none, &noThread);
         r.equal(process, static_cast<std::int32_t>(GetCurrentProcessId()), "process");
         r.equal(thread, static_cast<std::int32_t>(GetCurrentThreadId()), "thread");
         r.equal(noThread, 0, "no thread for no window");
         // Both calls share one label: a thread id of 0 gets no failure mark, no error line and no
         // kept code. The process item of the second call is not checked, just traced with
         // whatever value it holds after the call.
         const std::string label = "GetWindowThreadProcID (hW/pID/tID)";
         r.lines({pre("GetWindowThreadProcessID"), line(label, {hex(hwnd), hex(process), hex(thread)}),
                  pre("GetWindowThreadProcessID"), line(label, {hex(bad), hex(none), hex(0)})});
         r.keepsNothing();
       }},
      {"IsWindowEnabled marks a disabled window; IsWindowVisible always writes its line",
       [](Run& r) {
         TestWindow w;
         EnableWindow(w.handle(), FALSE);
         const std::int32_t hwnd = w.item();
         std::int32_t enabled = -1, visible = 0;
         QX_ISWINDOWENABLED(r.caller(), &hwnd, &enabled);
         QX_ISWINDOWVISIBLE(r.caller(), &hwnd, &visible);
         r.check(enabled == 0 && visible != 0, "disabled, visible");
         // A disabled window is marked with ">" in the trace but is no error: no error line
         // follows, and nothing is kept. The value of IsWindowVisible is traced as it was
         // returned, because Windows promises nonzero for a visible window and not the number 1.
         r.lines({pre("IsWindowEnabled"), line(">IsWindowEnabled       (hWnd/Bool)", {hex(hwnd), dec(0)}),
                  pre("IsWindowVisible"),
                  line("IsWindowVisible        (hWnd/Bool)", {hex(hwnd), dec(visible)})});
         r.keepsNothing();
       }},
      {"BringWindowToTop of no window fails",
       [](Run& r) {
         const std::int32_t bad = kNoHandle;
         std::int32_t result = -1;
         QX_BRINGWINDOWTOTOP(r.caller(), &bad, &result);
         r.equal(result, 0, "result");
         const std::int32_t code =
             windowsErrorOf([] { BringWindowToTop(reinterpret_cast<HWND>(kNoHandle)); });
         const std::string label = failed("BringWindowToTop            (hWnd)");
         r.lines({pre("BringWindowToTop"), line(label, {hex(bad)}), errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"BringWindowToTop brings a child to the top",
       [](Run& r) {
         TestWindow below, above;
         const std::int32_t hwnd = below.item();
         std::int32_t result = 0;
         QX_BRINGWINDOWTOTOP(r.caller(), &hwnd, &result);
         // GetWindow with GW_CHILD on a parent gives the child at the top of the Z order, so this
         // one comparison shows that the window is above its siblings.
         r.check(result != 0 && GetWindow(stage(), GW_CHILD) == below.handle(), "on top");
         r.lines({pre("BringWindowToTop"), line("BringWindowToTop            (hWnd)", {hex(hwnd)})});
         r.keepsNothing();
       }},
  };
}
QV_WRAPPER_CASE_TABLE(WindowLookup, lookupCases)

std::vector<Case> changeCases() {
  return {
      {"SetParent moves a child and returns its previous parent",
       [](Run& r) {
         TestWindow first, second;
         // The child starts under the first parent, so the previous parent returned and the new
         // one are different windows and can't be taken for each other. It is declared last and so
         // is destructed before both possible parents.
         TestWindow child(WS_CHILD, 0, 0, 5, 5, first.handle(), 1);
         const std::int32_t hwnd = child.item(), parent = second.item(), bad = kNoHandle;
         std::int32_t previous = 0, none = -1;
         QX_SETPARENT(r.caller(), &hwnd, &parent, &previous);
         r.check(previous == first.item() && GetParent(child.handle()) == second.handle(), "moved");
         QX_SETPARENT(r.caller(), &bad, &parent, &none);
         r.equal(none, 0, "no window");
         const std::int32_t code =
             windowsErrorOf([&] { SetParent(reinterpret_cast<HWND>(kNoHandle), second.handle()); });
         // A success is traced with three values, the previous parent among them. The failure has
         // none to show, so its label and its line hold just the window and the new parent.
         r.lines({pre("SetParent"),
                  line("SetParent   (hWnd/NewParent/hPrev)", {hex(hwnd), hex(parent), hex(previous)}),
                  pre("SetParent"), line(">SetParent        (hWnd/NewParent)", {hex(bad), hex(parent)}),
                  errorLine(">SetParent        (hWnd/NewParent)", code)});
         r.keepsWhileTracing(code);
       }},
      {"SetActiveWindow and SetForegroundWindow of the stage",
       [](Run& r) {
         const std::int32_t hwnd = itemOf(stage());
         std::int32_t previous = 0, result = 0;
         QX_SETACTIVEWINDOW(r.caller(), &hwnd, &previous);
         QX_SETFOREGROUNDWINDOW(r.caller(), &hwnd, &result);
         // The stage is already active when the case begins, so the previous window that
         // SetActiveWindow returns is the stage itself.
         r.check(previous == hwnd && result != 0, "still active and in the foreground");
         r.lines({pre("SetActiveWindow"),
                  line("SetActiveWindow    (hWnd/hPrevWnd)", {hex(hwnd), hex(previous)}),
                  pre("SetForegroundWindow"),
                  line("SetForegroundWindow    (hWnd/BOOL)", {hex(hwnd), hex(result)})});
         r.keepsNothing();
       }},
      {"SetActiveWindow and SetForegroundWindow of no window fail",
       [](Run& r) {
         const std::int32_t bad = kNoHandle;
         std::int32_t previous = -1, result = -1;
         QX_SETACTIVEWINDOW(r.caller(), &bad, &previous);
         // Each of the two functions has its own expected code, measured directly after its
         // wrapper call. The error lines need both codes, while the kept one at the end is that of
         // the second wrapper.
         const std::int32_t activeCode =
             windowsErrorOf([] { SetActiveWindow(reinterpret_cast<HWND>(kNoHandle)); });
         QX_SETFOREGROUNDWINDOW(r.caller(), &bad, &result);
         const std::int32_t code =
             windowsErrorOf([] { SetForegroundWindow(reinterpret_cast<HWND>(kNoHandle)); });
         r.check(previous == 0 && result == 0, "results");
         r.lines({pre("SetActiveWindow"), line(">SetActiveWindow   (hWnd/hPrevWnd)", {hex(bad), hex(0)}),
                  errorLine(">SetActiveWindow   (hWnd/hPrevWnd)", activeCode), pre("SetForegroundWindow"),
                  line(">SetForegroundWindow   (hWnd/BOOL)", {hex(bad), hex(0)}),
                  errorLine(">SetForegroundWindow   (hWnd/BOOL)", code)});
         r.keepsWhileTracing(code);
       }},
      {"SetWindowPlacement traces the record before the call and nothing after a success",
       [](Run& r) {
         TestWindow w;
         WINDOWPLACEMENT p{};
         // GetWindowPlacement needs the length to be set before the call. It then fills in the
         // window's present state, of which the case changes the normal position alone, so the
         // traced minimum, maximum, flags and show command are the ones Windows reported.
         p.length = sizeof p;
         GetWindowPlacement(w.handle(), &p);
         // These are edges, not a position with a size: left 10, top 20, right 110, bottom 70, a
         // window 100 wide and 50 high. The trace shows 110 and 70 under Cx and Cy.
         p.rcNormalPosition = {10, 20, 110, 70};
         const std::int32_t hwnd = w.item();
         std::int32_t result = 0;
         QX_SETWINDOWPLACEMENT(r.caller(), &hwnd, &p, &result);
         RECT rect;
         GetWindowRect(w.handle(), &rect);
         r.check(result != 0 && rect.left == 10 && rect.bottom == 70, "placed");
         r.lines({pre("SetWindowPlacement"),
                  line("SetWindowPlacement (xyMin/xyMax/F)",
                       {dec(p.ptMinPosition.x), dec(p.ptMinPosition.y), dec(p.ptMaxPosition.x),
                        dec(p.ptMaxPosition.y), dec(p.flags)}),
                  line("SetWindowPlacement (x/y/Cx/Cy/Sho)",
                       {dec(10), dec(20), dec(110), dec(70), dec(p.showCmd)})});
         r.keepsNothing();
       }},
      {"SetWindowPlacement with a length of 0 fails",
       [](Run& r) {
         TestWindow w;
         // The length stays 0, and Windows refuses a placement whose length is not the size of the
         // record.
         WINDOWPLACEMENT p{};
         const std::int32_t hwnd = w.item();
         std::int32_t result = -1;
         QX_SETWINDOWPLACEMENT(r.caller(), &hwnd, &p, &result);
         r.equal(result, 0, "result");
         const std::int32_t code = windowsErrorOf([&] {
           WINDOWPLACEMENT q{};
           SetWindowPlacement(w.handle(), &q);
         });
         const std::vector<std::string> zeros = {dec(0), dec(0), dec(0), dec(0), dec(0)};
         // The two record lines are written before the call, so they appear for a failing call
         // too, here with five zeros each because the whole record is zero. After the call just
         // the error line follows, without a value line.
         r.lines({pre("SetWindowPlacement"), line("SetWindowPlacement (xyMin/xyMax/F)", zeros),
                  line("SetWindowPlacement (x/y/Cx/Cy/Sho)", zeros), errorLine(">SetWindowPlacement", code)});
         r.keepsWhileTracing(code);
       }},
      {"AdjustWindowRectEx traces the rectangle in and out",
       [](Run& r) {
         RECT rect{10, 20, 110, 220};
         RECT expected = rect;
         // A menu and an edge of their own: changed places, they would give another rectangle.
         AdjustWindowRectEx(&expected, WS_OVERLAPPEDWINDOW, TRUE, WS_EX_CLIENTEDGE);
         const std::int32_t style = WS_OVERLAPPEDWINDOW, menu = 1, exStyle = WS_EX_CLIENTEDGE;
         std::int32_t result = 0;
         QX_ADJUSTWINDOWRECTEX(r.caller(), &rect, &style, &menu, &exStyle, &result);
         r.check(result != 0 && EqualRect(&rect, &expected), "enlarged");
         // The function changes the rectangle in place, so the wrapper has to trace the incoming
         // edges before the call; afterwards 10, 20, 110 and 220 are gone from the caller's
         // record.
         r.lines({pre("AdjustWindowRectEx"),
                  line("AdjustWindowRectEx  In:(x/y/cx/cy)", {dec(10), dec(20), dec(110), dec(220)}),
                  line("AdjustWindowRectEx Out:(x/y/cx/cy)",
                       {dec(expected.left), dec(expected.top), dec(expected.right), dec(expected.bottom)})});
         r.keepsNothing();
       }},
      {"BeginPaint fills the caller's record; EndPaint ends the painting",
       [](Run& r) {
         TestWindow w;
         // The painting rectangle is the part of the window that needs painting. Marking the whole
         // client area first makes it 0, 0, 200, 100, the size this window has by default, which
         // the check and the trace line rely on.
         InvalidateRect(w.handle(), nullptr, TRUE);
         const std::int32_t hwnd = w.item();
         PAINTSTRUCT ps{};
         std::int32_t dc = 0, ended = 0;
         QX_BEGINPAINT(r.caller(), &hwnd, &ps, &dc);
         r.check(dc != 0 && dc == itemOf(ps.hdc) && ps.rcPaint.right == 200, "the paint record");
         // Each BeginPaint needs an EndPaint with the same window and record, which gives back the
         // device context. The trace line for it has no values.
         QX_ENDPAINT(r.caller(), &hwnd, &ps, &ended);
         r.check(ended != 0, "ended");
         r.lines({pre("BeginPaint"),
                  line("BeginPaint         (x/y/cx/cy/hDC)", {dec(0), dec(0), dec(200), dec(100), hex(dc)}),
                  pre("EndPaint"), line("EndPaint")});
         r.keepsNothing();
       }},
      {"ValidateRect validates the whole client area; of no window it fails",
       [](Run& r) {
         TestWindow w;
         InvalidateRect(w.handle(), nullptr, FALSE);
         const std::int32_t hwnd = w.item(), bad = kNoHandle;
         std::int32_t result = 0, none = -1;
         QX_VALIDATERECT(r.caller(), &hwnd, nullptr, &result);
         // A null rectangle stands for the whole client area. GetUpdateRect returns 0 when no part
         // of the window waits to be painted, so this shows that the earlier invalidation is gone.
         r.check(result != 0 && !GetUpdateRect(w.handle(), nullptr, FALSE), "nothing to paint");
         QX_VALIDATERECT(r.caller(), &bad, nullptr, &none);
         r.equal(none, 0, "no window");
         const std::int32_t code =
             windowsErrorOf([] { ValidateRect(reinterpret_cast<HWND>(kNoHandle), nullptr); });
         r.lines({pre("ValidateRect"), line("ValidateRect                (hWnd)", {hex(hwnd)}),
                  pre("ValidateRect"), line(">ValidateRect               (hWnd)", {hex(bad)}),
                  errorLine(">ValidateRect               (hWnd)", code)});
         r.keepsWhileTracing(code);
       }},
  };
}
QV_WRAPPER_CASE_TABLE(WindowChange, changeCases)

std::vector<Case> classCases() {
  return {
      {"GetClassInfoEx sets the size itself and shows a long name cut",
       [](Run& r) {
         WNDCLASSA own{};
         own.lpfnWndProc = DefWindowProcA;
         own.hInstance = GetModuleHandleA(nullptr);
         own.cbWndExtra = 8;
         own.style = CS_DBLCLKS;
         own.lpszClassName = "QvUiClassNameOfTwentyFive";
         RegisterClassA(&own);
         const std::int32_t instance = itemOf(own.hInstance);
         char className[1024] = "QvUiClassNameOfTwentyFive";
         WNDCLASSEXA wc{};
         // 12 is a wrong size on purpose. GetClassInfoEx needs the true size of the record, so the
         // call can succeed only if the wrapper replaces it. The expected 48 is twelve members of
         // four bytes each.
         wc.cbSize = 12;
         std::int32_t result = 0;
         QX_GETCLASSINFOEX(r.caller(), &instance, className, &wc, &result);
         r.check(result != 0 && wc.cbSize == 48 && wc.cbWndExtra == 8, "the class");
         // The name is 25 characters long and is traced with its first 20, "QvUiClassNameOfTwent".
         // The last value is the name from the filled record, cut at 15. The 8 is the window extra
         // set at registration, and the 0 the class extra that was left out.
         r.lines({pre("GetClassInfoEx"), line("GetClassInfoEx    (Name/Sty/Ce/We)",
                                              {"QvUiClassNameOfTwent", hex(CS_DBLCLKS), hex(0), hex(8),
                                               std::string(qv::untilNul(wc.lpszClassName, 15))})});
         r.keepsNothing();
       }},
      {"GetClassInfoEx of a class that is not registered",
       [](Run& r) {
         const std::int32_t instance = itemOf(GetModuleHandleA(nullptr));
         char className[1024] = "NoSuchClassX";
         WNDCLASSEXA wc{};
         std::int32_t result = -1;
         QX_GETCLASSINFOEX(r.caller(), &instance, className, &wc, &result);
         // The size must be 48 here too, which shows that the wrapper sets it before the call and
         // not as part of a success.
         r.check(result == 0 && wc.cbSize == 48, "failed, size set");
         const std::int32_t code = windowsErrorOf([&] {
           WNDCLASSEXA q{};
           q.cbSize = sizeof q;
           GetClassInfoExA(GetModuleHandleA(nullptr), "NoSuchClassX", &q);
         });
         const std::string label = ">GetClassInfoEx   (Name/Sty/Ce/We)";
         // Style and extra sizes are traced from the caller's record as the failed call left it,
         // so the expected values are read from there and not assumed to be 0.
         r.lines({pre("GetClassInfoEx"),
                  line(label, {"NoSuchClassX", hex(static_cast<std::int32_t>(wc.style)), hex(wc.cbClsExtra),
                               hex(wc.cbWndExtra)}),
                  errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"GetClassInfoExByAtom of an atom that names no class",
       [](Run& r) {
         const std::int32_t instance = itemOf(GetModuleHandleA(nullptr));
         const std::int16_t atom = 0x3FFF;  // below the atoms that name classes
         WNDCLASSEXA wc{};
         std::int32_t result = -1;
         QX_GETCLASSINFOEXBYATOM(r.caller(), &instance, &atom, &wc, &result);
         r.equal(result, 0, "result");
         const std::int32_t code = windowsErrorOf([] {
           WNDCLASSEXA q{};
           q.cbSize = sizeof q;
           GetClassInfoExA(GetModuleHandleA(nullptr), MAKEINTATOM(0x3FFF), &q);
         });
         const std::string label = ">GetClassInfoEx   (Atom/Sty/Ce/We)";
         r.lines({pre("GetClassInfoExByAtom"),
                  line(label, {hex(0x3FFF), hex(static_cast<std::int32_t>(wc.style)), hex(wc.cbClsExtra),
                               hex(wc.cbWndExtra)}),
                  errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"GetClassInfoExByAtom passes a negative atom item as the atom",
       [](Run& r) {
         // Atoms of registered class names start at 0xC000, so they are negative in a 16-bit
         // signed item: 0xC123 becomes -16093. Windows needs the upper half of the atom argument
         // to be zero, so the wrapper may not widen the item with its sign. The trace also shows
         // the unsigned value.
         const auto atom = static_cast<std::int16_t>(GetClassWord(stage(), GCW_ATOM));
         const std::int32_t instance = itemOf(GetModuleHandleA(nullptr));
         WNDCLASSEXA wc{};
         std::int32_t result = 0;
         QX_GETCLASSINFOEXBYATOM(r.caller(), &instance, &atom, &wc, &result);
         r.check(atom < 0 && result != 0 && wc.lpfnWndProc != nullptr, "found by atom");
         // For a query by atom the name member may hold the atom itself instead of an address. Its
         // upper 16 bits are then zero, it must not be read as text, and an empty value is
         // expected in the trace.
         const bool nameIsAtom = (reinterpret_cast<std::uintptr_t>(wc.lpszClassName) >> 16) == 0;
         r.lines({pre("GetClassInfoExByAtom"),
                  line("GetClassInfoEx    (Atom/Sty/Ce/We)",
                       {hex(static_cast<std::uint16_t>(atom)), hex(static_cast<std::int32_t>(wc.style)),
                        hex(wc.cbClsExtra), hex(wc.cbWndExtra),
                        nameIsAtom ? "" : std::string(qv::untilNul(wc.lpszClassName, 15))})});
         r.keepsNothing();
       }},
      {"GetClassName copies the name and a NUL and leaves the rest of the field",
       [](Run& r) {
         TestWindow edit(WS_CHILD, 0, 0, 50, 20, stage(), 1, "EDIT");
         const std::int32_t hwnd = edit.item(), size = 1024;
         char name[1024];
         // The filler shows which bytes the call wrote. After "Edit" and its NUL the next bytes
         // and the very last one must still be '#', so the wrapper may neither pad nor clear the
         // field.
         std::memset(name, '#', sizeof name);
         std::int32_t copied = 0;
         QX_GETCLASSNAME(r.caller(), &hwnd, name, &size, &copied);
         r.equal(copied, 4, "copied");
         r.check(std::memcmp(name, "Edit\0##", 7) == 0 && name[1023] == '#', "the name, a NUL, the field");
         r.lines({pre("GetClassName"),
                  line("GetClassName      (Name/hWnd/Size)", {"Edit", hex(hwnd), dec(4), "", "Edit"})});
         r.keepsNothing();
       }},
      {"GetClassName of a destroyed window shows the size",
       [](Run& r) {
         HWND gone = CreateWindowA(testClass(), "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
         DestroyWindow(gone);
         const std::int32_t hwnd = itemOf(gone), size = 64;
         char name[64] = {};
         std::int32_t copied = -1;
         QX_GETCLASSNAME(r.caller(), &hwnd, name, &size, &copied);
         r.equal(copied, 0, "copied");
         const std::int32_t code = windowsErrorOf([&] {
           char q[64];
           GetClassNameA(gone, q, sizeof q);
         });
         const std::string label = ">GetClassName     (Name/hWnd/Size)";
         r.lines({pre("GetClassName"), line(label, {std::string(qv::untilNul(name, 20)), hex(hwnd), dec(64)}),
                  errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"GetClassLong and SetClassLong write only their pre-call lines",
       [](Run& r) {
         TestWindow w;
         const std::int32_t hwnd = w.item(), style = GCL_STYLE, bad = 9999, cursor = GCL_HCURSOR;
         // Writing back the cursor that the class already has exercises SetClassLong without
         // changing the class, which other windows share. It also fixes the expected previous
         // value.
         const std::int32_t same = static_cast<std::int32_t>(GetClassLongA(w.handle(), GCL_HCURSOR));
         std::int32_t value = 0, none = -1, previous = 0, noPrevious = -1;
         QX_GETCLASSLONG(r.caller(), &hwnd, &style, &value);
         QX_GETCLASSLONG(r.caller(), &hwnd, &bad, &none);
         QX_SETCLASSLONG(r.caller(), &hwnd, &cursor, &same, &previous);
         QX_SETCLASSLONG(r.caller(), &hwnd, &bad, &same, &noPrevious);
         r.equal(value, static_cast<std::int32_t>(GetClassLongA(w.handle(), GCL_STYLE)), "style");
         r.equal(none, 0, "bad index");
         r.equal(previous, same, "previous cursor");
         r.equal(noPrevious, 0, "bad index");
         // Two of the four calls use the index 9999 and return 0, yet they leave neither a failure
         // line nor an error line, and no code is kept.
         r.lines({pre("GetClassLong"), pre("GetClassLong"), pre("SetClassLong"), pre("SetClassLong")});
         r.keepsNothing();
       }},
      {"UnregisterClass shows the class cut to 15; an unknown class fails",
       [](Run& r) {
         WNDCLASSA own{};
         own.lpfnWndProc = DefWindowProcA;
         own.hInstance = GetModuleHandleA(nullptr);
         own.lpszClassName = "QvUiClassToUnregister";
         RegisterClassA(&own);
         char className[1024] = "QvUiClassToUnregister";
         const std::int32_t instance = itemOf(own.hInstance);
         std::int32_t result = 0, again = -1;
         // No window of this class was created, which matters because UnregisterClass fails while
         // one exists. The first call removes the class, so the second, with the same arguments,
         // is the failing one.
         QX_UNREGISTERCLASS(r.caller(), className, &instance, &result);
         QX_UNREGISTERCLASS(r.caller(), className, &instance, &again);
         r.check(result != 0 && again == 0, "unregistered once");
         // The direct call comes after both wrapper calls. Made earlier, it would itself remove
         // the class, and its code would not be the one of an unknown class.
         const std::int32_t code =
             windowsErrorOf([] { UnregisterClassA("QvUiClassToUnregister", GetModuleHandleA(nullptr)); });
         const std::string label = "UnregisterClass      (hInst/Class)";
         r.lines({pre("UnregisterClass"), line(label, {hex(instance), "QvUiClassToUnre"}),
                  pre("UnregisterClass"), line(failed(label), {hex(instance), "QvUiClassToUnre"}),
                  errorLine(failed(label), code)});
         r.keepsWhileTracing(code);
       }},
  };
}
QV_WRAPPER_CASE_TABLE(WindowClass, classCases)

std::vector<Case> procedureCases() {
  return {
      {"DefFrameProc writes only its pre-call line",
       [](Run& r) {
         // A point in the window as lParam and 0 as wParam: changed places, they would ask about the
         // screen's corner, outside the window.
         TestWindow frame(WS_CHILD, 20, 20, 50, 50, stage(), 1, nullptr, "Frame title");
         MdiClient mdi;
         // WM_NCHITTEST expects a screen position in lParam and answers with the part of the
         // window at that position, so the result depends on each argument reaching its place.
         const std::int32_t hwnd = frame.item(), client = itemOf(mdi.client), message = WM_NCHITTEST,
                            none = 0, point = clientMiddle(frame.handle());
         std::int32_t result = -1;
         QX_DEFFRAMEPROC(r.caller(), &hwnd, &client, &message, &none, &point, &result);
         r.equal(result, HTCLIENT, "the point in the client area");
         r.lines({pre("DefFrameProc")});
         r.keepsNothing();
       }},
      {"DefWindowProc writes no line",
       [](Run& r) {
         TestWindow w(WS_CHILD, 20, 20, 5, 5, stage(), 1, nullptr, "Four");
         const std::int32_t hwnd = w.item(), message = WM_NCHITTEST, none = 0,
                            point = clientMiddle(w.handle());
         std::int32_t result = -1;
         QX_DEFWINDOWPROC(r.caller(), &hwnd, &message, &none, &point, &result);
         r.equal(result, HTCLIENT, "the point in the client area");
         // The empty list is the point of this case: unlike DefFrameProc, this wrapper leaves not
         // even a pre-call line.
         r.lines({});
         r.keepsNothing();
       }},
  };
}
QV_WRAPPER_CASE_TABLE(WindowProcedure, procedureCases)

// DefWindowProc as the first entry of a run still registers the wrapper program.
QV_CHILD_CASE(default_procedure_first) {
  TestWindow w;
  const std::int32_t hwnd = w.item(), message = WM_NULL, zero = 0;
  std::int32_t result = -1;
  // The child process makes this its first wrapper call, so the flag tested below can't have been
  // set by another one. WM_NULL asks the default procedure to do nothing.
  QX_DEFWINDOWPROC(&caseCaller(), &hwnd, &message, &zero, &zero, &result);
  return qv::winapi::wrapperState().own.REGISTRATION_FLAG == 'N' ? 0 : 1;
}

TEST(WindowProcedure, DefWindowProcFirstRegistersTheWrapperWithoutALine) {
  const qv::test::TracedRun traced = qv::test::runTraced("default_procedure_first");
  EXPECT_EQ(traced.result.exitCode, 0u);
  // Routine names are compared with their padding to eight characters. An empty trace passes this
  // loop as well; that the wrapper did register is shown by the child's exit code.
  for (const auto& l : traced.lines) EXPECT_NE(l.routine, "QV_API  ") << l.raw;
}

}  // namespace
