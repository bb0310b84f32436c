// The events a panel call returns while it waits in its message loop, driven as a user would:
// input is posted to the panel's window from a second thread or an application timer.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/box_watcher.h"
#include "tests/support/display_panels.h"
#include "tests/support/user_actions.h"

namespace {

using qv::test::callWhileActing;
using qv::test::childPanel;
using qv::test::mainPanel;
using qv::test::post;
using qv::test::TestPanel;
using qv::test::UserStep;
namespace DO = qv::DisplayOption;
namespace EV = qv::EventId;

constexpr std::int16_t kPopup = qv::PanelType::kPopup;

std::string activatedName(TestPanel& p) {
  return std::string(p.p1().ACTIVATED_PANEL_NAME, 8);
}

TestPanel timeoutPanel(const std::string& name, char type, int seconds) {
  qv::builder::PanelBuilder b(kPopup, name);
  b.title({"Panel " + name}).size(160, 90).style(WS_POPUP | WS_CAPTION | WS_SYSMENU).timeout(type, seconds);
  TestPanel p(b.build());
  p.p1().WORKING_SET = 1;
  p.p1().X_POSITION = 30;
  p.p1().Y_POSITION = 30;
  p.p1().WIDTH = 160;
  p.p1().HEIGHT = 90;
  return p;
}

class PanelEvents : public testing::Test {
 protected:
  TestPanel main = mainPanel("PEVMAIN");
  void SetUp() override { ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0); }
  void TearDown() override {
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
};

struct CommandCase {
  std::int16_t option;
  WPARAM command;
  std::int16_t event;
};

TEST_F(PanelEvents, WindowCommandsEndTheWaitWithTheirEvents) {
  const CommandCase cases[] = {
      {DO::kDisplay, SC_CLOSE, EV::kCloseWindow},
      {DO::kDisplay, SC_MINIMIZE, EV::kMinimized},
      {-5, SC_CLOSE, EV::kCloseWindow},  // a control command waits too
  };
  for (const CommandCase& c : cases) {
    TestPanel popup = childPanel(kPopup, "PEVPOP", 1, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
    const HWND w = popup.window();
    const std::int16_t event =
        callWhileActing(popup, c.option, {{300, post([w] { return w; }, WM_SYSCOMMAND, c.command)}});
    EXPECT_EQ(event, c.event) << "option " << c.option << " command " << c.command;
    EXPECT_TRUE(IsWindow(w)) << "the application decides whether the window closes";
    if (c.command == SC_MINIMIZE) {
      EXPECT_TRUE(IsIconic(w));
    } else {
      EXPECT_EQ(activatedName(popup), "PEVPOP  ");
    }
    popup.call(DO::kClose);
    EXPECT_FALSE(IsWindow(w));
  }
}

// A popup that asks for the middle (DS_CENTER), and one of the default position, stand over the
// middle of the window they belong to, wherever that window is; one of an exact position goes
// where its panel-1 places it.
TEST_F(PanelEvents, APopupCentresOverItsOwnerUnlessItHasAPlace) {
  ASSERT_TRUE(MoveWindow(main.window(), 180, 140, 520, 420, TRUE));
  RECT owner{};
  GetWindowRect(main.window(), &owner);
  TestPanel centred = childPanel(kPopup, "PCENTRE", 1, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER);
  TestPanel byDefault = childPanel(kPopup, "PDEFAULT", 1, WS_POPUP | WS_CAPTION | WS_SYSMENU, false);
  byDefault.p1().X_POSITION = byDefault.p1().Y_POSITION = 1;  // as the editor keeps a default one
  RECT r{};
  for (TestPanel* p : {&centred, &byDefault}) {
    ASSERT_EQ(p->call(DO::kDisplayAndReturn), 0);
    GetWindowRect(p->window(), &r);
    EXPECT_NEAR((r.left + r.right) / 2, (owner.left + owner.right) / 2, 1) << "across";
    EXPECT_NEAR((r.top + r.bottom) / 2, (owner.top + owner.bottom) / 2, 1) << "down";
    p->call(DO::kClose);
  }

  TestPanel placed = childPanel(kPopup, "PPLACED");
  ASSERT_EQ(placed.call(DO::kDisplayAndReturn), 0);
  GetWindowRect(placed.window(), &r);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.top, 20);
  placed.call(DO::kClose);
}

TEST_F(PanelEvents, DisplayAndReturnAnswersZeroWithoutAnActivatedPanel) {
  TestPanel popup = childPanel(kPopup, "PEVDR", 1);
  popup.p1().EVENT_ID = 55;
  EXPECT_EQ(popup.call(DO::kDisplayAndReturn), 0) << "the activation of the new window is not returned";
  EXPECT_EQ(activatedName(popup), "        ");
  EXPECT_EQ(popup.p1().ACTIVATED_WORKING_SET, 0);
  popup.call(DO::kClose);
}

struct TimeoutCase {
  const char* what;
  char type;
  UINT input;  // posted to the window every 300 ms, four times
  DWORD minMs, maxMs;
};

TEST_F(PanelEvents, TimeOutsReturn8902AfterTheirPeriod) {
  const TimeoutCase cases[] = {
      {"from the display: keys do not restart it", '2', WM_KEYDOWN, 800, 1800},
      {"inactivity: each key restarts the full period", '1', WM_KEYDOWN, 2000, 3500},
      {"inactivity: each click restarts it", '1', WM_LBUTTONDOWN, 2000, 3500},
      {"inactivity: a mouse move is no activity", '1', WM_MOUSEMOVE, 800, 1800},
  };
  for (const TimeoutCase& c : cases) {
    TestPanel popup = timeoutPanel("PEVTIME", c.type, 1);
    ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
    const HWND w = popup.window();
    const WPARAM key = c.input == WM_KEYDOWN ? VK_SHIFT : 0;
    std::vector<UserStep> input;
    for (int i = 0; i < 4; ++i)
      input.push_back({300, post([w] { return w; }, c.input, key, MAKELPARAM(5, 5))});
    const DWORD start = GetTickCount();
    EXPECT_EQ(callWhileActing(popup, DO::kDisplay, input), EV::kTimeout) << c.what;
    const DWORD spent = GetTickCount() - start;
    EXPECT_GE(spent, c.minMs) << c.what;
    EXPECT_LE(spent, c.maxMs) << c.what;
    popup.call(DO::kClose);
  }
}

// A first-display time-out survives display-and-return calls; one from each display starts again
// at the waiting display.
TEST_F(PanelEvents, AFirstDisplayTimeOutCountsFromTheWindowsCreation) {
  for (const char type : {'3', '2'}) {
    TestPanel popup = timeoutPanel("PEVFIRST", type, 1);
    const DWORD start = GetTickCount();
    ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
    while (GetTickCount() - start < 1500) {
      EXPECT_EQ(popup.call(DO::kDisplayAndReturn), 0);
      Sleep(50);
    }
    const DWORD waitStart = GetTickCount();
    EXPECT_EQ(callWhileActing(popup, DO::kDisplay, {}), EV::kTimeout) << type;
    const DWORD waited = GetTickCount() - waitStart;
    if (type == '3') {
      EXPECT_LT(waited, 850u) << "the next tick of the timer started at the creation";
    } else {
      EXPECT_GE(waited, 900u) << "a full period from this display";
    }
    popup.call(DO::kClose);
  }
}

TEST_F(PanelEvents, NoSecondsArmNoTimer) {
  TestPanel popup = timeoutPanel("PEVNONE", '1', 0);
  ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
  const HWND w = popup.window();
  EXPECT_EQ(callWhileActing(popup, DO::kDisplay, {{1500, post([w] { return w; }, WM_SYSCOMMAND, SC_CLOSE)}}),
            EV::kCloseWindow);
  popup.call(DO::kClose);
}

// The close box of a window that is not the active panel window closes nothing and reports
// nothing; the close comes with that panel's next display, once.
TEST_F(PanelEvents, AnInactiveWindowsCloseComesWithItsNextDisplayOnce) {
  TestPanel first = childPanel(kPopup, "PEVFIRST", 2), second = childPanel(kPopup, "PEVSECND", 3);
  ASSERT_EQ(first.call(DO::kDisplayAndReturn), 0);
  ASSERT_EQ(second.call(DO::kDisplayAndReturn), 0);
  PostMessageA(first.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(second.call(DO::kDisplayAndReturn), 0) << "the close box of the other window reports nothing";
  EXPECT_TRUE(IsWindow(first.window()));
  EXPECT_EQ(first.call(DO::kDisplayAndReturn), EV::kCloseWindow);
  EXPECT_EQ(first.call(DO::kDisplayAndReturn), 0) << "the close is reported once";
  EXPECT_EQ(first.call(DO::kDisplayAndReturn), 0);
  second.call(DO::kClose);
  first.call(DO::kClose);
}

// An application timer of its own is dispatched to it and never ends the call; it is used here
// to switch the active window the way a click on another window would.
struct Switcher {
  static inline std::vector<HWND> order;
  static inline std::size_t next = 0;
  static inline int ticks = 0;
  static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    ++ticks;
    if (next < order.size()) SetActiveWindow(order[next++]);
  }
};

TEST_F(PanelEvents, ActivatingAWindowOfAnotherSetReturns8901WithThatPanel) {
  TestPanel other = childPanel(kPopup, "PEVOTHER", 2), popup = childPanel(kPopup, "PEVSET1", 1);
  ASSERT_EQ(other.call(DO::kDisplayAndReturn), 0);
  ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
  // The first switch finds the waiting window fresh and is not reported; the way back is not
  // reported for the set that is active again; the second switch is.
  Switcher::order = {other.window(), popup.window(), other.window()};
  Switcher::next = 0;
  Switcher::ticks = 0;
  const UINT_PTR timer = SetTimer(nullptr, 0, 250, Switcher::tick);
  const std::int16_t event = callWhileActing(popup, DO::kDisplay, {});
  KillTimer(nullptr, timer);
  EXPECT_EQ(event, EV::kInactivated);
  EXPECT_GE(Switcher::ticks, 3) << "the application's own timer reached its procedure";
  EXPECT_EQ(activatedName(popup), "PEVOTHER");
  EXPECT_EQ(popup.p1().ACTIVATED_WORKING_SET, 2);
  popup.call(DO::kClose);
  other.call(DO::kClose);
}

// An application that moves its panel-1 while the window is open: the window answers the next
// message with 0 and asks to be closed at the one after; the next call closes it.
TEST_F(PanelEvents, AWindowWhosePanel1MovedIsCancelledAndClosed) {
  TestPanel popup = childPanel(kPopup, "PEVMOVE", 2);
  ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
  const HWND w = popup.window();
  std::memcpy(popup.p1().PANEL_NAME, "ELSEWHER", 8);
  EXPECT_EQ(SendMessageA(w, WM_GETDLGCODE, 0, 0), 0) << "the mismatch answers 0";
  SendMessageA(w, WM_NULL, 0, 0);
  EXPECT_TRUE(IsWindow(w));
  main.call(DO::kDisplayAndReturn);
  EXPECT_FALSE(IsWindow(w)) << "the display manager closed the cancelled window";
}

// Ctrl+Shift+Alt+V shows the version box while the call waits; the key is consumed and the call
// goes on waiting. The keys are held in this thread's key state, which GetKeyState reads.
struct RuntimeKeys {
  static inline HWND target = nullptr;
  static inline int step = 0;
  static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE held = step == 0 ? 0x80 : 0;
    keys[VK_CONTROL] = keys[VK_SHIFT] = keys[VK_MENU] = held;
    SetKeyboardState(keys);
    if (step == 0) PostMessageA(target, WM_KEYDOWN, 'V', 0);
    if (step == 1) PostMessageA(target, WM_SYSCOMMAND, SC_CLOSE, 0);
    ++step;
  }
};

TEST_F(PanelEvents, CtrlShiftAltVShowsTheVersionBoxAndTheCallGoesOnWaiting) {
  TestPanel popup = childPanel(kPopup, "PEVKEYS", 1);
  ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
  RuntimeKeys::target = popup.window();
  RuntimeKeys::step = 0;
  qv::test::BoxWatcher watcher(0, IDOK);
  const UINT_PTR timer = SetTimer(nullptr, 0, 300, RuntimeKeys::tick);
  const std::int16_t event = callWhileActing(popup, DO::kDisplay, {});
  KillTimer(nullptr, timer);
  EXPECT_EQ(event, EV::kCloseWindow);
  std::vector<std::string> titles;
  for (const qv::test::SeenBox& b : watcher.seen()) {
    if (b.title.rfind("Panel ", 0) != 0) titles.push_back(b.title);
  }
  EXPECT_EQ(titles, std::vector<std::string>{"GUI Quorvel Version Information"});
  popup.call(DO::kClose);
}

}  // namespace
