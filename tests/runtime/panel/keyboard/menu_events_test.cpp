// Menu commands and accelerators through the panel call: the event a choice or a key posts is the
// one the waiting call returns, and a greyed item's accelerator posts nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/runtime/panel/keyboard/keyboard_panels.h"
#include "tests/support/user_actions.h"
#include "tests/support/loop_probe.h"

namespace {

using qv::test::TestPanel;
namespace DO = qv::DisplayOption;

// Accelerator numbers as the menu elements hold them, not virtual-key codes: element value 60
// answers to VK_F5, which is 116.
constexpr std::int16_t kF5 = 60;
constexpr std::int16_t kF6 = 61;

// Both panels are shown with kDisplayAndReturn, which comes back with 0, and a case then posts its
// input and calls again with kDisplay, which waits for the event. Members initialise in
// declaration order, so built must stay above popup.
class MenuEvents : public testing::Test {
 protected:
  qv::test::BoxReporter boxes;
  TestPanel main = qv::test::mainPanel("PMEMAIN");
  qv::builder::BuiltPanel built = [] {
    qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PMEVENTS");
    b.title({"Panel events"}).size(160, 90).style(WS_POPUP | WS_CAPTION | WS_SYSMENU);
    b.menu({.id = 0, .text = {"&File"}});
    b.menu({.level = 2, .id = 250, .accelerator = kF5, .text = {"&Open"}});
    b.menu({.level = 2, .id = 251, .accelerator = kF6, .text = {"&Close"}});
    return b.build();
  }();
  TestPanel popup{built};

  void SetUp() override {
    ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
    ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
  }
  void TearDown() override {
    // TearDown runs even when an ASSERT in SetUp failed, so each window is checked first; the
    // popup closes before the main window.
    if (IsWindow(popup.window())) popup.call(DO::kClose);
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
};

TEST_F(MenuEvents, AMenuCommandReturnsItsEvent) {
  // A menu command is the element's id plus 10000, so 10250 stands for &Open with id 250.
  PostMessageA(popup.window(), WM_COMMAND, 10250, 0);
  EXPECT_EQ(popup.call(DO::kDisplay), 250);
}

TEST_F(MenuEvents, AnAcceleratorReturnsItsEvent) {
  // The low word is the repeat count 1, and bits 16 to 23 hold the scan code, 0x3F for F5.
  PostMessageA(popup.window(), WM_KEYDOWN, VK_F5, 0x003F0001);
  EXPECT_EQ(popup.call(DO::kDisplay), 250);
}

TEST_F(MenuEvents, AGreyedItemsAcceleratorDoesNothing) {
  // Element 2 is &Open, counting &File as 1; its first switch greys it.
  qv::test::menuSwitches(popup, built, 2)[0] = 'Y';
  PostMessageA(popup.window(), WM_KEYDOWN, VK_F5, 0x003F0001);
  PostMessageA(popup.window(), WM_KEYDOWN, VK_F6, 0x00400001);
  EXPECT_EQ(popup.call(DO::kDisplay), 251) << "the greyed F5 posted nothing, the F6 after it did";
}

TEST(MenuEventsInFields, AnAcceleratorWorksFromInsideAField) {
  qv::test::BoxReporter boxes;
  TestPanel main = qv::test::mainPanel("PMFMAIN");
  ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
  qv::builder::PanelBuilder b(qv::PanelType::kPopup, "PMFIELD");
  b.title({"Panel field"}).size(160, 90).style(WS_POPUP | WS_CAPTION | WS_SYSMENU);
  b.control(qv::ControlType::kEdit)
      .at(5, 5, 80, 12)
      .style(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER)
      .field(10, 'B');
  b.menu({.type = '9', .id = 260, .accelerator = kF5, .text = {"Blind"}});
  TestPanel popup(b.build());
  ASSERT_EQ(popup.call(DO::kDisplayAndReturn), 0);
  // Control n has the identifier 100 + n, so the panel's only field is 101.
  const HWND edit = GetDlgItem(popup.window(), 101);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(GetWindowLongPtrA(edit, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&QV_20S));
  SendMessageA(edit, WM_CHAR, '7', 1);
  EXPECT_EQ(GetWindowTextLengthA(edit), 0) << "an alphabetic field refuses the digit";
  SendMessageA(edit, WM_CHAR, 'x', 1);
  // The key comes while the call waits; the watchdog ends the wait should it do nothing.
  const HWND window = popup.window();
  // The action holds a reference to probe, so probe is declared before user and outlives it.
  qv::test::LoopProbe probe;
  qv::test::UserActions user({{0, [edit, window, &probe] {
    probe.untilLoopRuns(window);
    // Posted to the edit, not the panel window, so the key has to find the panel's accelerator
    // from inside the field.
    PostMessageA(edit, WM_KEYDOWN, VK_F5, 0x003F0001);
  }}}, 5300);
  const std::int16_t event = popup.call(DO::kDisplay);
  user.finish();
  EXPECT_EQ(event, 260);
  EXPECT_EQ(std::string(popup.panel4.data(), 1), "x") << "the field's text went to panel-4 first";
  popup.call(DO::kClose);
  main.call(DO::kClose);
}

}  // namespace
