// The dialog and menu wrappers that the DLL exports, called through it as applications call them:
// control texts, menu bars and pop-up menus, the menus of windows and the pop-up menu's loop.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "runtime/entries.h"
#include "tests/runtime/winapi/ui/test_windows.h"
#include "tests/support/child_process.h"
#include "tests/support/wrapper_cases.h"

namespace {

using namespace qv::test::cases;

// Each case is a title and a function that makes its own dialog, window or menu, calls the
// wrappers through the Run it is given and checks the results. It then lists the expected trace
// lines in the order of the calls: a pre-call line, the values and, after a failure, an error
// line. The code of a failure is not written down as a number; windowsErrorOf repeats the same
// Windows call directly to learn it. A case ends by saying whether an error stays kept: none after
// successes, and the code only while tracing after a failure.
constexpr int kEdit = 104;

// A hidden top-level window that can carry a menu bar.
TestWindow menuWindow() {
  // The window is hidden because WS_VISIBLE is absent. It must not become a WS_CHILD window
  // either, since SetMenu fails on a child.
  return TestWindow(WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 200, 100, nullptr);
}

// Ends the menu loop that TrackPopupMenuEx runs, a moment after it began.
VOID CALLBACK endMenu(HWND w, UINT, UINT_PTR id, DWORD) {
  // The timer would come again after each interval, so it is stopped before the menu is ended.
  // EndMenu acts on the menu of the calling thread, which fits because the menu's own loop
  // dispatches this callback.
  KillTimer(w, id);
  EndMenu();
}

// The text areas are filled with '#' first, so a check can tell the bytes a wrapper wrote from
// those it left. The control kEdit holds "Seven!!" until a case changes it.
std::vector<Case> textCases() {
  return {
      {"GetDlgItemText copies the text and a NUL and leaves the rest of the field",
       [](Run& r) {
         TestDialog d;
         const std::int32_t dialog = d.item(), id = kEdit, size = 1024;
         static char text[32767];
         std::memset(text, '#', sizeof text);
         std::int32_t copied = 0;
         QX_GETDLGITEMTEXT(r.caller(), &dialog, &id, text, &size, &copied);
         // Nine bytes are compared: seven letters, the NUL and the first '#' behind them, which
         // shows that the wrapper does not clear the rest of the area.
         r.check(copied == 7 && std::memcmp(text, "Seven!!\0#", 9) == 0, "the text, a NUL, the field");
         r.lines({pre("GetDlgItemText"),
                  line("GetDlgItemText      (Text/ID/Size)", {"Seven!!", dec(kEdit), dec(7)})});
         r.keepsNothing();
       }},
      {"GetDlgItemText with a size of 5 copies four characters",
       [](Run& r) {
         TestDialog d;
         // The size counts the NUL as well, so 5 leaves room for "Seve" and its NUL. The result is
         // 4, without the NUL, and the sixth byte stays '#'.
         const std::int32_t dialog = d.item(), id = kEdit, size = 5;
         char text[16];
         std::memset(text, '#', sizeof text);
         std::int32_t copied = 0;
         QX_GETDLGITEMTEXT(r.caller(), &dialog, &id, text, &size, &copied);
         r.check(copied == 4 && std::memcmp(text, "Seve\0#", 6) == 0, "four characters and a NUL");
         r.lines({pre("GetDlgItemText"),
                  line("GetDlgItemText      (Text/ID/Size)", {"Seve", dec(kEdit), dec(4)})});
         r.keepsNothing();
       }},
      {"GetDlgItemText of an empty control counts as a failure in the trace",
       [](Run& r) {
         TestDialog d;
         // Windows returns 0 for an empty text just as for a failed call. The wrapper goes by that
         // 0, so this case expects the failure label and an error line although the text was read
         // correctly.
         SetWindowTextA(d.control(kEdit), "");
         const std::int32_t dialog = d.item(), id = kEdit, size = 1024;
         char text[1024];
         std::memset(text, '#', sizeof text);
         std::int32_t copied = -1;
         QX_GETDLGITEMTEXT(r.caller(), &dialog, &id, text, &size, &copied);
         r.check(copied == 0 && text[0] == '\0' && text[1] == '#', "an empty text");
         // The repeated call reads the same emptied control, so it gives whatever code Windows
         // leaves for an empty text, and the case assumes no particular number.
         const std::int32_t code = windowsErrorOf([&] {
           char q[8];
           GetDlgItemTextA(d.handle(), kEdit, q, sizeof q);
         });
         const std::string label = ">GetDlgItemText          (ID/Size)";
         r.lines({pre("GetDlgItemText"), line(label, {"", dec(kEdit), dec(0)}), errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"SetDlgItemText and GetDlgItemText show a long text's first 20 characters",
       [](Run& r) {
         TestDialog d;
         const std::int32_t dialog = d.item(), id = kEdit, size = 64;
         // The text is 29 characters long. All of them reach the control and come back, while the
         // trace shows the first 20, "Thirty characters of".
         char text[32767] = "Thirty characters of text....";
         char back[64] = {};
         std::int32_t set = 0, copied = 0;
         QX_SETDLGITEMTEXT(r.caller(), &dialog, &id, text, &set);
         QX_GETDLGITEMTEXT(r.caller(), &dialog, &id, back, &size, &copied);
         r.check(set != 0 && copied == 29 && std::strcmp(back, text) == 0, "set and read back");
         r.lines(
             {pre("SetDlgItemText"),
              line("SetDlgItemText      (Text/ID/hWnd)", {"Thirty characters of", dec(kEdit), hex(dialog)}),
              pre("GetDlgItemText"),
              line("GetDlgItemText      (Text/ID/Size)", {"Thirty characters of", dec(kEdit), dec(29)})});
         r.keepsNothing();
       }},
      {"SetDlgItemText of a control the dialog lacks fails",
       [](Run& r) {
         TestDialog d;
         // The dialog has no control 999, so there is nothing to receive the text.
         const std::int32_t dialog = d.item(), id = 999;
         std::int32_t set = -1;
         QX_SETDLGITEMTEXT(r.caller(), &dialog, &id, "abc\0", &set);
         r.equal(set, 0, "result");
         const std::int32_t code = windowsErrorOf([&] { SetDlgItemTextA(d.handle(), 999, "abc"); });
         const std::string label = ">SetDlgItemText     (Text/ID/hWnd)";
         r.lines(
             {pre("SetDlgItemText"), line(label, {"abc", dec(999), hex(dialog)}), errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
  };
}
QV_WRAPPER_CASE_TABLE(DialogTextExports, textCases)

std::vector<Case> menuCases() {
  return {
      {"CreateMenu, AppendMenu and DestroyMenu",
       [](Run& r) {
         std::int32_t menu = 0, appended = 0, destroyed = 0;
         QX_CREATEMENU(r.caller(), &menu);
         const std::int32_t flags = MF_STRING, id = 10001;
         QX_APPENDMENU(r.caller(), &menu, &flags, &id, "&Save\0", &appended);
         char text[32] = {};
         // The item is looked up by its command number 10001, so this one check covers both the
         // number and the text that the wrapper passed on.
         GetMenuStringA(reinterpret_cast<HMENU>(menu), 10001, text, sizeof text, MF_BYCOMMAND);
         r.check(menu != 0 && appended != 0 && std::strcmp(text, "&Save") == 0, "a menu with its item");
         QX_DESTROYMENU(r.caller(), &menu, &destroyed);
         // The old handle is asked about once more, since a result other than 0 alone would not
         // show that the menu is gone.
         r.check(destroyed != 0 && !IsMenu(reinterpret_cast<HMENU>(menu)), "destroyed");
         r.lines(
             {pre("CreateMenu"), line("CreateMenu                 (hMenu)", {hex(menu)}), pre("AppendMenu"),
              line("AppendMenu   (Text/hMenu/Flags/ID)", {"&Save", hex(menu), hex(MF_STRING), hex(10001)}),
              pre("DestroyMenu"), line("DestroyMenu                (hMenu)", {hex(menu), hex(destroyed)})});
         r.keepsNothing();
       }},
      {"AppendMenu to no menu shows its values, then the error",
       [](Run& r) {
         const std::int32_t menu = kNoHandle, flags = MF_STRING, id = 10042;
         // The result starts at -1, so the expected 0 must have been written by the wrapper and
         // cannot be left over.
         std::int32_t appended = -1;
         QX_APPENDMENU(r.caller(), &menu, &flags, &id, "&Open\0", &appended);
         r.equal(appended, 0, "result");
         const std::int32_t code = windowsErrorOf(
             [] { AppendMenuA(reinterpret_cast<HMENU>(kNoHandle), MF_STRING, 10042, "&Open"); });
         const std::string label = ">AppendMenu  (Text/hMenu/Flags/ID)";
         r.lines({pre("AppendMenu"), line(label, {"&Open", hex(menu), hex(MF_STRING), hex(10042)}),
                  errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"DestroyMenu of no menu shows the handle and the result",
       [](Run& r) {
         const std::int32_t menu = kNoHandle;
         std::int32_t destroyed = -1;
         QX_DESTROYMENU(r.caller(), &menu, &destroyed);
         r.equal(destroyed, 0, "result");
         const std::int32_t code = windowsErrorOf([] { DestroyMenu(reinterpret_cast<HMENU>(kNoHandle)); });
         const std::string label = ">DestroyMenu          (hMenu/Bool)";
         r.lines({pre("DestroyMenu"), line(label, {hex(menu), hex(0)}), errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"SetMenu attaches a menu bar, DrawMenuBar redraws it, menu 0 removes it",
       [](Run& r) {
         const TestWindow w = menuWindow();
         const HMENU bar = CreateMenu();
         AppendMenuA(bar, MF_STRING, 1, "&File");
         // A menu handle of 0 tells SetMenu to take the menu bar off the window.
         const std::int32_t hwnd = w.item(), menu = itemOf(bar), none = 0;
         std::int32_t attached = 0, drawn = 0, removed = 0;
         QX_SETMENU(r.caller(), &hwnd, &menu, &attached);
         QX_DRAWMENUBAR(r.caller(), &hwnd, &drawn);
         QX_SETMENU(r.caller(), &hwnd, &none, &removed);
         r.check(attached && drawn && removed && GetMenu(w.handle()) == nullptr, "attached, drawn, removed");
         // Windows destroys a menu together with its window only while it is attached. The bar was
         // taken off above, so it has to be destroyed here.
         DestroyMenu(bar);
         r.lines({pre("SetMenu"), line("SetMenu               (hwnd/hMenu)", {hex(hwnd), hex(menu)}),
                  pre("DrawMenuBar"), line("DrawMenuBar                 (hWnd)", {hex(hwnd)}), pre("SetMenu"),
                  line("SetMenu               (hwnd/hMenu)", {hex(hwnd), hex(0)})});
         r.keepsNothing();
       }},
      {"DrawMenuBar of no window fails",
       [](Run& r) {
         const std::int32_t hwnd = kNoHandle;
         std::int32_t drawn = -1;
         QX_DRAWMENUBAR(r.caller(), &hwnd, &drawn);
         r.equal(drawn, 0, "result");
         const std::int32_t code = windowsErrorOf([] { DrawMenuBar(reinterpret_cast<HWND>(kNoHandle)); });
         const std::string label = ">DrawMenuBar                (hWnd)";
         r.lines({pre("DrawMenuBar"), line(label, {hex(hwnd)}), errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"IsMenu of a handle that is no menu writes two lines and keeps nothing",
       [](Run& r) {
         // Each answer starts at the opposite of what is expected, 0 for the menu and -1 for the
         // false handle, so an answer that was not written would show.
         std::int32_t popup = 0, yes = 0, no = -1;
         QX_CREATEPOPUPMENU(r.caller(), &popup);
         const std::int32_t bad = kNoHandle;
         QX_ISMENU(r.caller(), &popup, &yes);
         QX_ISMENU(r.caller(), &bad, &no);
         DestroyMenu(reinterpret_cast<HMENU>(popup));
         r.check(popup != 0 && yes != 0 && no == 0, "answers");
         // The second answer is a "no", which gets a '>' line and a fixed text instead of a
         // Windows error code. It is an answer and not a failure, so nothing is kept.
         r.lines({pre("CreatePopupMenu"), line("CreatePopupMenu            (hMenu)", {hex(popup)}),
                  pre("IsMenu"), line("IsMenu                (hMenu/Bool)", {hex(popup), dec(yes)}),
                  pre("IsMenu"), line(">IsMenu               (hMenu/Bool)", {hex(bad), dec(0)}),
                  areaLine(">IsMenu", "Menu handle is invalid!")});
         r.keepsNothing();
       }},
      {"TrackPopupMenuEx runs the menu until it is ended",
       [](Run& r) {
         const HMENU popup = CreatePopupMenu();
         AppendMenuA(popup, MF_STRING, 5, "&Copy");
         const std::int32_t menu = itemOf(popup), flags = 0, x = 20, y = 30, owner = itemOf(stage());
         std::int32_t result = 0;
         // The timer has to be set before the call, because TrackPopupMenuEx returns only when the
         // menu ends. The loop of the menu dispatches the timer after 100 milliseconds; without it
         // the test would wait for somebody to close the menu.
         SetTimer(stage(), 1, 100, endMenu);
         QX_TRACKPOPUPMENUEX(r.caller(), &menu, &flags, &x, &y, &owner, nullptr, &result);
         // The pop-up menu is attached to no window, so nothing else would destroy it.
         DestroyMenu(popup);
         // With flags 0 the result says only whether the menu was shown, so it is not 0 although
         // no item was chosen. With TPM_RETURNCMD it would be the chosen item, and 0 for a menu
         // that was ended like this.
         r.check(result != 0, "shown and ended");
         r.lines({pre("TrackPopupMenuEx"), line("TrackPopupMenuEx  (hMnu/Flags/x/y)",
                                                {hex(menu), hex(0), dec(20), dec(30), dec(result)})});
         r.keepsNothing();
       }},
      {"TrackPopupMenuEx of no menu fails with its values",
       [](Run& r) {
         // The flags differ from the case before, so the flags field of the failure line is
         // checked with a value other than 0.
         const std::int32_t menu = kNoHandle, flags = TPM_RETURNCMD, x = 1, y = 2, owner = itemOf(stage());
         std::int32_t result = -1;
         QX_TRACKPOPUPMENUEX(r.caller(), &menu, &flags, &x, &y, &owner, nullptr, &result);
         r.equal(result, 0, "result");
         const std::int32_t code = windowsErrorOf([] {
           TrackPopupMenuEx(reinterpret_cast<HMENU>(kNoHandle), TPM_RETURNCMD, 1, 2, stage(), nullptr);
         });
         const std::string label = ">TrackPopupMenuEx  (hMnu/Flags/xy)";
         r.lines({pre("TrackPopupMenuEx"),
                  line(label, {hex(menu), hex(TPM_RETURNCMD), dec(1), dec(2), dec(0)}),
                  errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
  };
}
QV_WRAPPER_CASE_TABLE(MenuExports, menuCases)

}  // namespace
