// What the display manager asks of a property sheet through the panel call, seen on its pages:
// hot fields that report while the call waits, a menu update, and the runtime's own messages
// that reach the sheet while the call waits.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>
#include <prsht.h>

#include <cstring>
#include <string>

#include "runtime/records/private_messages.h"
#include "tests/runtime/frames/frame_support.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/display_panels.h"
#include "tests/support/user_actions.h"

namespace {

using qv::test::callWhileActing;
using qv::test::mainPanel;
using qv::test::pump;
using qv::test::TestPanel;
using qv::test::UserStep;
namespace CT = qv::ControlType;
namespace DO = qv::DisplayOption;

constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

// Two pages, each with a hot field (flag 1) above a plain one: fields 1 and 2 on page 1, 3 and 4
// on page 2; a menu whose only item the application can grey.
struct HotSheet {
  int openItem = 0;  // before the panel, which make() fills it for
  qv::builder::BuiltPanel built;
  TestPanel p;

  HotSheet() : built(make(openItem)), p(built) {
    p.p1().WORKING_SET = 1;
    p.p1().X_POSITION = 30;
    p.p1().Y_POSITION = 30;
  }
  static qv::builder::BuiltPanel make(int& openItem) {
    qv::builder::PanelBuilder b(qv::PanelType::kPropertySheet, "PSHOT");
    b.title({"Hot sheet"}).size(180, 100);
    b.page({"First"});
    b.page({"Second"});
    b.menu({.id = 0, .text = {"File"}});
    openItem = b.menu({.level = 2, .id = 301, .text = {"Open"}});
    for (std::uint16_t page = 1; page <= 2; ++page) {
      b.control(CT::kEdit).at(10, 10, 80, 12).style(kEdit).field(6).page(page).flags({1});
      b.control(CT::kEdit).at(10, 30, 80, 12).style(kEdit).field(6).page(page);
    }
    return b.build();
  }
  char* attributes(int field) {
    return p.panel1.data() + built.header().PANEL_1_OFFSETS.OFFSET_1_FIELD_ATTRIBUTES + (field - 1) * 5;
  }
  std::string field(int n) { return std::string(p.panel4.data() + (n - 1) * 6, 6); }
  HWND page() { return reinterpret_cast<HWND>(SendMessageA(p.window(), PSM_GETCURRENTPAGEHWND, 0, 0)); }
  // Field n's edit, on whichever page holds it.
  HWND edit(int n) { return GetDlgItem(page(), 100 + n); }
};

// Types a value into the hot field of the page in front and moves on to the next field.
UserStep leaveHotField(HotSheet& s, int field, const char* value) {
  return {300, [&s, field, value] {
            const HWND edit = s.edit(field);
            SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value));
            PostMessageA(s.page(), WM_NEXTDLGCTL, 0, FALSE);
          }};
}

class SheetRequests : public testing::Test {
 protected:
  qv::test::BoxReporter boxes;
  TestPanel main = mainPanel("PSRMAIN");
  void SetUp() override { ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0); }
  void TearDown() override {
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
};

TEST_F(SheetRequests, HotFieldsOnEveryPageReportWhenTheUserLeavesThem) {
  HotSheet s;
  s.attributes(1)[0] = 'C';
  ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0);
  pump(50);
  ASSERT_NE(s.edit(1), nullptr);
  EXPECT_EQ(callWhileActing(s.p, DO::kDisplay, {leaveHotField(s, 1, "FIRST")}), 1001);
  EXPECT_EQ(s.field(1), "FIRST ");
  EXPECT_EQ(s.attributes(1)[0], 'H');

  // The user turns to the second page, which the sheet makes only now, while the call waits.
  const HWND sheet = s.p.window();
  EXPECT_EQ(callWhileActing(s.p, DO::kDisplay,
                            {{200,
                              [&] {
                                PostMessageA(sheet, PSM_SETCURSEL, 1, 0);
                                qv::test::waitUntil([&] { return s.edit(3) != nullptr; }, 3000);
                                SendMessageA(s.page(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(s.edit(3)),
                                             TRUE);
                              }},
                             leaveHotField(s, 3, "THIRD")}),
            1003);
  EXPECT_EQ(s.field(3), "THIRD ");

  s.attributes(1)[0] = 'C';
  ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0);
  pump(50);
  EXPECT_EQ(callWhileActing(s.p, DO::kDisplay, {leaveHotField(s, 1, "AGAIN")}), 1001)
      << "hot events are allowed again after an update of a sheet with two pages";
  s.p.call(DO::kClose);
}

TEST_F(SheetRequests, AMenuUpdateReachesThePageThatBuildsTheMenu) {
  HotSheet s;
  ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0);
  pump(50);
  // A panel's menu items carry their event id plus 10000.
  const auto state = [&] { return GetMenuState(GetMenu(main.window()), 10301, MF_BYCOMMAND); };
  ASSERT_NE(state(), static_cast<UINT>(-1)) << "the sheet's menu is on the main window";
  EXPECT_EQ(state() & MF_GRAYED, 0u);
  char* switches = qv::test::menuSwitches(s.p, s.built, s.openItem);
  ASSERT_NE(switches, nullptr);
  switches[0] = 'Y';
  s.p.call(DO::kUpdateMenuItems);
  EXPECT_NE(state() & MF_GRAYED, 0u) << "the item is greyed after the update request";
  s.p.call(DO::kClose);
}

TEST_F(SheetRequests, TheRuntimesOwnMessagesToTheSheetReachItsPageWhileTheCallWaits) {
  HotSheet s;
  ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0);
  pump(50);
  const HWND sheet = s.p.window();
  bool refilled = false;
  // The field changes while the call waits, after the display's own update.
  const std::int16_t event = callWhileActing(
      s.p, DO::kDisplay,
      {{200,
        [&] {
          std::memcpy(s.p.panel4.data() + 6, "LATER ", 6);
          PostMessageA(sheet, qv::PrivateMessage::kPanelUpdate, 0, 0);
        }},
       {100, [&] {
          refilled = qv::test::waitUntil([&] { return qv::test::windowText(s.edit(2)) == "LATER"; }, 3000);
          PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        }}});
  EXPECT_TRUE(refilled) << "the page refilled its field from panel-4";
  EXPECT_EQ(event, qv::EventId::kPropertySheetCancel);
  s.p.call(DO::kClose);
}

TEST_F(SheetRequests, AnUpdateRefillsThePageInFrontAndTheFirstPage) {
  HotSheet s;
  ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0);
  pump(50);
  const HWND sheet = s.p.window();
  // The user turns to the second page and works in its field.
  SendMessageA(sheet, PSM_SETCURSEL, 1, 0);
  pump(50);
  ASSERT_NE(s.edit(3), nullptr);
  SendMessageA(s.page(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(s.edit(3)), TRUE);
  pump(50);
  // The hot field the user left on the way reports first.
  for (int i = 0; i < 3 && s.p.call(DO::kDisplayAndReturn) != 0; ++i) pump(50);
  const HWND first = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_INDEXTOHWND, 0, 0));
  std::memcpy(s.p.panel4.data(), "ONE   ", 6);
  std::memcpy(s.p.panel4.data() + 12, "THREE ", 6);
  ASSERT_EQ(s.p.call(DO::kDisplayAndReturn), 0);
  pump(50);
  ASSERT_NE(s.edit(3), nullptr) << "the sheet stays on the page of the field in use";
  EXPECT_EQ(qv::test::windowText(s.edit(3)), "THREE") << "the page the user looks at";
  EXPECT_EQ(qv::test::windowText(GetDlgItem(first, 101)), "ONE");
  s.p.call(DO::kClose);
}

}  // namespace
