// The notifications a property sheet sends its pages: the page flags of panel-1, the wizard
// buttons, the focus, the focused edit taken before OK and Apply, and the sheet kept on its page.
#include "runtime/panel/sheets/page_notifications.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <vector>

#include "tests/runtime/frames/appearance_support.h"
#include "tests/runtime/frames/frame_support.h"

namespace {

using qv::test::HandMadeWindow;
using qv::test::takeQueued;

// Constructed on the first call and shared by every later notify; registerOnce runs on each call,
// before the trace is handed to the routine under test.
qv::ProgramTrace& trace() {
  static qv::ProgramTrace t("QV_20P", "101", QV_BUILD_STAMP);
  t.registerOnce();
  return t;
}

// Shared by all recording windows. The Page constructor empties it, so a test sees just the
// commands that arrived after its latest Page was built.
std::vector<MSG>& sent() {
  static std::vector<MSG> s;
  return s;
}

// A window procedure sees messages that are sent to it; posted ones wait in the queue until
// dispatched. That is why the tests read WM_COMMAND from sent() but fetch WM_NEXTDLGCTL with
// takeQueued.
LRESULT CALLBACK recording(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_COMMAND) sent().push_back(MSG{w, m, wp, lp, 0, {}});
  return DefWindowProcA(w, m, wp, lp);
}

HWND recordingWindow() {
  // The static initializer registers the class once per process; a second RegisterClassA under the
  // same name would fail.
  static const ATOM atom = [] {
    WNDCLASSA c{};
    c.lpfnWndProc = recording;
    c.lpszClassName = "QvRecordingPage";
    return RegisterClassA(&c);
  }();
  (void)atom;
  return CreateWindowExA(0, "QvRecordingPage", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                         nullptr);
}

// Page `page` of a three-page sheet; the sheet and the page are real windows.
struct Page {
  // Members are initialized in this order, so both windows exist before the constructor body
  // writes their handles into the cell.
  HandMadeWindow w;
  HWND sheet = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  HWND page = recordingWindow();
  Page(int number, char kind)
      : w([] {
          qv::builder::PanelBuilder b(qv::PanelType::kPropertySheet, "PSHEET");
          b.title({"Sheet"}).size(100, 60);
          b.page({"One"});
          b.page({"Two"});
          b.page({"Three"});
          b.control(qv::ControlType::kEdit).at(5, 5, 40, 12).field(8).page(1);
          return b.build();
        }()) {
    // Makes the hand-made cell look like a page's cell: its owner is the sheet, where the tests
    // look for posted messages, and its own window is the page.
    w.cell.WC_WINDOW_KIND = qv::WindowKind::kSheetPage;
    w.cell.WC_PAGE_NUMBER = number;
    w.cell.WC_SHEET_KIND = kind;
    w.cell.WC_OWNER_HWND = HandMadeWindow::address(sheet);
    w.cell.WC_HWND = HandMadeWindow::address(page);
    // Drops what window creation or an earlier case left behind, because the tests count messages
    // exactly.
    takeQueued(nullptr, 0);
    sent().clear();
  }
  // Both are separate top-level popups, so destroying one does not take the other with it.
  ~Page() {
    DestroyWindow(page);
    DestroyWindow(sheet);
  }
  // Calls the page routine directly, without a property sheet control. Handing over n.hdr is
  // enough to reach lParam, because the header is the first member of PSHNOTIFY and the routine
  // can cast back to the whole structure. n must therefore live until the call returns.
  qv::MessageAnswer notify(UINT code, LPARAM lparam = 0) {
    PSHNOTIFY n{};
    n.hdr.hwndFrom = sheet;
    n.hdr.code = code;
    n.lParam = lparam;
    qv::WindowContext c = w.context(page);
    return qv::pageNotification(trace(), c, n.hdr);
  }
  // The initializer list keeps zero bytes as characters, so the result has length 3 even when
  // flags are unset. The expected strings are built the same way; a plain literal would stop at
  // the first zero.
  std::string flags() { return {w.pageFlag(1), w.pageFlag(2), w.pageFlag(3)}; }
};

TEST(PageNotifications, ActivationMarksTheShownPageUnlessItIsLocked) {
  Page p(2, 'P');
  // Page 1 starts as the shown page. Activating page 2 has to clear that mark as well as set its
  // own, giving 0, 'A', 0.
  p.w.pageFlag(1) = 'A';
  EXPECT_TRUE(p.notify(PSN_SETACTIVE).toDefault);
  EXPECT_EQ(p.flags(), std::string({'\0', 'A', '\0'}));
  Page locked(3, 'P');
  locked.w.pageFlag(1) = 'A';
  locked.w.pageFlag(3) = 'L';
  locked.notify(PSN_SETACTIVE);
  EXPECT_EQ(locked.flags(), std::string({'A', '\0', 'L'})) << "a locked page leaves the flags as they are";
}

TEST(PageNotifications, AWizardGetsTheButtonsOfItsPage) {
  struct Case {
    int page;
    LPARAM buttons;
  };
  // The first page has nothing to go back to and the last has Finish in place of Next; page 2
  // stands for the pages between.
  for (const Case k :
       {Case{1, PSWIZB_NEXT}, Case{2, PSWIZB_BACK | PSWIZB_NEXT}, Case{3, PSWIZB_BACK | PSWIZB_FINISH}}) {
    Page p(k.page, 'W');
    p.notify(PSN_SETACTIVE);
    const auto posted = takeQueued(p.sheet, PSM_SETWIZBUTTONS);
    ASSERT_EQ(posted.size(), 1u) << k.page;
    EXPECT_EQ(posted[0].lParam, k.buttons) << k.page;
  }
  Page sheet(2, 'P');
  sheet.notify(PSN_SETACTIVE);
  EXPECT_TRUE(takeQueued(sheet.sheet, PSM_SETWIZBUTTONS).empty()) << "a property sheet has no wizard buttons";
}

TEST(PageNotifications, TheFocusReturnsToItsControlExceptOnDisplayAndReturn) {
  // Of these three options, kDisplay alone posts the focus message. Its lParam of TRUE tells
  // WM_NEXTDLGCTL that wParam is a control's window handle and not a direction.
  for (const std::int16_t option : {qv::DisplayOption::kDisplay, qv::DisplayOption::kDisplayAndReturn,
                                    qv::DisplayOption::kSetPropertySheetMode}) {
    Page p(1, 'P');
    p.w.cell.WC_REFOCUS_CONTROL = 0x1234;
    reinterpret_cast<qv::Panel1Fixed*>(p.w.panel1.data())->DISPLAY_OPTION = option;
    p.notify(PSN_SETACTIVE);
    const auto posted = takeQueued(p.page, WM_NEXTDLGCTL);
    if (option == qv::DisplayOption::kDisplay) {
      ASSERT_EQ(posted.size(), 1u);
      EXPECT_EQ(posted[0].wParam, 0x1234u);
      EXPECT_EQ(posted[0].lParam, TRUE);
    } else {
      EXPECT_TRUE(posted.empty()) << option;
    }
  }
}

TEST(PageNotifications, OkAndApplyTakeTheFocusedEditAndKeepTheSheetOnThePage) {
  // PSN_APPLY covers both buttons: lParam is TRUE for OK and FALSE for Apply. The outcome checked
  // here is the same for both.
  for (const LPARAM ok : {TRUE, FALSE}) {
    Page p(2, 'P');
    p.w.pageFlag(2) = 'A';
    p.w.globals.ACTIVE_EDIT_ID = 101;
    EXPECT_TRUE(p.notify(PSN_APPLY, ok).toDefault);
    // Nothing has been dispatched since notify, so a command found here was sent synchronously,
    // before the routine returned.
    ASSERT_EQ(sent().size(), 1u) << "the edit's text goes to panel-4 first";
    EXPECT_EQ(LOWORD(sent()[0].wParam), 101);
    EXPECT_EQ(HIWORD(sent()[0].wParam), 0x201);
    const auto posted = takeQueued(p.sheet, PSM_SETCURSEL);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].wParam, 1u) << "page 2 is index 1";
  }
}

TEST(PageNotifications, CancelKeepsTheSheetOnThePageTheCloseBoxDoesNot) {
  Page cancel(3, 'P');
  cancel.w.pageFlag(3) = 'A';
  // PSN_RESET carries FALSE for the Cancel button and TRUE for the close box. Page 3 is index 2
  // for PSM_SETCURSEL.
  cancel.notify(PSN_RESET, FALSE);
  const auto posted = takeQueued(cancel.sheet, PSM_SETCURSEL);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].wParam, 2u);
  Page close(3, 'P');
  close.w.pageFlag(3) = 'A';
  close.notify(PSN_RESET, TRUE);
  EXPECT_TRUE(takeQueued(close.sheet, PSM_SETCURSEL).empty());
}

// The sheet's buttons as the application hears them, through the page's event slot.
TEST(PageNotifications, ButtonsOfTheShownPageBecomeEvents) {
  struct Case {
    const char* name;
    UINT code;
    LPARAM lparam;
    std::int16_t event;
    std::int16_t kind;
  };
  // Apply and reset each appear twice, since lParam alone separates OK from Apply and Cancel from
  // the close box. Help is the one row with an internal event kind.
  const Case cases[] = {
      {"OK", PSN_APPLY, TRUE, qv::EventId::kPropertySheetOk, qv::EventKind::kSystem},
      {"Apply", PSN_APPLY, FALSE, qv::EventId::kPropertySheetApply, qv::EventKind::kSystem},
      {"Cancel", PSN_RESET, FALSE, qv::EventId::kPropertySheetCancel, qv::EventKind::kSystem},
      {"close box", PSN_RESET, TRUE, qv::EventId::kCloseWindow, qv::EventKind::kSystem},
      {"Finish", PSN_WIZFINISH, 0, 8025, qv::EventKind::kSystem},
      {"help", PSN_HELP, 0, 9023, qv::EventKind::kInternal},
  };
  for (const Case& k : cases) {
    Page p(2, 'W');
    p.w.pageFlag(2) = 'A';
    p.w.cell.WC_CELL_NUMBER = 4;
    p.w.cell.WC_WORKING_SET = 2;
    EXPECT_TRUE(p.notify(k.code, k.lparam).toDefault) << k.name;
    // The slot lies in the globals of this Page, so each case starts with its own. The numbers 4
    // and 2 set above must come back from the page's cell, while the window must be the sheet's.
    const qv::PendingEvent& e = p.w.globals.PENDING_EVENT;
    EXPECT_EQ(e.MESSAGE, 0x660) << k.name;
    EXPECT_EQ(e.EVENT_ID, k.event) << k.name;
    EXPECT_EQ(e.EVENT_KIND, k.kind) << k.name;
    EXPECT_EQ(e.WINDOW, static_cast<std::int32_t>(qv::test::HandMadeWindow::address(p.sheet)))
        << k.name << ": a page reports through its sheet";
    EXPECT_EQ(e.CELL_NUMBER, 4) << k.name;
    EXPECT_EQ(e.WORKING_SET, 2) << k.name;
  }
}

TEST(PageNotifications, BackAndNextReportNothing) {
  for (const UINT code : {PSN_WIZBACK, PSN_WIZNEXT, PSN_SETACTIVE, PSN_KILLACTIVE}) {
    Page p(2, 'W');
    // The page is marked as shown, so an empty slot is due to the notification code and not to a
    // hidden page.
    p.w.pageFlag(2) = 'A';
    p.notify(code);
    EXPECT_EQ(p.w.globals.PENDING_EVENT.MESSAGE, 0) << static_cast<int>(code);
  }
}

TEST(PageNotifications, APageThatIsNotShownReportsNothing) {
  for (const UINT code : {PSN_APPLY, PSN_RESET}) {
    // The notification goes to page 1 while page 2 holds the 'A'. An edit id is set as well, so a
    // routine that skipped the flag check would be caught sending the edit's command.
    Page p(1, 'P');
    p.w.pageFlag(2) = 'A';
    p.w.globals.ACTIVE_EDIT_ID = 101;
    EXPECT_TRUE(p.notify(code, TRUE).toDefault);
    EXPECT_TRUE(sent().empty()) << code;
    EXPECT_TRUE(takeQueued(p.sheet, PSM_SETCURSEL).empty()) << code;
    EXPECT_EQ(p.w.globals.PENDING_EVENT.MESSAGE, 0) << code;
  }
}

TEST(PageNotifications, KnowsItsCodes) {
  for (const UINT code : {PSN_SETACTIVE, PSN_KILLACTIVE, PSN_APPLY, PSN_RESET, PSN_HELP, PSN_WIZBACK,
                          PSN_WIZNEXT, PSN_WIZFINISH, PSN_QUERYCANCEL})
    EXPECT_TRUE(qv::isPageNotification(code)) << static_cast<int>(code);
  EXPECT_FALSE(qv::isPageNotification(static_cast<UINT>(NM_CLICK)));
  // These codes have no work of their own to check here, but they must still be passed on to
  // default handling.
  for (const UINT code : {PSN_WIZBACK, PSN_WIZNEXT, PSN_QUERYCANCEL, PSN_KILLACTIVE}) {
    Page p(1, 'W');
    EXPECT_TRUE(p.notify(code).toDefault) << static_cast<int>(code);
  }
}

}  // namespace
