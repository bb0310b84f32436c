// The dialog, menu and common-control wrappers that only the runtime's programs call: dialogs
// from templates, buttons, controls, base units, directory lists, menu items, the menus of windows,
// common-control initialisation and property sheets.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/entries.h"
#include "tests/runtime/winapi/ui/test_windows.h"
#include "tests/support/child_process.h"
#include "tests/support/wrapper_cases.h"

namespace {

using namespace qv::test::cases;

// Each case calls wrappers that take templates, structures and callbacks, the callbacks as
// function addresses stored in integer items, and then compares results and trace lines. Modal
// dialogs and sheets run their own message loops, so the callbacks here close them without a user;
// otherwise the wrapper would not return. This variable carries the lParam from the dialog
// procedure back to the case that checks it. Where a failure code is needed, the Windows call is
// mostly repeated directly to learn it, before the objects it needs are destroyed.
LPARAM initParameter = 0;

// The panel procedure's part that matters here: it notes WM_INITDIALOG's lParam.
INT_PTR CALLBACK notingProcedure(HWND, UINT m, WPARAM, LPARAM lp) {
  // FALSE leaves the other messages to the dialog manager, and TRUE after WM_INITDIALOG lets it
  // set the default focus.
  if (m != WM_INITDIALOG) return FALSE;
  initParameter = lp;
  return TRUE;
}

// A modal dialog that ends at once with the value its initialisation item holds.
INT_PTR CALLBACK endingProcedure(HWND dialog, UINT m, WPARAM, LPARAM lp) {
  if (m != WM_INITDIALOG) return FALSE;
  // lParam is the address of the caller's item and not its value, so the number is read through
  // it. The item must live until the dialog has ended, which holds because the call that shows a
  // modal dialog does not return earlier.
  EndDialog(dialog, *reinterpret_cast<const std::int32_t*>(lp));
  return TRUE;
}

// A property-sheet page that presses the sheet's Cancel button as soon as it is set up.
INT_PTR CALLBACK cancellingPage(HWND page, UINT m, WPARAM, LPARAM) {
  // The message is posted, not sent, so the sheet handles it only after the page is set up and its
  // loop runs. The parent of a page is the sheet, which owns the Cancel button.
  if (m == WM_INITDIALOG) PostMessageA(GetParent(page), PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  return m == WM_INITDIALOG;
}

// The sheet is made without WS_VISIBLE: Wine waits for every visible top-level window it unmaps.
int CALLBACK hiddenSheet(HWND, UINT message, LPARAM lp) {
  // lParam points to the sheet's dialog template only with PSCB_PRECREATE, before the window
  // exists; with other messages it must not be used as one.
  if (message == PSCB_PRECREATE) reinterpret_cast<DLGTEMPLATE*>(lp)->style &= ~WS_VISIBLE;
  return 0;
}

// Holds a sheet with one page in a form that the wrapper can take. The header points to the page
// and the page into the bytes of the template, so the object must stay where it was made: a copy
// would still point into the old one. Cases change flags or the parent after construction and
// before the call.
struct Sheet {
  Sheet() {
    // The template is built before its address is taken below, and its size must not change
    // afterwards, since that could move the bytes.
    pageTemplate = dialogTemplate(WS_CHILD | DS_CONTROL, 0, 0, L"Page");
    page.dwSize = sizeof page;
    // This flag makes Windows read pResource as a template in memory instead of looking for a
    // dialog resource.
    page.dwFlags = PSP_DLGINDIRECT;
    page.pResource = reinterpret_cast<LPCDLGTEMPLATEA>(pageTemplate.data());
    page.pfnDlgProc = cancellingPage;
    header.dwSize = sizeof header;
    // The first flag says that ppsp points to page structures and not to page handles; without the
    // second, the callback that hides the sheet would not be called.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK;
    header.pfnCallback = hiddenSheet;
    header.hwndParent = stage();
    header.pszCaption = "Sheet";
    header.nPages = 1;
    header.ppsp = &page;
  }
  std::vector<unsigned char> pageTemplate;
  PROPSHEETPAGEA page{};
  PROPSHEETHEADERA header{};
};

std::vector<Case> dialogCases() {
  return {
      {"CreateDialogIndirectParam passes the address of the caller's initialisation item",
       [](Run& r) {
         const std::vector<unsigned char> record = dialogTemplate(WS_CHILD | DS_CONTROL, 10, 20, L"Panel");
         const std::int32_t instance = itemOf(GetModuleHandleA(nullptr)), parent = itemOf(stage()),
                            procedure = itemOf(&notingProcedure);
         std::int32_t init = 0, dialog = 0;
         // The wrapper gets the address of init like that of any other item and hands this same
         // address on as the dialog's lParam, which the procedure notes for the check below.
         QX_CREATEDIALOGINDIRECTPARAM(r.caller(), &instance, record.data(), &parent, &procedure, &init,
                                      &dialog);
         r.check(dialog != 0 && initParameter == reinterpret_cast<LPARAM>(&init),
                 "WM_INITDIALOG had the item's address");
         DestroyWindow(reinterpret_cast<HWND>(dialog));
         // Two lines follow the pre-call line: the first shows the parent and the style and
         // position from the template, the second the window that was made.
         r.lines({pre("CreateDialogIndirectParam"),
                  line("CreateDlgIndirectParam (hP/St/x/y)",
                       {"", hex(parent), hex(WS_CHILD | DS_CONTROL), dec(10), dec(20)}),
                  line("CreateDialogIndirectParam   (hWnd)", {hex(dialog)})});
         r.keepsNothing();
       }},
      {"CreateDialogIndirectParam of a class that does not exist fails",
       [](Run& r) {
         const std::vector<unsigned char> record = dialogTemplate(WS_CHILD, 1, 2, L"Panel", L"NoSuchClassX");
         const std::int32_t instance = itemOf(GetModuleHandleA(nullptr)), parent = itemOf(stage()),
                            procedure = itemOf(&notingProcedure);
         // The dialog item starts at -1, so the 0 checked below is the wrapper's own answer.
         std::int32_t init = 0, dialog = -1;
         QX_CREATEDIALOGINDIRECTPARAM(r.caller(), &instance, record.data(), &parent, &procedure, &init,
                                      &dialog);
         r.equal(dialog, 0, "result");
         const std::int32_t code = windowsErrorOf([&] {
           CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(record.data()), stage(),
                                      notingProcedure, 0);
         });
         const std::string label = ">CreateDialogIndirectParam  (hWnd)";
         // The line with the template's values appears although the call fails; only the result
         // line takes the '>' label, and the error line repeats that label.
         r.lines(
             {pre("CreateDialogIndirectParam"),
              line("CreateDlgIndirectParam (hP/St/x/y)", {"", hex(parent), hex(WS_CHILD), dec(1), dec(2)}),
              line(label, {hex(0)}), errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"DialogBoxIndirectParam returns the value the dialog was ended with",
       [](Run& r) {
         const std::vector<unsigned char> record =
             dialogTemplate(WS_POPUP | WS_CAPTION, 3, 4, L"Modal", L"#32770");
         const std::int32_t instance = itemOf(GetModuleHandleA(nullptr)), parent = itemOf(stage()),
                            procedure = itemOf(&endingProcedure);
         // The 42 travels through the whole chain: the address of init becomes lParam,
         // endingProcedure reads 42 there, EndDialog takes it and the wrapper stores it in ended.
         std::int32_t init = 42, ended = 0;
         QX_DIALOGBOXINDIRECTPARAM(r.caller(), &instance, record.data(), &parent, &procedure, &init, &ended);
         r.equal(ended, 42, "the value of EndDialog");
         // Value 1: the template's bytes after the menu word, up to the first zero: the class's "#".
         r.lines({pre("DialogBoxIndirectParam"),
                  line("DialogBoxIndirectParam (hP/St/x/y)",
                       {"#", hex(parent), hex(WS_POPUP | WS_CAPTION), dec(3), dec(4)}),
                  line("DialogBoxIndirectParam      (hDlg)", {hex(42)})});
         r.keepsNothing();
       }},
      {"DialogBoxIndirectParam ended with 0 is traced as a failure",
       [](Run& r) {
         const std::vector<unsigned char> record = dialogTemplate(WS_POPUP | WS_CAPTION, 3, 4, L"Modal");
         const std::int32_t instance = itemOf(GetModuleHandleA(nullptr)), parent = itemOf(stage()),
                            procedure = itemOf(&endingProcedure);
         // Windows also returns 0 when the parent window is invalid, so the wrapper cannot tell an
         // answer of 0 from a failure. The trace therefore takes the failure form although the
         // dialog ran.
         std::int32_t init = 0, ended = -1;
         QX_DIALOGBOXINDIRECTPARAM(r.caller(), &instance, record.data(), &parent, &procedure, &init, &ended);
         r.equal(ended, 0, "the value of EndDialog");
         const std::int32_t code = windowsErrorOf([&] {
           // The repeated call passes the address of init too, because endingProcedure reads
           // through it.
           DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(record.data()), stage(),
                                   endingProcedure, reinterpret_cast<LPARAM>(&init));
         });
         const std::string label = ">DialogBoxIndirectParam     (hDlg)";
         r.lines({pre("DialogBoxIndirectParam"),
                  line("DialogBoxIndirectParam (hP/St/x/y)",
                       {"", hex(parent), hex(WS_POPUP | WS_CAPTION), dec(3), dec(4)}),
                  line(label, {hex(0)}), errorLine(label, code)});
         r.keepsWhileTracing(code);
       }},
      {"CheckDlgButton, CheckRadioButton and IsDlgButtonChecked",
       [](Run& r) {
         TestDialog d;
         // The range runs on over the edit (104), so that first, last and checked are values of their own.
         const std::int32_t dialog = d.item(), box = 101, state = BST_CHECKED;
         const std::int32_t first = 102, last = 104, on = 103;
         std::int32_t checked = 0, radio = 0, answer = 0;
         QX_CHECKDLGBUTTON(r.caller(), &dialog, &box, &state, &checked);
         // Windows checks the button 103 and clears the others of the range from 102 to 104, which
         // is why the case looks at 102 as well.
         QX_CHECKRADIOBUTTON(r.caller(), &dialog, &first, &last, &on, &radio);
         QX_ISDLGBUTTONCHECKED(r.caller(), &dialog, &box, &answer);
         r.check(checked && radio && answer == BST_CHECKED && IsDlgButtonChecked(d.handle(), 103) &&
                     !IsDlgButtonChecked(d.handle(), 102),
                 "checked");
         // The third wrapper adds just its pre-call line and shows no answer; the two others add
         // their values.
         r.lines({pre("CheckDlgButton"),
                  line("CheckDlgButton        (hWnd/State)", {hex(dialog), hex(BST_CHECKED)}),
                  pre("CheckRadioButton"),
                  line("CheckRadioButton (hWnd/1st/nth/ID)", {hex(dialog), dec(102), dec(104), dec(103)}),
                  pre("IsDlgButtonChecked")});
         r.keepsNothing();
       }},
      {"CheckRadioButton of no dialog fails without values",
       [](Run& r) {
         const std::int32_t dialog = kNoHandle, first = 102, last = 104, on = 103;
         std::int32_t radio = -1;
         QX_CHECKRADIOBUTTON(r.caller(), &dialog, &first, &last, &on, &radio);
         const std::int32_t code =
             windowsErrorOf([] { CheckRadioButton(reinterpret_cast<HWND>(kNoHandle), 102, 104, 103); });
         r.equal(radio, 0, "result");
         // No line with values comes between the pre-call line and the error line, unlike in the
         // failures of GetDlgItem.
         r.lines({pre("CheckRadioButton"), errorLine(">CheckRadioButton", code)});
         r.keepsWhileTracing(code);
       }},
      {"GetDlgItem and GetDlgCtrlID find a control and its identifier",
       [](Run& r) {
         TestDialog d;
         const std::int32_t dialog = d.item(), id = 104;
         std::int32_t control = 0, identifier = 0;
         QX_GETDLGITEM(r.caller(), &dialog, &id, &control);
         // The handle that the first wrapper found is the input of the second, so getting 104 back
         // checks both.
         QX_GETDLGCTRLID(r.caller(), &control, &identifier);
         r.check(control == itemOf(d.control(104)) && identifier == 104, "the edit");
         r.lines({pre("GetDlgItem"),
                  line("GetDlgItem      (hWnd/ID/hWndCtrl)", {hex(dialog), dec(104), hex(control)}),
                  pre("GetDlgCtrlID"), line("GetDlgCtrlID             (hWnd/ID)", {hex(control), dec(104)})});
         r.keepsNothing();
       }},
      {"GetDlgItem of a missing control and GetDlgCtrlID of a top-level window fail with their values",
       [](Run& r) {
         TestDialog d;
         // A top-level window has no control identifier, so asking for one gives 0, which the
         // wrapper treats as a failure.
         const TestWindow top(WS_POPUP, 0, 0, 5, 5, nullptr);
         const std::int32_t dialog = d.item(), id = 999, window = top.item();
         std::int32_t control = -1, identifier = -1;
         QX_GETDLGITEM(r.caller(), &dialog, &id, &control);
         // Each code is fetched right after the wrapper it belongs to, with the same arguments.
         const std::int32_t itemCode = windowsErrorOf([&] { GetDlgItem(d.handle(), 999); });
         QX_GETDLGCTRLID(r.caller(), &window, &identifier);
         const std::int32_t idCode = windowsErrorOf([&] { GetDlgCtrlID(top.handle()); });
         r.check(control == 0 && identifier == 0, "none");
         const std::string itemLabel = ">GetDlgItem     (hWnd/ID/hWndCtrl)",
                           idLabel = ">GetDlgCtrlID            (hWnd/ID)";
         r.lines({pre("GetDlgItem"), line(itemLabel, {hex(dialog), dec(999), hex(0)}),
                  errorLine(itemLabel, itemCode), pre("GetDlgCtrlID"), line(idLabel, {hex(window), dec(0)}),
                  errorLine(idLabel, idCode)});
         // Two failures happened here, and the later one has replaced the kept code of the first.
         r.keepsWhileTracing(idCode);
       }},
      {"GetDialogBaseUnits fills its 4-byte record",
       [](Run& r) {
         // The record is two 16-bit numbers without padding, the low half of the Windows result
         // first. Both start at -1, which shows a half that was not filled.
         struct {
           std::int16_t x, y;
         } units{-1, -1};
         QX_GETDIALOGBASEUNITS(r.caller(), &units);
         const LONG expected = GetDialogBaseUnits();
         r.check(units.x == LOWORD(expected) && units.y == HIWORD(expected), "horizontal, then vertical");
         r.lines({pre("GetDialogBaseUnits"),
                  line("GetDialogBaseUnits           (x/y)", {dec(units.x), dec(units.y)})});
         r.keepsNothing();
       }},
      {"DlgDirListComboBox writes its line before the call and shows the path cut to 15",
       [](Run& r) {
         TestDialog d;
         const std::int32_t dialog = d.item(), combo = 105, none = 0, attributes = DDL_DIRECTORY;
         // Windows may change the path text during this call, so it needs a writable array and not
         // a literal.
         char path[32767] = "*.nosuchextension";
         std::int32_t result = -1;
         QX_DLGDIRLISTCOMBOBOX(r.caller(), &dialog, path, &combo, &none, &attributes, &result);
         // The pattern is meant to match no file; the entries come from DDL_DIRECTORY, which adds
         // the subdirectories whatever the pattern.
         r.check(SendMessageA(d.control(105), CB_GETCOUNT, 0, 0) > 0, "the directories listed");
         std::vector<Line> expected = {
             pre("DlgDirListComboBox"),
             line("DlgDirListComboBox (Hwnd/P/CB/S/F)",
                  {hex(dialog), "*.nosuchextensi", dec(105), dec(0), hex(DDL_DIRECTORY)})};
         if (result == 0) expected.push_back(errorLine(">DlgDirListComboBox", 0));
         r.lines(expected);
         r.check(result != 0, "listed");
         r.keepsNothing();
       }},
  };
}
QV_WRAPPER_CASE_TABLE(Dialog, dialogCases)

std::vector<Case> menuCases() {
  return {
      {"EnableMenuItem returns the previous state; a missing item is -1",
       [](Run& r) {
         const HMENU popup = CreatePopupMenu();
         AppendMenuA(popup, MF_STRING, 5, "&Copy");
         // MF_BYCOMMAND makes 5 and 99 identifiers and not positions, and no item was given 99.
         const std::int32_t menu = itemOf(popup), item = 5, missing = 99, flags = MF_BYCOMMAND | MF_GRAYED;
         std::int32_t was = -1, none = 0;
         QX_ENABLEMENUITEM(r.caller(), &menu, &item, &flags, &was);
         QX_ENABLEMENUITEM(r.caller(), &menu, &missing, &flags, &none);
         // The repeated call needs the menu to exist still. After DestroyMenu it would report a
         // bad handle instead of a missing item.
         const std::int32_t code =
             windowsErrorOf([&] { EnableMenuItem(popup, 99, MF_BYCOMMAND | MF_GRAYED); });
         DestroyMenu(popup);
         // MF_ENABLED is 0, so a result of 0 is a success here and -1 alone marks the failure.
         r.check(was == MF_ENABLED && none == -1, "enabled before; no such item");
         r.lines({pre("EnableMenuItem"), line("EnableMenuItem"), pre("EnableMenuItem"),
                  errorLine(">EnableMenuItem", code)});
         r.keepsWhileTracing(code);
       }},
      {"GetMenu of a window with a menu bar, and of one without",
       [](Run& r) {
         const TestWindow with(WS_POPUP | WS_CAPTION, 0, 0, 50, 50, nullptr),
             without(WS_POPUP, 0, 0, 50, 50, nullptr);
         const HMENU bar = CreateMenu();
         // Windows destroys an attached menu together with its window, so the case has no
         // DestroyMenu for the bar.
         SetMenu(with.handle(), bar);
         const std::int32_t first = with.item(), second = without.item();
         std::int32_t found = 0, none = -1;
         QX_GETMENU(r.caller(), &first, &found);
         QX_GETMENU(r.caller(), &second, &none);
         const std::int32_t code = windowsErrorOf([&] { GetMenu(without.handle()); });
         // A window without a menu is an ordinary answer of 0 in Windows, but the wrapper writes
         // it as a failure with an error line.
         r.check(found == itemOf(bar) && none == 0, "the bar, then none");
         const std::string failure = ">GetMenu                    (hWnd)";
         r.lines({pre("GetMenu"), line("GetMenu               (hWnd/hMenu)", {hex(first), hex(found)}),
                  pre("GetMenu"), line(failure, {hex(second)}), errorLine(failure, code)});
         r.keepsWhileTracing(code);
       }},
      {"GetSystemMenu gives the window menu; with the revert flag it gives 0",
       [](Run& r) {
         const TestWindow w(WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 50, 50, nullptr);
         // With 0 Windows gives a copy of the window menu that may be changed; with 1 it puts the
         // standard menu back and returns no handle.
         const std::int32_t hwnd = w.item(), keep = 0, revert = 1;
         std::int32_t menu = 0, reverted = -1;
         QX_GETSYSTEMMENU(r.caller(), &hwnd, &keep, &menu);
         QX_GETSYSTEMMENU(r.caller(), &hwnd, &revert, &reverted);
         // The same revert call gives 0 again, so it shows which error code goes with that answer.
         const std::int32_t code = windowsErrorOf([&] { GetSystemMenu(w.handle(), TRUE); });
         r.check(menu != 0 && reverted == 0, "the menu, then 0");
         const std::string failure = ">GetSystemMenu             (hMenu)";
         r.lines({pre("GetSystemMenu"), line("GetSystemMenu         (hWnd/hMenu)", {hex(hwnd), hex(menu)}),
                  pre("GetSystemMenu"), line(failure, {hex(hwnd)}), errorLine(failure, code)});
         r.keepsWhileTracing(code);
       }},
  };
}
QV_WRAPPER_CASE_TABLE(WindowMenu, menuCases)

std::vector<Case> controlCases() {
  return {
      {"InitCommonControls and InitCommonControlsEx write only their pre-call lines",
       [](Run& r) {
         // The first member is the size of the structure, by which Windows checks the record; the
         // 0 in the second one makes it refuse.
         const INITCOMMONCONTROLSEX good{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES},
             bad{0, ICC_WIN95_CLASSES};
         std::int32_t loaded = 0, refused = -1;
         QX_INITCOMMONCONTROLS(r.caller());
         QX_INITCOMMONCONTROLSEX(r.caller(), &good, &loaded);
         QX_INITCOMMONCONTROLSEX(r.caller(), &bad, &refused);
         r.check(loaded != 0 && refused == 0, "loaded, then refused");
         // The refused call looks like the accepted one in the trace: it has no error line, and no
         // code is kept.
         r.lines({pre("InitCommonControls"), pre("InitCommonControlsEx"), pre("InitCommonControlsEx")});
         r.keepsNothing();
       }},
      {"A modeless property sheet returns its window",
       [](Run& r) {
         Sheet s;
         // This flag makes the call return the window at once instead of running a loop until the
         // sheet closes.
         s.header.dwFlags |= PSH_MODELESS;
         std::int32_t sheet = 0;
         QX_PROPERTYSHEET(r.caller(), &s.header, &sheet);
         // A property sheet reports a failure with -1 and not with 0, so both are ruled out before
         // the number is used as a window.
         r.check(sheet != 0 && sheet != -1 && IsWindow(reinterpret_cast<HWND>(sheet)), "a sheet window");
         // A modeless sheet stays until its caller destroys it.
         DestroyWindow(reinterpret_cast<HWND>(sheet));
         r.lines({pre("PropertySheet"), line("PropertySheet             (hWndPS)", {hex(sheet)})});
         r.keepsNothing();
       }},
      {"A modal property sheet that was cancelled returns 0, which is no failure",
       [](Run& r) {
         Sheet s;
         std::int32_t closed = -1;
         // The call comes back because cancellingPage posts a press of Cancel, which the sheet's
         // own loop handles.
         QX_PROPERTYSHEET(r.caller(), &s.header, &closed);
         pumpMessages();
         r.equal(closed, 0, "cancelled");
         // The 0 of a cancelled sheet appears under the ordinary label without '>', since only -1
         // counts as a failure here.
         r.lines({pre("PropertySheet"), line("PropertySheet             (hWndPS)", {hex(0)})});
         r.keepsNothing();
       }},
      {"A property sheet with no parent window fails and keeps its error even untraced",
       [](Run& r) {
         Sheet s;
         s.header.dwFlags |= PSH_MODELESS;
         // The constructor set a valid parent; only this field is replaced, so the parent is what
         // makes the call fail.
         s.header.hwndParent = reinterpret_cast<HWND>(kNoHandle);
         std::int32_t sheet = 0;
         QX_PROPERTYSHEET(r.caller(), &s.header, &sheet);
         r.equal(sheet, -1, "result");
         r.lines({pre("PropertySheet"), errorLine(">PropertySheet", ERROR_INVALID_WINDOW_HANDLE)});
         // This failure stays kept with tracing on or off, unlike those above that end with
         // keepsWhileTracing.
         r.keepsAlways(ERROR_INVALID_WINDOW_HANDLE);
       }},
  };
}
QV_WRAPPER_CASE_TABLE(CommonControls, controlCases)

}  // namespace
