// The single-document main window and the base panel it shows: when the user comes back from
// another program while the application waits, the base panel's field has the focus again and
// takes the keys typed then.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/support/display_panels.h"
#include "tests/support/user_actions.h"
#include "tests/support/bounded_wait.h"

namespace {

using qv::test::callWhileActing;
using qv::test::TestPanel;
namespace CT = qv::ControlType;
namespace DO = qv::DisplayOption;

constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr std::int16_t kDoneEvent = 500;

// The test looks these controls up as 101 and 102, in the order they are added here: the field
// first, then the button. Adding a control before them, or swapping the two, breaks that lookup.
TestPanel basePanel() {
  qv::builder::PanelBuilder b(qv::PanelType::kBase, "PKTBASE");
  b.title({"Base PKTBASE"}).size(160, 90).style(WS_CHILD);
  b.control(CT::kEdit).at(10, 10, 60, 12).style(kEdit).field(8);
  // The entry is made before the button because its return value is what ties the button to
  // kDoneEvent.
  const int done = b.menu({.type = '8', .id = kDoneEvent, .text = {"Done"}});
  b.control(CT::kPushButton)
      .at(10, 30, 50, 14)
      .style(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON)
      .menuElement(static_cast<std::uint16_t>(done));
  TestPanel p(b.build());
  p.p1().WORKING_SET = 1;
  p.p1().WIDTH = 160;
  p.p1().HEIGHT = 90;
  return p;
}

std::string textOf(HWND w) {
  char text[64] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

// The key goes in as system keyboard input and names no window, so it lands wherever the focus is.
// Posting characters to the field instead would pass even with the focus lost.
void typeKey(BYTE key) {
  keybd_event(key, 0, 0, 0);
  keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
}

TEST(MainWindowFocus, KeysTypedAfterComingBackFromAnotherProgramReachTheBasePanelsField) {
  qv::test::BoxReporter boxes;
  TestPanel main = qv::test::mainPanel("PKTMAIN");
  ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
  TestPanel base = basePanel();
  base.call(DO::kDisplayAndReturn);
  const HWND edit = GetDlgItem(base.window(), 101), done = GetDlgItem(base.window(), 102);
  ASSERT_NE(edit, nullptr);
  // The main window comes to the front before the field gets the focus, because activating a
  // window can move the focus.
  SetForegroundWindow(main.window());
  SetFocus(edit);  // the user clicked into the field
  ASSERT_TRUE(qv::test::pumpUntil([&] { return GetFocus() == edit; }, 3000));

  std::string typed;
  bool away = false, back = false;
  const std::int16_t event = callWhileActing(
      base, DO::kDisplay,
      {{200, [&] {
          // Another program's window, made and activated on a thread of its own.
          const HWND other =
              CreateWindowExA(0, "STATIC", "Another program", WS_POPUP | WS_CAPTION | WS_VISIBLE, 300, 300,
                              200, 100, nullptr, nullptr, nullptr, nullptr);
          SetForegroundWindow(other);
          // This thread owns the other window, so it has to pump messages while it waits for the
          // activation.
          away = qv::test::pumpUntil([&] { return GetForegroundWindow() == other; }, 3000);
          SetForegroundWindow(main.window());
          back = qv::test::pumpUntil([&] { return GetForegroundWindow() == main.window(); }, 3000);
          DestroyWindow(other);
          // Virtual key codes of letters equal their capital ASCII codes. No Shift is held, so the
          // case of the resulting text is not fixed, and the test compares only its length.
          for (const BYTE key : {'K', 'E', 'Y'}) typeKey(key);
          qv::test::waitUntil([&] { return textOf(edit).size() == 3; }, 3000);
          typed = textOf(edit);
          // Posted even when the wait for three characters ran out, so the panel call still ends
          // and the failure shows up in the length check rather than as a hang.
          PostMessageA(done, BM_CLICK, 0, 0);
        }}});
  EXPECT_TRUE(away) << "the other window came to the front";
  EXPECT_TRUE(back) << "the main window came back to the front";
  EXPECT_EQ(typed.size(), 3u) << "the field took the keys: \"" << typed << "\"";
  EXPECT_EQ(event, kDoneEvent);
  base.call(DO::kClose);
  main.call(DO::kClose);
}

}  // namespace
