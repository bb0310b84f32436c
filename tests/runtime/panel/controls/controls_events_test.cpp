// Events of a panel's controls that end the application's panel call: a push button, a hot field
// left by the user and a hot selection change, with panel-4 and the attribute table as the call
// leaves them.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "tests/runtime/panel/controls/control_panels.h"
#include "tests/support/box_watcher.h"
#include "tests/support/loop_probe.h"
#include "tests/support/user_actions.h"

namespace {

using qv::builder::PanelBuilder;
using qv::test::kChild;
using qv::test::kEditStyle;
using qv::test::Popup;
using qv::test::popupBuilder;
using qv::test::pump;
using qv::test::TestPanel;
namespace CT = qv::ControlType;
namespace DO = qv::DisplayOption;

class ControlEvents : public testing::Test {
 protected:
  qv::test::BoxWatcher boxes{0, IDOK};
  TestPanel main = qv::test::mainPanel("PEMAIN");
  void SetUp() override {
    std::memcpy(main.panel3.data(), "-}R+09", 6);
    ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
  }
  void TearDown() override {
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
};

// A popup whose display ends by itself after a few seconds, so that no case can hang.
PanelBuilder timedPopup() {
  PanelBuilder b = popupBuilder("PEVENT");
  b.timeout('1', 5);
  return b;
}

// Shows the popup and lets `user` act on it from another thread while the call waits.
template <class User>
std::int16_t waitForEvent(Popup& p, User user) {
  p.show();
  const HWND window = p.window();
  qv::test::LoopProbe probe;
  qv::test::UserActions acting({{0, [&, window] {
    probe.untilLoopRuns(window);
    user();
  }}});
  const std::int16_t event = p.panel().call(DO::kDisplay);
  // The user's messages may still be on their way: the window answers them until they are done.
  acting.answerUntilStepsRan(1);
  acting.finish();
  return event;
}

TEST_F(ControlEvents, APushButtonEndsTheCallWithItsEventAndTheTypedValue) {
  PanelBuilder b = timedPopup();
  b.control(CT::kEdit).at(5, 5, 80, 12).style(kEditStyle).field(5, 'A');
  const int ok = b.menu({.type = '8', .id = 500, .text = {"OK"}});
  b.control(CT::kPushButton)
      .at(5, 25, 50, 14)
      .style(kChild | BS_PUSHBUTTON)
      .menuElement(static_cast<std::uint16_t>(ok));
  Popup p(b);
  p.attributes(1)[0] = 'C';
  const std::int16_t event = waitForEvent(p, [&] {
    SendMessageA(p.control(1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("TYPED"));
    PostMessageA(p.control(2), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(event, 500);
  EXPECT_EQ(p.fieldText(1), "TYPED");
  EXPECT_EQ(p.attributes(1)[4], 'M');
  p.panel().call(DO::kClose);
}

TEST_F(ControlEvents, AHotFieldLeftByTheUserEndsTheCallWithItsEvent) {
  PanelBuilder b = timedPopup();
  b.control(CT::kEdit).at(5, 5, 80, 12).style(kEditStyle).field(5, 'A').flags({1});
  b.control(CT::kEdit).at(5, 25, 80, 12).style(kEditStyle).field(5, 'A');
  Popup p(b);
  p.attributes(1)[0] = 'C';
  p.show();
  // Leaving a field is told to the hot-return test by the control subclass.
  if (GetWindowLongA(p.control(1), GWL_WNDPROC) ==
      static_cast<LONG>(GetClassLongA(p.control(1), GCL_WNDPROC)))
    GTEST_SKIP() << "the edit has no control subclass";
  const std::int16_t event = waitForEvent(p, [&] {
    SendMessageA(p.control(1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("HOT"));
    PostMessageA(p.window(), WM_NEXTDLGCTL, 0, FALSE);
  });
  EXPECT_EQ(event, 1001);
  EXPECT_EQ(p.fieldText(1), "HOT  ");
  EXPECT_EQ(p.attributes(1)[0], 'H');
  EXPECT_EQ(p.attributes(1)[4], 'M');
  p.panel().call(DO::kClose);
}

// A push button the application protects or hides is no tab stop: a full hot field beside it
// cannot be left by Tab, so it reports instead of skipping on.
TEST_F(ControlEvents, AFullHotFieldReportsWhenTheOnlyPushButtonIsProtectedOrHidden) {
  for (const char option : {'P', 'I'}) {
    PanelBuilder b = timedPopup();
    b.control(CT::kEdit).at(5, 5, 80, 12).style(kEditStyle).field(5, 'A').flags({1});
    const int ok = b.menu({.type = '8', .id = 500, .text = {"OK"}});
    b.control(CT::kPushButton)
        .at(5, 25, 50, 14)
        .style(kChild | BS_PUSHBUTTON)
        .field(1)
        .menuElement(static_cast<std::uint16_t>(ok));
    Popup p(b);
    p.attributes(1)[0] = 'C';
    p.attributes(2)[3] = option;
    const std::int16_t event = waitForEvent(p, [&] {
      for (const char ch : std::string("FULL5"))
        PostMessageA(p.control(1), WM_CHAR, static_cast<WPARAM>(ch), 1);
    });
    EXPECT_EQ(event, 1001) << option;
    EXPECT_EQ(p.fieldText(1), "FULL5") << option;
    p.panel().call(DO::kClose);
  }
}

TEST_F(ControlEvents, AHotSelectionChangeEndsTheCallWithItsNegativeEvent) {
  PanelBuilder b = timedPopup();
  b.control(CT::kListBox)
      .at(5, 5, 80, 40)
      .style(kChild | WS_BORDER | LBS_NOTIFY)
      .field(4, 'A')
      .list(3, 5)
      .items('A')
      .flags({7});
  Popup p(b);
  p.setItem(1, 1, "ONE  ");
  p.setItem(1, 2, "TWO  ");
  const std::int16_t event = waitForEvent(p, [&] {
    RECT r{};
    SendMessageA(p.control(1), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    PostMessageA(p.control(1), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(p.control(1), WM_LBUTTONUP, 0, at);
  });
  EXPECT_EQ(event, -4001);
  EXPECT_EQ(p.fieldText(1), "0001");
  EXPECT_EQ(p.selection(1, 2), 'S');
  EXPECT_EQ(p.attributes(1)[0], 'H');
  p.panel().call(DO::kClose);
}

}  // namespace
