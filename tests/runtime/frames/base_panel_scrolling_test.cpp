// A base panel whose controls reach beyond the single-document main window: its size becomes the
// content of the scrolling client, which shows both bars with the matching ranges and moves the
// panel when the user scrolls.
#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/display/display_state.h"
#include "tests/support/display_panels.h"

namespace {

using qv::test::TestPanel;
namespace DO = qv::DisplayOption;
namespace CT = qv::ControlType;

// Dialog units of the far edit: well outside a 500 by 400 main window.
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
// The far edit ends at 380 + 60 = 440 by 300 + 12 = 312 dialog units, well past the 160 by 90 that
// the panel declares.
constexpr int kFarX = 380, kFarY = 300, kFarWidth = 60, kFarHeight = 12;

// The far edit is the second control added and MovesThePanelWithTheBars looks it up by identifier
// 102, so the order of the controls matters.
TestPanel largeBase(const std::string& name) {
  qv::builder::PanelBuilder b(qv::PanelType::kBase, name);
  b.title({"Base " + name}).size(160, 90).style(WS_CHILD);
  b.control(CT::kEdit).at(10, 10, 60, 12).style(kEdit).field(8);
  b.control(CT::kEdit).at(kFarX, kFarY, kFarWidth, kFarHeight).style(kEdit).field(8);
  b.control(CT::kCheckBox).at(200, 120, 60, 10).style(kCheck).field(1).label({"Paid"});
  TestPanel p(b.build());
  p.p1().WORKING_SET = 1;
  p.p1().WIDTH = 160;
  p.p1().HEIGHT = 90;
  return p;
}

class BasePanelScrolling : public testing::Test {
 protected:
  void SetUp() override {
    // The main window comes first because the base panel's window becomes a child of its client. A
    // failed ASSERT ends the set-up here, with base not yet displayed.
    ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
    base.call(DO::kDisplayAndReturn);
    client = FindWindowExA(main.window(), nullptr, "QV_03P", nullptr);
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(GetParent(base.window()), client);
  }
  void TearDown() override {
    // The child goes before its frame. The IsWindow checks cover a set-up that stopped early and a
    // test that has closed base itself.
    if (IsWindow(base.window())) base.call(DO::kClose);
    if (IsWindow(main.window())) main.call(DO::kClose);
    // These globals outlive the fixture, so a content size left here would reach the next test.
    g().CONTENT_WIDTH = g().CONTENT_HEIGHT = 0;
  }
  static qv::RuntimeGlobalData& g() { return qv::displayState().globals; }
  static qv::WindowCell& mainCell() { return qv::displayState().cell(1); }
  // The far edge of the controls in pixels, as the panel's own dialog units map.
  SIZE extent() {
    // MapDialogRect scales left and right horizontally, top and bottom vertically, so a width and
    // a height can travel in right and bottom. With base units of 8 by 16, x becomes 380 * 8 / 4 =
    // 760 and the width 120, an edge at 880.
    RECT r{kFarX, kFarY, kFarWidth, kFarHeight};
    MapDialogRect(base.window(), &r);
    return {r.left + r.right, r.top + r.bottom};
  }
  int range(int bar) {
    // Starting from -1 makes a call that writes nothing fail the check for 0.
    int low = -1, high = -1;
    GetScrollRange(client, bar, &low, &high);
    EXPECT_EQ(low, 0);
    return high;
  }
  POINT panelOrigin() {
    RECT r{};
    GetWindowRect(base.window(), &r);
    POINT p{r.left, r.top};
    ScreenToClient(client, &p);
    return p;
  }

  qv::test::BoxReporter boxes;
  TestPanel main = qv::test::mainPanel("PBSMAIN");
  TestPanel base = largeBase("PBSBASE");
  HWND client = nullptr;
};

TEST_F(BasePanelScrolling, TakesTheContentSizeFromTheControlsOfTheBasePanel) {
  const SIZE edge = extent();
  EXPECT_EQ(g().CONTENT_WIDTH, edge.cx);
  EXPECT_EQ(g().CONTENT_HEIGHT, edge.cy);
  RECT visible{};
  GetClientRect(client, &visible);
  // GetClientRect leaves out the scroll bars. A panel that fitted in one direction would have
  // nothing to scroll there, and the checks below would prove nothing.
  ASSERT_LT(visible.right, edge.cx) << "the panel must be wider than the window";
  ASSERT_LT(visible.bottom, edge.cy) << "and taller";
  const LONG style = GetWindowLongA(client, GWL_STYLE);
  EXPECT_TRUE(style & WS_VSCROLL);
  EXPECT_TRUE(style & WS_HSCROLL);
  // The ranges are what the content needs beyond the area the bars leave.
  EXPECT_EQ(mainCell().WC_CLIENT_WIDTH, visible.right);
  EXPECT_EQ(mainCell().WC_CLIENT_HEIGHT, visible.bottom);
  // For example, 624 rows of content in 240 visible ones give 384, the position at which the last
  // row stands at the bottom edge.
  EXPECT_EQ(mainCell().WC_VSCROLL_MAX, edge.cy - visible.bottom);
  EXPECT_EQ(mainCell().WC_HSCROLL_MAX, edge.cx - visible.right);
  EXPECT_EQ(range(SB_VERT), edge.cy - visible.bottom);
  EXPECT_EQ(range(SB_HORZ), edge.cx - visible.right);
}

TEST_F(BasePanelScrolling, MovesThePanelWithTheBars) {
  const POINT origin = panelOrigin();
  const int vmax = mainCell().WC_VSCROLL_MAX, hmax = mainCell().WC_HSCROLL_MAX;
  // Above 10, the integer tenth used below is at least 1, so a page step that moves nothing cannot
  // pass.
  ASSERT_GT(vmax, 10);
  ASSERT_GT(hmax, 10);
  SendMessageA(client, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  EXPECT_EQ(panelOrigin().y, origin.y - vmax / 10);
  // The thumb position is absolute and travels in the 16 bits of the high word: it replaces the
  // page step already made and is not added to it.
  SendMessageA(client, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(vmax)), 0);
  SendMessageA(client, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(hmax)), 0);
  EXPECT_EQ(panelOrigin().y, origin.y - vmax);
  EXPECT_EQ(panelOrigin().x, origin.x - hmax);
  EXPECT_EQ(GetScrollPos(client, SB_VERT), vmax);
  EXPECT_EQ(GetScrollPos(client, SB_HORZ), hmax);

  // Scrolled to the end, the far edit stands inside the visible area.
  HWND farEdit = GetDlgItem(base.window(), 102);
  ASSERT_NE(farEdit, nullptr);
  RECT edit{}, area{};
  GetWindowRect(farEdit, &edit);
  GetClientRect(client, &area);
  MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&edit), 2);
  EXPECT_LE(edit.right, area.right);
  EXPECT_LE(edit.bottom, area.bottom);
  EXPECT_GE(edit.left, 0);

  SendMessageA(client, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
  SendMessageA(client, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
  EXPECT_EQ(panelOrigin().y, origin.y);
  EXPECT_EQ(panelOrigin().x, origin.x);
}

TEST_F(BasePanelScrolling, DropsTheBarsForASmallBasePanelThatReplacesIt) {
  base.call(DO::kClose);
  qv::builder::PanelBuilder b(qv::PanelType::kBase, "PBSSMALL");
  b.title({"Small"}).size(160, 90).style(WS_CHILD);
  b.control(CT::kEdit).at(10, 10, 60, 12).style(kEdit).field(8);
  TestPanel small(b.build());
  small.p1().WORKING_SET = 1;
  small.call(DO::kDisplayAndReturn);
  ASSERT_TRUE(IsWindow(small.window()));
  EXPECT_EQ(mainCell().WC_VSCROLL_MAX, 0);
  EXPECT_EQ(mainCell().WC_HSCROLL_MAX, 0);
  EXPECT_EQ(range(SB_VERT), 0);
  EXPECT_EQ(range(SB_HORZ), 0);
  // TearDown does not know this local panel, so the test closes it.
  small.call(DO::kClose);
}

}  // namespace
