// The display manager through the panel call, as an application drives it: the main window and
// the windows of later panels, the disabling between working sets, the requests of DISPLAY-OPTION,
// the events that the main window reports, the close order and the shut-down.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/display_panels.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/message_count.h"
#include "tests/support/traced_run.h"
#include "tests/support/user_actions.h"

namespace {

using qv::test::childPanel;
using qv::test::mainPanel;
using qv::test::TestPanel;
using qv::test::windowEnabled;
namespace DO = qv::DisplayOption;
namespace PT = qv::PanelType;

// Calls panels in the order an application would and then asks Windows itself for the result:
// owner, parent, class, style, enabled state and activation. Fixture tests share one pattern, a
// main window opened in SetUp and closed in TearDown, while tests that need a special main panel
// open and close their own. Closing the main panel ends the runtime's run, so what one test leaves
// open does not reach the next. Checks that hook the runtime to a client, start a job, raise a box
// or write a trace run as child cases, each started by the TEST below it, which judges the exit
// code, the boxes or the trace lines.
constexpr std::int16_t kPopup = PT::kPopup;

// Gives an empty string when the handle is no window, since the buffer starts zeroed. A comparison
// with a class name then fails instead of reading stale text.
std::string className(HWND w) {
  char name[64] = {};
  GetClassNameA(w, name, sizeof name);
  return name;
}

// A title longer than 255 characters is cut. An empty result can mean an empty title as well as a
// bad handle.
std::string windowText(HWND w) {
  char text[256] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

// Carries the wanted class into the enumeration callback and the matches out of it, through the
// single LPARAM that Windows passes along.
struct Search {
  std::string cls;
  std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<Search*>(p);
  if (className(w) == s.cls) s.found.push_back(w);
  // TRUE keeps the enumeration going after a match, because the callers count the windows and do
  // not just look for one.
  return TRUE;
}

// The windows of this thread that have the class.
std::vector<HWND> threadWindows(const std::string& cls) {
  Search search{cls, {}};
  // Windows lists just the non-child windows of the thread here, so popups and tool tips are found
  // but the client inside the main window is not. The call returns after the last callback, so a
  // local Search is enough.
  EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Every in-process case starts with a main window and ends by closing it, so that the next case
// starts the runtime afresh.
class DisplayManager : public testing::Test {
 protected:
  // Declared before `main`, so it is built first and destroyed last and is there for the whole
  // life of the main panel.
  qv::test::BoxReporter boxes;
  TestPanel main = mainPanel("PDMAIN");
  void SetUp() override {
    ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
    ASSERT_TRUE(IsWindow(main.window()));
  }
  void TearDown() override {
    // TearDown also runs when an assertion in SetUp failed or a test closed the main window
    // itself; then there is nothing left to close.
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
};

TEST_F(DisplayManager, ShowsTheMainPanelAsTheMainWindow) {
  const HWND w = main.window();
  EXPECT_EQ(className(w), "QV_02P");
  EXPECT_EQ(windowText(w), "Main PDMAIN");
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(main.p1().WORKING_SET, 0) << "a main panel's set is 0";
  EXPECT_EQ(main.p1().LANGUAGE_SELECTED, 1);
  // Reads five characters from the major version on, across the fields behind it: "25520" is
  // version 2.5.520 without its dots.
  EXPECT_EQ(std::string(&main.globals().RUNTIME_VERSION_MAJOR, 5), "25520");
  EXPECT_EQ(main.globals().HINSTANCE, reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr)));

  // The default menu of a main panel without menu elements.
  const HMENU bar = GetMenu(w);
  ASSERT_NE(bar, nullptr);
  char text[32] = {};
  GetMenuStringA(bar, 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&File");
  const HMENU file = GetSubMenu(bar, 0);
  // The same id 18010 is sent as a WM_COMMAND further down, where it must come back as the close
  // event.
  EXPECT_EQ(GetMenuItemID(file, 0), 18010u);

  // The scrolling client that holds base panels fills the client area.
  const HWND client = FindWindowExA(w, nullptr, "QV_03P", nullptr);
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(GetDlgCtrlID(client), 9990);
  RECT inside{}, area{};
  GetClientRect(w, &area);
  GetClientRect(client, &inside);
  // A client rectangle starts at 0,0, so `right` is the width: the inner client must be as wide as
  // the main window's client area.
  EXPECT_EQ(inside.right, area.right);

  // The shared tool-tip window belongs to the main window.
  const std::vector<HWND> tips = threadWindows("tooltips_class32");
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(GetWindow(tips[0], GW_OWNER), w);
}

TEST(MainWindow, IsCutToThePanelsLargestSize) {
  qv::test::BoxReporter boxes;
  TestPanel main = mainPanel("PBIG");
  // The size, position and language have to be in panel 1 before the first call, which is why this
  // test does not use the fixture. Of the 900 by 300 asked for, just the width exceeds its limit,
  // so the window becomes 500 by 300.
  main.p1().WIDTH = 900;
  main.p1().HEIGHT = 300;
  main.p1().X_POSITION = 30;
  main.p1().Y_POSITION = 40;
  main.p1().LANGUAGE_SELECTED = 3;
  ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
  RECT r{};
  GetWindowRect(main.window(), &r);
  EXPECT_EQ(r.right - r.left, 500) << "2-MAX-WIDTH is 500";
  EXPECT_EQ(r.bottom - r.top, 300);
  EXPECT_EQ(r.left, 30);
  EXPECT_EQ(r.top, 40);
  EXPECT_EQ(main.p1().WIDTH, 900) << "panel-1 keeps its size";
  EXPECT_EQ(main.p1().LANGUAGE_SELECTED, 3) << "the language of the first call is kept";
  main.call(DO::kClose);
}

TEST_F(DisplayManager, PopupsDisableTheWindowsOfTheirSet) {
  TestPanel first = childPanel(kPopup, "PFIRST", 1), second = childPanel(kPopup, "PSECOND", 1);
  TestPanel other = childPanel(kPopup, "POTHER", 3);
  first.call(DO::kDisplayAndReturn);
  EXPECT_EQ(className(first.window()), "#32770");
  EXPECT_EQ(GetWindow(first.window(), GW_OWNER), main.window());
  EXPECT_EQ(windowText(first.window()), "Panel PFIRST");
  EXPECT_FALSE(windowEnabled(main.window())) << "a popup of set 1 disables the main window";
  // The second popup of set 1 lies over the first, so the set now has two disabled windows, main
  // and first, and one that takes input.
  second.call(DO::kDisplayAndReturn);
  EXPECT_FALSE(windowEnabled(first.window()));
  other.call(DO::kDisplayAndReturn);
  EXPECT_TRUE(windowEnabled(second.window())) << "set 3 leaves set 1 alone";
  EXPECT_TRUE(windowEnabled(other.window()));

  // Closing goes back one step at a time: this close enables `first` but not the main window,
  // which stays disabled until `first` closes too.
  second.call(DO::kClose);
  EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(second.p1().HWND))));
  EXPECT_EQ(second.p1().HWND, 0u);
  EXPECT_TRUE(windowEnabled(first.window())) << "closing hands the input back";
  EXPECT_FALSE(windowEnabled(main.window()));
  first.call(DO::kClose);
  EXPECT_TRUE(windowEnabled(main.window()));
  other.call(DO::kClose);
}

TEST_F(DisplayManager, AModalPanelDisablesEveryWindow) {
  TestPanel two = childPanel(kPopup, "PTWO", 2);
  qv::builder::PanelBuilder b(kPopup, "PMODAL");
  b.title({"Modal"}).style(WS_POPUP | WS_CAPTION).adjust([](qv::PanelDefinitionHeader& h) {
    h.P2_MODAL_SWITCH = 'A';
  });
  TestPanel modal(b.build());
  // Set 3 differs from the set of `two`, so the rule that a popup disables the windows of its own
  // set cannot explain why `two` is disabled; that must come from the modal switch 'A'.
  modal.p1().WORKING_SET = 3;
  two.call(DO::kDisplayAndReturn);
  modal.call(DO::kDisplayAndReturn);
  EXPECT_FALSE(windowEnabled(main.window()));
  EXPECT_FALSE(windowEnabled(two.window()));
  modal.call(DO::kClose);
  EXPECT_TRUE(windowEnabled(main.window()));
  EXPECT_TRUE(windowEnabled(two.window()));
  two.call(DO::kClose);
}

TEST_F(DisplayManager, ShowsABasePanelInTheMainWindowAndClosesTheWindowsOfItsSet) {
  // One window for each rule: a popup in the base panel's set 1, an embedded panel in set 4 that
  // must go whatever its set, and a popup in set 2 that must survive.
  TestPanel popup = childPanel(kPopup, "PPOP", 1), embedded = childPanel(PT::kEmbedded, "PEMB", 4, WS_CHILD);
  TestPanel kept = childPanel(kPopup, "PKEPT", 2);
  TestPanel base = childPanel(PT::kBase, "PBASE", 1, WS_CHILD),
            next = childPanel(PT::kBase, "PNEXT", 1, WS_CHILD);
  popup.call(DO::kDisplayAndReturn);
  embedded.call(DO::kDisplayAndReturn);
  kept.call(DO::kDisplayAndReturn);
  // The handles are copied before the base panel is shown, because that call destroys both windows
  // and the checks below still have to name them.
  const HWND popupWindow = popup.window(), embeddedWindow = embedded.window();
  EXPECT_EQ(GetParent(embeddedWindow), FindWindowExA(main.window(), nullptr, "QV_03P", nullptr));

  base.call(DO::kDisplayAndReturn);
  const HWND baseWindow = base.window();
  EXPECT_EQ(GetParent(baseWindow), FindWindowExA(main.window(), nullptr, "QV_03P", nullptr));
  EXPECT_TRUE(GetWindowLongA(baseWindow, GWL_STYLE) & WS_CHILD);
  EXPECT_FALSE(IsWindow(popupWindow)) << "the popup of set 1 goes";
  EXPECT_FALSE(IsWindow(embeddedWindow)) << "every embedded panel goes";
  EXPECT_TRUE(IsWindow(kept.window())) << "set 2 stays";
  EXPECT_TRUE(IsWindow(main.window()));

  next.call(DO::kDisplayAndReturn);
  EXPECT_FALSE(IsWindow(baseWindow)) << "a base panel replaces the one shown";
  EXPECT_TRUE(IsWindow(next.window()));
  // `next` needs no close of its own: it is a child inside the main window and goes with it in
  // TearDown.
  kept.call(DO::kClose);
}

TEST_F(DisplayManager, FindsAnOpenWindowAgainAndUpdatesIt) {
  TestPanel popup = childPanel(kPopup, "PAGAIN", 2);
  popup.call(DO::kDisplayAndReturn);
  const HWND w = popup.window();
  // Counted while the popup is open, so the count already includes it. If a later call made a
  // second window instead of finding the first, the number would rise by one.
  const std::size_t dialogs = threadWindows("#32770").size();
  for (std::int16_t option : {DO::kDisplayAndReturn, DO::kSetPropertySheetMode}) {
    EXPECT_EQ(popup.call(option), 0) << option;
    EXPECT_EQ(popup.window(), w);
    EXPECT_EQ(popup.p1().DISPLAY_OPTION, DO::kDisplay);
  }
  EXPECT_EQ(threadWindows("#32770").size(), dialogs);

  // The same panel name in another panel-1 area (HWND 0) is another window.
  TestPanel twin = childPanel(kPopup, "PAGAIN", 2);
  twin.call(DO::kDisplayAndReturn);
  EXPECT_NE(twin.window(), w);
  twin.call(DO::kClose);
  popup.call(DO::kClose);
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(DisplayManager, MinimizesMaximizesAndRestoresTheWindowOrTheMainWindowForABasePanel) {
  TestPanel popup =
      childPanel(kPopup, "PSIZE", 2, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  popup.call(DO::kDisplayAndReturn);
  popup.call(DO::kMinimize);
  EXPECT_TRUE(IsIconic(popup.window()));
  // Restored before it is maximized, so that IsZoomed below reports the effect of kMaximize on a
  // window in its normal state.
  popup.call(DO::kRestore);
  EXPECT_FALSE(IsIconic(popup.window()));
  popup.call(DO::kMaximize);
  EXPECT_TRUE(IsZoomed(popup.window()));
  popup.call(DO::kClose);

  TestPanel base = childPanel(PT::kBase, "PBSIZE", 1, WS_CHILD);
  base.call(DO::kDisplayAndReturn);
  base.call(DO::kMinimize);
  EXPECT_TRUE(IsIconic(main.window())) << "a base panel's request goes to the main window";
  base.call(DO::kRestore);
  EXPECT_FALSE(IsIconic(main.window()));
}

TEST_F(DisplayManager, ActivatingBringsTheMainWindowUpWithoutMakingItTopmost) {
  TestPanel popup = childPanel(kPopup, "PACT", 2);
  popup.call(DO::kDisplayAndReturn);
  for (std::int16_t option : {DO::kActivate, DO::kShowNoActivate}) {
    EXPECT_EQ(popup.call(option), 0);
    // A window raised by making it topmost would keep this style bit, so the bit is read after
    // both requests.
    EXPECT_EQ(GetWindowLongA(main.window(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << option;
  }
  popup.call(DO::kClose);
}

TEST_F(DisplayManager, HidesAndShowsTheMainWindowForMainAndBasePanelsOnly) {
  TestPanel popup = childPanel(kPopup, "PHIDE", 2);
  popup.call(DO::kDisplayAndReturn);
  // The popup asks first, while the main window is still visible; asked later, an ignored request
  // and an obeyed one would look the same.
  popup.call(DO::kHideTaskButton);
  EXPECT_TRUE(IsWindowVisible(main.window())) << "a popup's hide request is ignored";
  EXPECT_TRUE(IsWindowVisible(popup.window()));
  main.call(DO::kHideTaskButton);
  EXPECT_FALSE(IsWindowVisible(main.window()));
  main.call(DO::kUnhideTaskButton);
  EXPECT_TRUE(IsWindowVisible(main.window()));
  popup.call(DO::kClose);
}

TEST_F(DisplayManager, AnswersOtherRequestsWithEventZero) {
  TestPanel popup = childPanel(kPopup, "POTHER", 2);
  popup.call(DO::kDisplayAndReturn);
  for (std::int16_t option :
       {DO::kUpdateMarked, std::int16_t{12}, DO::kJobStart, std::int16_t{100}, DO::kUpdateMenuItems}) {
    // A value other than zero goes in first, so that a leftover 0 from the previous call cannot
    // pass for the answer.
    popup.p1().EVENT_ID = 77;
    EXPECT_EQ(popup.call(option), 0) << option;
    EXPECT_EQ(popup.p1().DISPLAY_OPTION, DO::kDisplay) << option;
    EXPECT_TRUE(IsWindow(popup.window())) << option;
  }
  // This panel was never displayed, so its handle is 0. The requests must be answered with 0 as
  // well and must not create the window as a display would.
  TestPanel absent = childPanel(kPopup, "PABSENT", 2);
  for (std::int16_t option : {DO::kClose, DO::kUpdateMenuItems, DO::kMinimize}) {
    EXPECT_EQ(absent.call(option), 0) << option;
    EXPECT_EQ(absent.p1().HWND, 0u) << "no window is made for option " << option;
  }
  popup.call(DO::kClose);
}

TEST(MainWindow, ChangesItsLanguageOnRequest) {
  qv::test::BoxReporter boxes;
  qv::builder::PanelBuilder b(PT::kMain, "PLANG");
  b.languages(2).title({"English title", "Nederlandse titel"}).size(400, 300).style(WS_OVERLAPPEDWINDOW);
  TestPanel main(b.build());
  main.globals().MULTIPLE_INSTANCE = 'Y';
  main.p1().WIDTH = 400;
  main.p1().HEIGHT = 300;
  main.call(DO::kDisplayAndReturn);
  EXPECT_EQ(windowText(main.window()), "English title");
  // Writing the field changes nothing by itself; request 30 below makes the runtime take it over
  // and switch to the second title.
  main.p1().LANGUAGE_SELECTED = 2;
  main.call(DO::kChangeLanguage);
  EXPECT_EQ(main.p1().LANGUAGE_SELECTED, 2);
  EXPECT_EQ(windowText(main.window()), "Nederlandse titel");
  // Now the field asks for language 1, but through an ordinary display: the runtime puts its own 2
  // back into the panel.
  main.p1().LANGUAGE_SELECTED = 1;
  main.call(DO::kDisplayAndReturn);
  EXPECT_EQ(main.p1().LANGUAGE_SELECTED, 2) << "only request 30 changes the language";
  main.call(DO::kClose);
}

TEST_F(DisplayManager, ReturnsTheMainWindowsCloseAndExitAsEvent8010) {
  // SendMessage to a window of the same thread runs its handler before it returns, so the event is
  // already stored when the next call asks for it. That call takes it, and the one after gets 0.
  SendMessageA(main.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(IsWindow(main.window())) << "the application decides";
  EXPECT_EQ(main.call(DO::kDisplayAndReturn), qv::EventId::kCloseAndStop);
  EXPECT_EQ(main.call(DO::kDisplayAndReturn), 0) << "the slot was emptied";

  // The main window's event belongs to the panel of the call that takes it.
  TestPanel popup = childPanel(kPopup, "PEXIT", 2);
  popup.call(DO::kDisplayAndReturn);
  SendMessageA(main.window(), WM_COMMAND, 18010, 0);
  EXPECT_EQ(popup.call(DO::kDisplayAndReturn), qv::EventId::kCloseAndStop);
  // Names are padded with blanks to eight characters, so "PEXIT" is followed by three. The popup
  // is named although the exit was chosen in the main window.
  EXPECT_EQ(std::string(popup.p1().ACTIVATED_PANEL_NAME, 8), "PEXIT   ");
  popup.call(DO::kClose);
}

TEST_F(DisplayManager, ClosingAWindowOfAnotherSetHandsTheActivationBack) {
  TestPanel one = childPanel(kPopup, "PONE", 2), two = childPanel(kPopup, "PTWO", 3);
  one.call(DO::kDisplayAndReturn);
  two.call(DO::kDisplayAndReturn);
  // `two` has to be the active window before `one` closes, since the test is about closing a
  // window that is not the active one.
  SetActiveWindow(two.window());
  EXPECT_EQ(one.call(DO::kClose), qv::EventId::kInactivated) << "the window that was active gets it back";
  two.call(DO::kClose);
}

TEST_F(DisplayManager, AWindowThatClosesIsNotPaintedBeforeItGoes) {
  qv::builder::PanelBuilder b(kPopup, "PPAINTS");
  b.title({"Paints"}).size(160, 90).style(WS_POPUP | WS_CAPTION | WS_SYSMENU);
  b.control(qv::ControlType::kEdit).at(10, 10, 80, 12).style(WS_CHILD | WS_VISIBLE | WS_BORDER).field(6);
  b.control(qv::ControlType::kEdit).at(10, 30, 80, 12).style(WS_CHILD | WS_VISIBLE | WS_BORDER).field(6);
  TestPanel popup(b.build());
  popup.p1().WORKING_SET = 1;
  popup.call(DO::kDisplayAndReturn);
  // Everything of it to be drawn again, as after a page of a sheet was shown anew.
  RedrawWindow(popup.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  // Counting starts after the first display, whose own painting must not be included. The
  // assertion on hooked() matters because an idle counter would also report zero.
  qv::test::MessageCount count(popup.window());
  ASSERT_TRUE(count.hooked());
  const HWND window = popup.window();
  popup.call(DO::kClose);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(count.paints().total(), 0) << "paints " << count.paints().paints << ", frames " << count.paints().frames
                                       << ", erasures " << count.paints().erasures;
  // The opposite case with the same kind of counter: a marked window that stays open must be
  // painted by the next display. It shows that the counter sees paints and that the close did not
  // leave painting switched off.
  TestPanel other = childPanel(kPopup, "POTHER", 1);
  other.call(DO::kDisplayAndReturn);
  RedrawWindow(other.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  qv::test::MessageCount shown(other.window());
  other.call(DO::kDisplayAndReturn);
  EXPECT_GT(shown.paints().paints, 0) << "a window shown again is painted as before";
  other.call(DO::kClose);
}

// The panel's previous call was its own close, in the cell it takes again: it names itself as
// the window to activate when it closes.
TEST_F(DisplayManager, AWindowShownAgainInItsOwnCellIsNotActivatedAgainAsItCloses) {
  TestPanel popup = childPanel(kPopup, "PAGAIN", 1);
  popup.call(DO::kDisplayAndReturn);
  popup.call(DO::kClose);
  popup.call(DO::kDisplayAndReturn);
  // Activated before the counter exists, so this activation is not among the messages counted
  // below.
  SetActiveWindow(popup.window());
  qv::test::MessageCount count(popup.window(), {WM_ACTIVATE});
  popup.call(DO::kClose);
  const std::vector<WPARAM> activations = count.seen(WM_ACTIVATE);
  EXPECT_EQ(std::count_if(activations.begin(), activations.end(),
                          [](WPARAM w) { return LOWORD(w) != WA_INACTIVE; }),
            0)
      << "activations of the closing window: " << activations.size();
  EXPECT_TRUE(windowEnabled(main.window()));
  EXPECT_EQ(GetActiveWindow(), main.window()) << "the main window it disabled has the activation back";
}

TEST_F(DisplayManager, RedisplayingAWindowClosesTheWindowsOverIt) {
  TestPanel window = childPanel(kPopup, "PUNDER", 2), first = childPanel(kPopup, "POVER1", 2);
  TestPanel second = childPanel(kPopup, "POVER2", 2);
  window.call(DO::kDisplayAndReturn);
  first.call(DO::kDisplayAndReturn);
  second.call(DO::kDisplayAndReturn);
  // Both later popups must have taken the input from the first window, or the enabled state
  // checked after the redisplay would prove nothing.
  ASSERT_FALSE(windowEnabled(window.window()));
  const HWND firstWindow = first.window(), secondWindow = second.window();
  window.call(DO::kDisplayAndReturn);
  EXPECT_FALSE(IsWindow(firstWindow));
  EXPECT_FALSE(IsWindow(secondWindow));
  EXPECT_TRUE(windowEnabled(window.window()));
  window.call(DO::kClose);
}

TEST(Shutdown, ClosingTheMainWindowEndsTheRunAndTheNextCallStartsAgain) {
  qv::test::BoxReporter boxes;
  // The second round repeats everything with new panels in the same process. It passes only if the
  // first shut-down left the runtime able to register its classes and open a main window again.
  for (int run = 0; run < 2; ++run) {
    TestPanel main = mainPanel("PRUN"), popup = childPanel(kPopup, "PRUNPOP", 2);
    ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0) << "run " << run;
    popup.call(DO::kDisplayAndReturn);
    // Taken before the close, which sets the handle in panel 1 to 0.
    const HWND w = main.window(), p = popup.window();
    EXPECT_EQ(main.call(DO::kClose), 0);
    // After the main panel's close the option reads kDisplayAndReturn, whereas the other requests
    // tested above leave kDisplay behind.
    EXPECT_EQ(main.p1().DISPLAY_OPTION, DO::kDisplayAndReturn);
    EXPECT_EQ(main.p1().HWND, 0u);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(IsWindow(p)) << "the windows it owned went with it";
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    for (const char* cls : {"QV_02P", "QV_03P", "QV_04P", "QV_20P"}) {
      // Windows refuses to unregister a class while a window of it exists, so a class that is gone
      // also means that no window of it was left.
      EXPECT_FALSE(GetClassInfoExA(GetModuleHandleA(nullptr), cls, &wc)) << cls << " unregistered";
    }
  }
}

// Request 40 on a later call: the windows go, and the network client gets the empty table.
QV_CHILD_CASE(client_hook) {
  TestPanel main = mainPanel("PHOOK"), popup = childPanel(kPopup, "PHOOKPOP", 2);
  main.call(DO::kDisplayAndReturn);
  popup.call(DO::kDisplayAndReturn);
  const HWND w = main.window(), p = popup.window();
  // Receives the runtime's answer in the place of the second argument. The members follow one
  // another without padding, 12 bytes in all, and the two integers are addresses that are turned
  // back into pointers below.
  struct Hook {
    std::int32_t highest;
    char capacity[4];
    std::int32_t firstCell;
  } hook{};
  char connection[64] = {};
  std::int16_t option = DO::kClientHook;
  // The request goes straight into bytes 12 and 13 of panel 1, because QV32 is called directly
  // with the hook and the connection as its second and third arguments.
  std::memcpy(popup.panel1.data() + 12, &option, sizeof option);
  QV32(popup.panel1.data(), &hook, connection, popup.panel4.data());
  if (IsWindow(w) || IsWindow(p)) return 1;
  // The capacity is four digits without a terminating zero, hence memcmp over 4 bytes. Both
  // addresses are checked here, before they are read through.
  if (std::memcmp(hook.capacity, "0200", 4) != 0 || hook.firstCell == 0 || hook.highest == 0) return 2;
  if (*reinterpret_cast<const std::int16_t*>(static_cast<std::uintptr_t>(hook.highest)) != 0) return 3;
  const auto* cell = reinterpret_cast<const unsigned char*>(static_cast<std::uintptr_t>(hook.firstCell));
  // 200 cells of 440 bytes make 88000 bytes, and 200 is also the capacity reported above. One byte
  // that is not zero means that a closed window left something in its cell.
  for (int i = 0; i < 440 * 200; ++i) {
    if (cell[i] != 0) return 4;
  }
  return 0;
}

TEST(ClientHook, ClosesEveryWindowAndHandsOverTheEmptyTable) {
  const auto r = qv::test::runChild("client_hook");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
}

// Request 41 starts a server job on the first call; on a later call it is an unknown request.
QV_CHILD_CASE(job_start) {
  TestPanel main = mainPanel("PJOB");
  char connection[64] = {};
  std::int16_t option = DO::kJobStart;
  std::memcpy(main.panel1.data() + 12, &option, sizeof option);
  QV32(main.panel1.data(), main.panel2.data(), connection, main.panel4.data());
  // The option went in as kJobStart, so finding kDisplayAndReturn shows that the runtime has
  // answered the request.
  if (main.p1().DISPLAY_OPTION != DO::kDisplayAndReturn) return 1;
  if (std::string(&main.globals().RUNTIME_VERSION_MAJOR, 5) != "25520") return 2;
  // The null title matches a window of the class under any title, so a main window must not exist
  // at all.
  if (FindWindowA("QV_02P", nullptr) != nullptr) return 3;
  return 0;
}

TEST(JobStart, SetsUpTheJobWithoutAWindow) {
  const auto r = qv::test::runChild("job_start");
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
}

// A base panel in another set than 1 is shown in set 1 after a warning.
QV_CHILD_CASE(base_panel_in_set_3) {
  TestPanel main = mainPanel("PWARN"), base = childPanel(PT::kBase, "PWBASE", 3, WS_CHILD);
  main.call(DO::kDisplayAndReturn);
  base.call(DO::kDisplayAndReturn);
  // Evaluated before the main panel closes, as the base window goes with it. The set started as 3,
  // so reading 1 shows that the runtime wrote the forced value back into the panel.
  const bool shown = IsWindow(base.window()) && base.p1().WORKING_SET == 1;
  main.call(DO::kClose);
  return shown ? 0 : 1;
}

TEST(BasePanel, InAnotherSetIsForcedIntoSetOneAfterAWarning) {
  qv::test::ChildProcess child("base_panel_in_set_3");
  ASSERT_TRUE(child.started());
  qv::test::BoxWatcher watcher(child.processId(), IDOK);
  const auto r = child.wait();
  ASSERT_TRUE(r.finished) << "a box stayed open";
  EXPECT_EQ(r.exitCode, 0u);
  const auto seen = watcher.seen();
  ASSERT_FALSE(seen.empty());
  const qv::test::SeenBox& box = seen.front();
  EXPECT_EQ(box.title, "GUI Quorvel (QV32) Warning!");
  // The box still gives the set that the panel asked for, 3 as four digits, although the panel
  // ends up in set 1.
  EXPECT_NE(box.text.find("This panel is a Base (Working-set 0003)."), std::string::npos) << box.text;
  EXPECT_NE(
      box.text.find(
          "\rYou are trying to display a Base panel with a\rWORKING-SET other than 1!  Forced it to set 1!"),
      std::string::npos)
      << box.text;
}

// A short run with the trace on: the lines of finding, creating, disabling and closing.
QV_CHILD_CASE(traced_run) {
  TestPanel main = mainPanel("PTRACE"), popup = childPanel(kPopup, "PTPOP", 1);
  main.call(DO::kDisplayAndReturn);
  // The popup has no window until this call creates it, so the handle comes from a function
  // evaluated when the action runs, not from a value taken now.
  qv::test::callWhileActing(popup, DO::kDisplay,
                            {{300, qv::test::post([&] { return popup.window(); }, WM_SYSCOMMAND, SC_CLOSE)}});
  popup.call(DO::kDisplayAndReturn);
  popup.call(std::int16_t{10});
  popup.call(DO::kClose);
  main.call(DO::kClose);
  return 0;
}

TEST(Trace, NamesEveryStepOfTheDisplayManager) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_run");
  const qv::test::ChildResult& r = traced.result;
  ASSERT_TRUE(r.finished);
  const auto lines = traced.lines;
  auto values = [&](const std::string& label) {
    std::vector<std::string> v;
    // The first 65 characters are the four value columns, 20 + 15 + 15 + 15 wide. A column without
    // a value is all blanks, which is what blank15 stands for below.
    for (const auto& l : qv::test::withLabel(lines, label)) v.push_back(l.values.substr(0, 65));
    return v;
  };
  const std::string blank15(15, ' ');
  EXPECT_EQ(values("Register Class"),
            (std::vector<std::string>{"QV_04P              +0000000004    " + blank15 + blank15,
                                      "QV_03P              +0000000003    " + blank15 + blank15,
                                      "QV_02P              +0000000002    " + blank15 + blank15,
                                      "QV_20P              +0000000020    " + blank15 + blank15}));
  const auto current = values("Current:(SOJ) (Name/Set/Cell/hWnd)");
  ASSERT_EQ(current.size(), 5u);
  // Comparing 50 characters covers the name, set and cell and leaves out the window handle, which
  // differs from run to run. Cell 0 on the first call means that the popup was not open yet; the
  // second call finds it in cell 2, behind the main window in cell 1.
  EXPECT_EQ(current[0].substr(0, 50), "PTPOP               +0000000001    +0000000000    ");
  EXPECT_EQ(current[1].substr(0, 50), "PTPOP               +0000000001    +0000000002    ");
  EXPECT_EQ(values(">Create:      (Name/Set/Cell/Mode)"),
            (std::vector<std::string>{"PTPOP               +0000000001    +0000000002    (Modeless)     "}));
  // The popup is displayed twice but disables the main window once, when it is created, and the
  // single AutoEnable line below is the counterpart at its close.
  EXPECT_EQ(values(">Disable window:   (Name/Set/Cell)"),
            (std::vector<std::string>{"PTRACE              +0000000000    +0000000001    " + blank15}));
  EXPECT_EQ(values(">AutoEnable:       (Name/Set/Cell)"),
            (std::vector<std::string>{"PTRACE              +0000000000    +0000000001    " + blank15}));
  EXPECT_EQ(values(">Unknown action:        (Name/Set)").size(), 1u);
  EXPECT_EQ(values("GetMessage exiting     (Event/Int)"),
            (std::vector<std::string>{"+0000008003         +0000000001    " + blank15 + blank15,
                                      "+0000008901         +0000000001    " + blank15 + blank15}))
      << "option 0 waits until the close box's event; the close of the popup returns the 8901 it left";
  EXPECT_EQ(values("Sending DestroyWindow to-->(Panel)").size(), 2u);
  EXPECT_EQ(values("Shutting down...        (Event ID)").size(), 1u);
  const auto requests = values("Request:       (Act/Name/Set/hWnd)");
  // The child makes six calls, and the first display of the main panel has no request line, so
  // index 0 is the popup's waiting display and index 2 the call with option 10.
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_EQ(requests[0].substr(0, 20), "Display             ");
  EXPECT_EQ(requests[1].substr(0, 20), "Display/Return      ");
  EXPECT_EQ(requests[2].substr(0, 20), "Update Marked       ");
  EXPECT_EQ(requests[3].substr(0, 20), "Close               ");
  const auto objects = values("Objects:   (Brush/Cursor/Font/Mem)");
  ASSERT_FALSE(objects.empty());
  EXPECT_EQ(objects.front().substr(0, 20), "+0000000216         ");
  // The last count is zero in all four columns: every brush, cursor, font and memory block counted
  // during the run has been given back by the end.
  EXPECT_EQ(objects.back().substr(0, 65),
            "+0000000000         +0000000000    +0000000000    +0000000000    ");
}

}  // namespace
