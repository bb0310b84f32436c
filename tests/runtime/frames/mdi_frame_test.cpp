// The MDI frame QV_01P through the panel call: the frame with its MDI client, toolbar, status bar
// and menu bar, the children inside the client, the events it reports, the close rules and the
// placement it keeps under "Saved State".
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/display/display_state.h"
#include "runtime/entries.h"
#include "runtime/records/private_messages.h"
#include "tests/runtime/frames/frame_support.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/display_panels.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/loop_probe.h"
#include "tests/support/traced_run.h"
#include "tests/support/user_actions.h"

namespace {

using qv::test::childPanel;
using qv::test::childrenOfClass;
using qv::test::pump;
using qv::test::takeQueued;
using qv::test::TestPanel;
namespace DO = qv::DisplayOption;
namespace PT = qv::PanelType;
namespace PM = qv::PrivateMessage;

// The child processes enter these names in their panels and the parent builds the registry key
// from them, so both sides have to use the same constants.
constexpr char kCompany[] = "QvTests";
constexpr char kApplication[] = "MdiFrame";

// Builds the frame panel for the fixture and for the child processes. The panel name is also the
// name of the registry value, and the private styles switch on the saved placement.
TestPanel mdiMain(const std::string& name = "PMDI", std::int16_t privateStyles = 0) {
  qv::builder::PanelBuilder b(PT::kMdiMain, name);
  b.title({"Orders " + name}).size(640, 480).style(WS_OVERLAPPEDWINDOW);
  b.menu({.level = 1, .id = 0, .text = {"&File"}});
  // The separator flag does not turn this element into a separator. It adds one after the item, so
  // these two elements give three menu entries.
  b.menu({.level = 2, .id = 15, .flags = MF_SEPARATOR, .text = {"&Customer"}});
  b.menu({.level = 2, .id = 16, .text = {"&Orders"}});
  b.menu({.level = 1, .id = 0, .text = {"&Window"}});
  // Ids from 9027 on are window commands of the runtime; with 10000 added they arrive as 19027 and
  // up, and the frame carries them out itself.
  b.menu({.level = 2, .id = 9027, .text = {"&Cascade"}});
  b.menu({.level = 2, .id = 9028, .text = {"&Tile"}});
  b.adjust([privateStyles](qv::PanelDefinitionHeader& h) { h.P2_PRIVATE_STYLES = privateStyles; });
  TestPanel p(b.build());
  p.globals().MULTIPLE_INSTANCE = 'Y';
  // Blank both fields first: the copies below bring no terminator, and what follows the name has
  // to be blanks.
  std::memset(p.globals().COMPANY_NAME_KEY, ' ', sizeof p.globals().COMPANY_NAME_KEY);
  std::memset(p.globals().APPLICATION_NAME_KEY, ' ', sizeof p.globals().APPLICATION_NAME_KEY);
  std::memcpy(p.globals().COMPANY_NAME_KEY, kCompany, std::strlen(kCompany));
  std::memcpy(p.globals().APPLICATION_NAME_KEY, kApplication, std::strlen(kApplication));
  p.p1().X_POSITION = 10;
  p.p1().Y_POSITION = 10;
  p.p1().WIDTH = 640;
  p.p1().HEIGHT = 480;
  return p;
}

// One value serves as both x and y, so children with different values are staggered. Children open
// at the same time get different set numbers.
TestPanel mdiChild(const std::string& name, std::int16_t set, std::int32_t x) {
  TestPanel p = childPanel(PT::kMdiChild, name, set, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  p.p1().X_POSITION = x;
  p.p1().Y_POSITION = x;
  return p;
}

// Gives null when the frame has no MDI client, so a test can assert on it instead of indexing an
// empty list.
HWND client(HWND frame) {
  const auto found = childrenOfClass(frame, "MDIClient");
  return found.empty() ? nullptr : found.front();
}

HWND toolbar(HWND frame) {
  const auto found = childrenOfClass(frame, TOOLBARCLASSNAMEA);
  return found.empty() ? nullptr : found.front();
}

RECT rectIn(HWND frame, HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  // A RECT is passed as its two corner points, hence the count of 2; the null window stands for
  // the screen as the source.
  MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

qv::RuntimeGlobalData& globals() {
  return qv::displayState().globals;
}

// Each test gets a frame that is already shown and has an empty event queue. The box reporter is
// declared first, so it exists before the panel does and is destroyed after it.
class MdiFrame : public testing::Test {
 protected:
  qv::test::BoxReporter boxes;
  TestPanel main = mdiMain();
  void SetUp() override {
    ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
    ASSERT_TRUE(IsWindow(main.window()));
    // Messages posted during the start are handled first; then the events they left are thrown
    // away, so that a test counts only what it causes itself.
    pump(50);
    takeQueued(main.window(), PM::kReturnEvent);
  }
  void TearDown() override {
    // GoogleTest runs TearDown even after a failed SetUp, so there may be no window to close.
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
};

TEST_F(MdiFrame, ShowsTheFrameWithClientToolbarStatusBarAndMenuBar) {
  const HWND frame = main.window();
  EXPECT_EQ(qv::test::className(frame), "QV_01P");
  EXPECT_EQ(qv::test::windowText(frame), "Orders PMDI");
  ASSERT_NE(client(frame), nullptr);
  // The record holds the handle as a 32-bit number. Going through intptr_t keeps its sign, as a
  // 64-bit handle needs.
  EXPECT_EQ(reinterpret_cast<HWND>(static_cast<std::intptr_t>(globals().MDI_CLIENT_HWND)), client(frame));
  EXPECT_EQ(childrenOfClass(frame, STATUSCLASSNAMEA).size(), 1u);

  const HWND tb = toolbar(frame);
  ASSERT_NE(tb, nullptr);
  // The count must be an ASSERT, because the array below has room for just these two buttons.
  ASSERT_EQ(SendMessageA(tb, TB_BUTTONCOUNT, 0, 0), 2);
  TBBUTTON b[2]{};
  ASSERT_TRUE(SendMessageA(tb, TB_GETBUTTON, 0, reinterpret_cast<LPARAM>(&b[0])));
  ASSERT_TRUE(SendMessageA(tb, TB_GETBUTTON, 1, reinterpret_cast<LPARAM>(&b[1])));
  EXPECT_EQ(b[0].idCommand, 8201);
  EXPECT_EQ(b[0].iBitmap, STD_FILENEW);
  EXPECT_EQ(b[1].idCommand, 8202);
  EXPECT_EQ(b[1].iBitmap, STD_FILEOPEN);
  // The state byte can hold several flags, so only the enabled bit is compared.
  EXPECT_EQ(b[1].fsState & TBSTATE_ENABLED, TBSTATE_ENABLED);

  const HMENU bar = GetMenu(frame);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  const HMENU file = GetSubMenu(bar, 0), window = GetSubMenu(bar, 1);
  ASSERT_EQ(GetMenuItemCount(file), 3) << "Customer, its separator, Orders";
  EXPECT_EQ(GetMenuItemID(file, 0), 10015u);
  EXPECT_NE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR, 0u);
  EXPECT_EQ(GetMenuItemID(file, 2), 10016u);
  // 9027 + 10000 = 19027, by the same rule that turns element 15 into 10015.
  EXPECT_EQ(GetMenuItemID(window, 0), 19027u);
  char text[32] = {};
  GetMenuStringA(bar, 1, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&Window");
}

TEST_F(MdiFrame, LaysTheClientBetweenToolbarAndStatusBar) {
  const HWND frame = main.window();
  // A new size makes the frame lay out its bars and client again, so the test does not depend on
  // the layout from creation.
  SetWindowPos(frame, nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
  pump(30);
  RECT area{};
  GetClientRect(frame, &area);
  const RECT c = rectIn(frame, client(frame));
  RECT t{};
  GetClientRect(toolbar(frame), &t);
  const RECT s = rectIn(frame, childrenOfClass(frame, STATUSCLASSNAMEA).front());
  // A client rectangle starts at 0, so t.bottom is the toolbar's height: with 28 pixels the MDI
  // client would begin at 30.
  EXPECT_EQ(c.top, t.bottom + 2) << "two pixels below the toolbar's own height";
  EXPECT_EQ(c.bottom, s.top);
  EXPECT_EQ(c.left, 0);
  EXPECT_EQ(c.right, area.right);
}

TEST_F(MdiFrame, ShowsMdiChildPanelsInsideTheClient) {
  TestPanel one = mdiChild("PCHILD1", 1, 10), two = mdiChild("PCHILD2", 2, 60);
  ASSERT_EQ(one.call(DO::kDisplayAndReturn), 0);
  ASSERT_EQ(two.call(DO::kDisplayAndReturn), 0);
  pump(50);
  const HWND c = client(main.window());
  EXPECT_EQ(GetParent(one.window()), c);
  EXPECT_EQ(GetParent(two.window()), c);
  EXPECT_NE(GetWindowLongA(one.window(), GWL_EXSTYLE) & WS_EX_MDICHILD, 0);
  // An open child must leave the frame usable, unlike a modal window that disables its owner.
  EXPECT_TRUE(IsWindowEnabled(main.window()));
  two.call(DO::kClose);
  one.call(DO::kClose);
}

// Every event but the inactivation reaches the frame's own queue as WM_USER_RETURN_EVENT.
TEST_F(MdiFrame, PostsItsCommandsAsEventsToItself) {
  const HWND frame = main.window();
  // A control puts its handle into the LPARAM of WM_COMMAND while a menu puts 0 there, and this is
  // how the two origins differ in the cases below.
  const auto tb = reinterpret_cast<LPARAM>(toolbar(frame));
  struct Case {
    const char* name;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    std::int16_t id;
    std::int16_t kind;
  };
  // The event numbers do not follow the order of the buttons: 8201 reports 3 and 8202 reports 2. A
  // menu item reports its command less 10000.
  const Case cases[] = {
      {"toolbar New", WM_COMMAND, 8201, tb, 3, qv::EventKind::kToolbar},
      {"toolbar Open", WM_COMMAND, 8202, tb, 2, qv::EventKind::kToolbar},
      {"menu item 15", WM_COMMAND, 10015, 0, 15, qv::EventKind::kMenu},
      {"system close", WM_SYSCOMMAND, SC_CLOSE, 0, qv::EventId::kCloseAndStop, qv::EventKind::kSystem},
  };
  for (const Case& k : cases) {
    // Leftovers of the previous case are removed, so the exact count below belongs to this case
    // alone.
    takeQueued(frame, PM::kReturnEvent);
    // SendMessageA returns after the frame has handled the command, so the event it posted is
    // already waiting in the queue.
    SendMessageA(frame, k.message, k.wparam, k.lparam);
    const auto events = takeQueued(frame, PM::kReturnEvent);
    ASSERT_EQ(events.size(), 1u) << k.name;
    // The event is packed into both parameters: id and kind are the low and high word of wParam,
    // window cell and panel set those of lParam.
    EXPECT_EQ(LOWORD(events[0].wParam), static_cast<WORD>(k.id)) << k.name;
    EXPECT_EQ(HIWORD(events[0].wParam), k.kind) << k.name;
    EXPECT_EQ(LOWORD(events[0].lParam), 1) << k.name << ": the frame's cell";
    EXPECT_EQ(HIWORD(events[0].lParam), 0) << k.name << ": the main set";
  }
  EXPECT_TRUE(IsWindow(frame)) << "the close box only reports 8010";
}

TEST_F(MdiFrame, WindowMenuArrangesTheChildrenWithoutAnEvent) {
  TestPanel one = mdiChild("PCHILD1", 1, 10);
  ASSERT_EQ(one.call(DO::kDisplayAndReturn), 0);
  const HWND frame = main.window();
  takeQueued(frame, PM::kReturnEvent);
  // These are 9027 to 9030 plus 10000. The panel's menu contains only the first two, but the frame
  // has to handle the others in the same way.
  for (const WPARAM command : {19027u, 19028u, 19029u, 19030u}) {
    SendMessageA(frame, WM_COMMAND, command, 0);
    EXPECT_TRUE(takeQueued(frame, PM::kReturnEvent).empty()) << command;
  }
  one.call(DO::kClose);
}

// The client lists the children it made in "&Window" by their ids, from 100 on; the entry chosen
// makes its child the active one, and its id is no event of the application's.
TEST_F(MdiFrame, AWindowListEntryActivatesItsChildWithoutAnEvent) {
  // These children use the system's own MDI child procedure and are made without a panel call, so
  // the client alone assigns their ids.
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefMDIChildProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "QvListedChild";
  RegisterClassA(&wc);
  const HWND frame = main.window(), c = client(frame);
  // Creation goes through WM_MDICREATE because the client has to know the child to list it in the
  // menu and to number it.
  const auto made = [&](const char* title) {
    MDICREATESTRUCTA m{wc.lpszClassName, title, wc.hInstance, 0, 0, 200, 100, WS_VISIBLE, 0};
    return reinterpret_cast<HWND>(SendMessageA(c, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&m)));
  };
  const HWND one = made("One"), two = made("Two");
  ASSERT_TRUE(IsWindow(one) && IsWindow(two));
  const auto active = [&] { return reinterpret_cast<HWND>(SendMessageA(c, WM_MDIGETACTIVE, 0, 0)); };
  // A newly made MDI child becomes the active one, so "Two" is active at first. Choosing "One" and
  // then "Two" therefore changes the active child both times.
  for (const HWND chosen : {one, two}) {
    const auto id = static_cast<WPARAM>(GetWindowLongA(chosen, GWL_ID));
    EXPECT_GE(id, 100u);
    takeQueued(frame, PM::kReturnEvent);
    // The id is far below 10000, so it cannot come from an element of the panel's menu. The
    // default frame procedure turns such an id into the activation of the child.
    SendMessageA(frame, WM_COMMAND, id, 0);
    EXPECT_EQ(active(), chosen) << id;
    EXPECT_TRUE(takeQueued(frame, PM::kReturnEvent).empty()) << id << " was reported as an event";
  }
  // MDI children are removed through the client, which then also updates its window list.
  SendMessageA(c, WM_MDIDESTROY, reinterpret_cast<WPARAM>(two), 0);
  SendMessageA(c, WM_MDIDESTROY, reinterpret_cast<WPARAM>(one), 0);
  std::memset(&globals().PENDING_EVENT, 0, sizeof globals().PENDING_EVENT);
}

// With children open, WM_CLOSE must not destroy the frame. It posts event 9031 with the menu kind
// instead, and the application is left to close the children.
TEST_F(MdiFrame, ClosingWithChildrenAsksForCloseAllAndStays) {
  TestPanel one = mdiChild("PCHILD1", 1, 10), two = mdiChild("PCHILD2", 2, 60);
  ASSERT_EQ(one.call(DO::kDisplayAndReturn), 0);
  ASSERT_EQ(two.call(DO::kDisplayAndReturn), 0);
  pump(50);
  const HWND frame = main.window();
  takeQueued(frame, PM::kReturnEvent);
  SendMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(frame));
  const auto events = takeQueued(frame, PM::kReturnEvent);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(LOWORD(events[0].wParam), 9031);
  EXPECT_EQ(HIWORD(events[0].wParam), qv::EventKind::kMenu);
  two.call(DO::kClose);
  one.call(DO::kClose);
}

TEST_F(MdiFrame, LastChildClosedGivesTheFrameItsMenuAndAnInactivation) {
  TestPanel one = mdiChild("PCHILD1", 1, 10);
  ASSERT_EQ(one.call(DO::kDisplayAndReturn), 0);
  one.call(DO::kClose);
  const HWND frame = main.window();
  qv::WindowCell& cell = qv::displayState().cell(1);
  // The state of the frame's cell before the message, and whether an inactivation is expected with
  // it.
  struct Case {
    char fresh;
    bool reported;
  };
  for (const Case& k : {Case{' ', true}, Case{'C', false}}) {
    // Both places an event can show up in are cleared in each round, so the result of the first
    // round cannot satisfy the second.
    std::memset(&globals().PENDING_EVENT, 0, sizeof globals().PENDING_EVENT);
    main.p1().EVENT_ID = 0;
    cell.WC_FRESH_FLAG = k.fresh;
    // The message is sent directly, because the fresh flag has to be set just before the frame
    // handles it.
    SendMessageA(frame, PM::kMdiClosed, 0, 0);
    EXPECT_EQ(main.p1().EVENT_ID, qv::EventId::kActivated);
    EXPECT_EQ(GetMenu(frame), reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(cell.WC_MENU)));
    EXPECT_EQ(SendMessageA(toolbar(frame), TB_BUTTONCOUNT, 0, 0), 2) << "the toolbar is set up again";
    if (k.reported) {
      // This event is checked in the pending event record, not in the queue the other events are
      // posted to.
      EXPECT_EQ(globals().PENDING_EVENT.MESSAGE, PM::kReturnEvent);
      EXPECT_EQ(globals().PENDING_EVENT.EVENT_ID, qv::EventId::kInactivated);
      EXPECT_EQ(globals().PENDING_EVENT.EVENT_KIND, qv::EventKind::kInternal);
    } else {
      EXPECT_EQ(globals().PENDING_EVENT.MESSAGE, 0) << "a fresh frame reports no inactivation";
    }
  }
  std::memset(&globals().PENDING_EVENT, 0, sizeof globals().PENDING_EVENT);
}

TEST_F(MdiFrame, ToolTipsNameTheButtons) {
  NMTTDISPINFOA info{};
  info.hdr.hwndFrom = toolbar(main.window());
  info.hdr.code = TTN_GETDISPINFOA;
  // The two texts differ and use the same structure one after the other, so a handler that left
  // the first text in place would fail in the second round.
  for (const auto& [tool, text] : {std::pair{8202u, "Open a window"}, std::pair{8201u, "New window"}}) {
    info.hdr.idFrom = tool;
    // A made-up instance is entered beforehand. The frame has to reset it to null, since otherwise
    // the tool tip would take the text for a string resource of that module.
    info.hinst = reinterpret_cast<HINSTANCE>(1);
    EXPECT_EQ(SendMessageA(main.window(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_STREQ(info.szText, text);
    EXPECT_EQ(info.hinst, nullptr);
  }
}

// ---- Closing without children and the saved placement: each run starts a process of its own --

QV_CHILD_CASE(mdi_close_without_children) {
  // The exit code names the step that failed: 10 the start, 11 a frame that is still there, 12 a
  // missing WM_QUIT. A process of its own keeps the quit message away from the loops of other
  // tests.
  TestPanel main = mdiMain();
  if (main.call(DO::kDisplayAndReturn) != 0) return 10;
  const HWND frame = main.window();
  SendMessageA(frame, WM_CLOSE, 0, 0);
  if (IsWindow(frame)) return 11;
  MSG m;
  // The filter skips other waiting messages, so only the end of the loop is looked for.
  if (!PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return 12;
  return 0;
}

TEST(MdiFrameClose, WithoutChildrenTheFrameGoesAndEndsTheLoop) {
  const auto r = qv::test::runChild("mdi_close_without_children");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
}

// The user's actions reach the frame while the panel call waits in the message loop; the loop
// takes the frame's own events from the queue and returns them to the application.
QV_CHILD_CASE(mdi_events_through_the_loop) {
  TestPanel main = mdiMain("PMDILOOP");
  if (main.call(DO::kDisplayAndReturn) != 0) return 10;
  // The open child matters for the WM_CLOSE step: without one the frame would be destroyed instead
  // of reporting 9031.
  TestPanel child = mdiChild("PCHILD1", 1, 10);
  if (child.call(DO::kDisplayAndReturn) != 0) return 11;
  const HWND frame = main.window(), tb = toolbar(frame);
  struct Step {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    std::int16_t event;
  };
  // The close box comes last. It only reports its event, so the frame is still there for the
  // orderly close after the loop.
  const Step steps[] = {{WM_COMMAND, 8201, reinterpret_cast<LPARAM>(tb), 3},
                        {WM_COMMAND, 8202, reinterpret_cast<LPARAM>(tb), 2},
                        {WM_COMMAND, 10016, 0, 16},
                        {WM_CLOSE, 0, 0, 9031},
                        {WM_SYSCOMMAND, SC_CLOSE, 0, qv::EventId::kCloseAndStop}};
  // The code moves on with each step that passes: 20 stands for toolbar New, 22 for the menu item
  // and 24 for the close box.
  int code = 20;
  for (const Step& step : steps) {
    qv::test::LoopProbe probe;
    qv::test::UserActions user({{0, [&] {
      // The message is posted only once the loop is running, so it is the waiting call that takes
      // it and not an earlier one.
      probe.untilLoopRuns(frame);
      PostMessageA(frame, step.message, step.wparam, step.lparam);
    }}});
    // The call is made for the child panel although the messages go to the frame: an event of the
    // frame has to end the wait of any panel call.
    const std::int16_t event = child.call(DO::kDisplay);
    // The action refers to the probe and the step of this round, so it has to be finished before
    // they go out of scope.
    user.finish();
    if (event != step.event) return code;
    ++code;
  }
  child.call(DO::kClose);
  main.call(DO::kClose);
  return 0;
}

TEST(MdiFrameLoop, ToolbarMenuCloseAllAndCloseBoxReachTheWaitingCall) {
  const auto r = qv::test::runChild("mdi_events_through_the_loop");
  ASSERT_TRUE(r.finished) << "a panel call kept waiting";
  EXPECT_EQ(r.exitCode, 0u) << "20 + the step whose event did not come back";
}

// The main panel's message as every main window shows it: the custom box of its two digits, whose
// answer the waiting call returns, and both bytes of MESSAGE-DESTINATION cleared afterwards.
QV_CHILD_CASE(mdi_main_panel_box) {
  TestPanel main = mdiMain("PMDIBOX");
  if (main.call(DO::kDisplayAndReturn) != 0) return 10;
  // The watcher has to be ready before the call, since the call does not return until the box has
  // been answered with Yes.
  qv::test::BoxWatcher yes(0, IDYES);
  qv::setText(main.p1().MESSAGE_TEXT, "Visit the news page?");
  const char digits[2] = {'1', '4'};  // an exclamation, Yes and No
  // The digits are copied as bytes over the 16-bit field, which is not a number in this use. A
  // result of 0 afterwards shows that both bytes were cleared.
  std::memcpy(&main.p1().MESSAGE_DESTINATION, digits, sizeof digits);
  if (main.call(DO::kDisplay) != qv::EventId::kMessageBoxYes) return 20;
  if (main.p1().MESSAGE_DESTINATION != 0) return 21;
  if (!yes.waitFor(1) || yes.seen()[0].text.find("Visit the news page?") == std::string::npos) return 22;
  main.call(DO::kClose);
  return 0;
}

TEST(MdiFrameMessage, TheMainPanelsBoxAnswersTheWaitingCall) {
  const auto r = qv::test::runChild("mdi_main_panel_box");
  ASSERT_TRUE(r.finished) << "the panel call kept waiting";
  EXPECT_EQ(r.exitCode, 0u);
}

// Sends one command of each sort, so that each leaves a single line in the trace. SC_CLOSE may
// come before the menu command because it only reports an event and leaves the frame open.
QV_CHILD_CASE(traced_frame) {
  TestPanel main = mdiMain("PMDITRC");
  if (main.call(DO::kDisplayAndReturn) != 0) return 10;
  const HWND frame = main.window();
  SendMessageA(frame, WM_COMMAND, 19027, 0);
  SendMessageA(frame, WM_SYSCOMMAND, SC_CLOSE, 0);
  SendMessageA(frame, WM_COMMAND, 10015, 0);
  main.call(DO::kClose);
  return 0;
}

TEST(MdiFrameTrace, NamesTheMenuBuildTheCommandsAndTheSystemCommands) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_frame");
  const qv::test::ChildResult& r = traced.result;
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  const auto lines = traced.lines;
  const auto build = qv::test::withLabel(lines, "Creating SUB menu");
  // One line is expected for the build of the whole menu bar, although it has two drop-down menus.
  ASSERT_EQ(build.size(), 1u);
  EXPECT_EQ(build[0].routine.substr(0, 6), "QV_01P");
  EXPECT_EQ(qv::test::withLabel(lines, "QVID-CASCADE").size(), 1u);
  EXPECT_EQ(qv::test::withLabel(lines, "SC-CLOSE").size(), 1u);
  const auto other = qv::test::withLabel(lines, "OTHER (USER) MENU EVENT       (ID)");
  ASSERT_EQ(other.size(), 1u);
  // The trace shows the command as it arrived, still with the 10000 added: a sign and ten digits,
  // 11 characters in all.
  EXPECT_EQ(other[0].value(1).substr(0, 11), "+0000010015");
}

// The same bit that rememberingPanel sets for the single-document window in the other test file.
constexpr std::int16_t kRememberPlacement = 0x20;

// Argument: "move" moves the frame to (150, 120) before it closes.
QV_CHILD_CASE(mdi_saved_placement) {
  TestPanel main = mdiMain("PMDISAVE", kRememberPlacement);
  if (main.call(DO::kDisplayAndReturn) != 0) return 10;
  const HWND frame = main.window();
  RECT r{};
  GetWindowRect(frame, &r);
  // The panel itself asks for (10, 10), so (100, 80) can only come from the value the parent wrote
  // before the start.
  if (r.left != 100 || r.top != 80) return 11;  // the saved placement was not restored
  const std::string key = qv::test::savedStateKey(kCompany, kApplication);
  // With the value deleted while the frame is open, anything found under the key later must have
  // been written by the close.
  qv::test::deleteRegistryValue(key, "PMDISAVE");
  if (std::strstr(GetCommandLineA(), "move") != nullptr)
    SetWindowPos(frame, nullptr, 150, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  main.call(DO::kClose);
  return 0;
}

// Two child runs start from the same placement. The first leaves the frame where it is and must
// write nothing, the second moves it and must save the new position.
TEST(MdiFrameSavedState, RestoresThePlacementAndWritesItOnlyAfterAMove) {
  const std::string key = qv::test::savedStateKey(kCompany, kApplication);
  WINDOWPLACEMENT p{};
  // Windows accepts a WINDOWPLACEMENT only if its length field is filled in.
  p.length = sizeof p;
  p.showCmd = SW_SHOWNORMAL;
  p.rcNormalPosition = RECT{100, 80, 600, 460};
  qv::test::setRegistryValue(key, "PMDISAVE", &p, sizeof p);

  // Restored, not moved: the value deleted after the start stays deleted.
  auto r = qv::test::runChild("mdi_saved_placement");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  EXPECT_TRUE(qv::test::registryValue(key, "PMDISAVE").empty()) << "an unmoved frame writes nothing";

  // The first run deleted the value, so it has to be written again for the second.
  qv::test::setRegistryValue(key, "PMDISAVE", &p, sizeof p);
  r = qv::test::runChild("mdi_saved_placement", qv::test::withEnvironment({}, "move"));
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  const auto saved = qv::test::registryValue(key, "PMDISAVE");
  // The frame saves the bare placement of 44 bytes, without the two largest sizes that bring the
  // single-document window's value to 52.
  ASSERT_EQ(saved.size(), sizeof(WINDOWPLACEMENT));
  WINDOWPLACEMENT after{};
  std::memcpy(&after, saved.data(), sizeof after);
  EXPECT_EQ(after.rcNormalPosition.left, 150);
  EXPECT_EQ(after.rcNormalPosition.top, 120);
  // The move used SWP_NOSIZE, so the width must still be that of the value written first: 600 -
  // 100 = 500.
  EXPECT_EQ(after.rcNormalPosition.right - after.rcNormalPosition.left, 500) << "the restored width";
}

}  // namespace
