// The scrolling client of the single-document main window: scroll bars that appear when the base
// panel is larger than the visible area, the scroll requests, and the content that moves with them.
#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/display/display_state.h"
#include "runtime/records/private_messages.h"
#include "tests/support/display_panels.h"

namespace {

using qv::test::TestPanel;
namespace DO = qv::DisplayOption;
namespace PM = qv::PrivateMessage;

// The fixture stands a base panel in the main panel's client window and drives that client with
// plain window messages. Tests then compare the scroll fields of cell(1), the bars as Windows
// reports them, and the place of the base panel.
class ScrollingClient : public testing::Test {
 protected:
  void SetUp() override {
    // The main panel is shown first because the client, which must turn out to be the base panel's
    // parent, is a child of its window.
    ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0);
    base.call(DO::kDisplayAndReturn);
    client = FindWindowExA(main.window(), nullptr, "QV_03P", nullptr);
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(GetParent(base.window()), client);
    RECT r{};
    GetClientRect(client, &r);
    w = r.right;
    h = r.bottom;
    origin = top();
  }
  void TearDown() override {
    // The globals outlive the fixture, so a content size left here would reach the next test.
    g().CONTENT_WIDTH = g().CONTENT_HEIGHT = 0;
    // TearDown also runs after a fatal failure in SetUp, when there may be no window to close.
    if (IsWindow(main.window())) main.call(DO::kClose);
  }

  static qv::RuntimeGlobalData& g() { return qv::displayState().globals; }
  static qv::WindowCell& cell() { return qv::displayState().cell(1); }
  // The size travels in the message alone, so a test can pose a visible area without resizing the
  // window.
  void visible(int width, int height) { SendMessageA(client, WM_SIZE, 0, MAKELPARAM(width, height)); }
  void content(int width, int height) {
    // Both globals must be set before the message goes out, since its parameters are zero and
    // carry no size.
    g().CONTENT_WIDTH = width;
    g().CONTENT_HEIGHT = height;
    SendMessageA(client, PM::kSize, 0, 0);
  }
  void scroll(UINT message, WORD code, short thumb = 0) {
    SendMessageA(client, message, MAKEWPARAM(code, static_cast<WORD>(thumb)), 0);
  }
  int range(int bar) {
    // Starting at -1 makes a failed query miss the check on low instead of passing for an empty
    // range.
    int low = -1, high = -1;
    GetScrollRange(client, bar, &low, &high);
    EXPECT_EQ(low, 0);
    return high;
  }
  // Where the base panel stands in the client: it moves as the content scrolls.
  POINT top() {
    RECT r{};
    GetWindowRect(base.window(), &r);
    POINT p{r.left, r.top};
    // Client coordinates keep the result independent of where the main window stands on the
    // screen.
    ScreenToClient(client, &p);
    return p;
  }

  qv::test::BoxReporter boxes;
  TestPanel main = qv::test::mainPanel("PSCROLL");
  TestPanel base = qv::test::childPanel(qv::PanelType::kBase, "PSBASE", 1, WS_CHILD);
  HWND client = nullptr;
  int w = 0, h = 0;  // the visible area without bars
  POINT origin{};
};

TEST_F(ScrollingClient, ShowsNoBarsForContentThatFits) {
  // Content exactly as large as the area is the limit case: one pixel more would no longer fit.
  content(w, h);
  EXPECT_EQ(cell().WC_VSCROLL_MAX, 0);
  EXPECT_EQ(cell().WC_HSCROLL_MAX, 0);
  EXPECT_EQ(range(SB_VERT), 0);
  EXPECT_EQ(range(SB_HORZ), 0);
}

TEST_F(ScrollingClient, MovesAPageOfARangeOfOneByNothing) {
  // The range is written straight into the cell, because a range of exactly 1 is what makes the
  // page step round down to nothing.
  cell().WC_VSCROLL_MAX = 1;
  cell().WC_VSCROLL_POS = 0;
  scroll(WM_VSCROLL, SB_PAGEDOWN);
  EXPECT_EQ(cell().WC_VSCROLL_POS, 0) << "1 / 10 is 0";
  scroll(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(cell().WC_VSCROLL_POS, 1);
  EXPECT_EQ(top().y, origin.y - 1);
  // TearDown resets only the content size, so the range set by hand is put back here.
  cell().WC_VSCROLL_MAX = 0;
  scroll(WM_VSCROLL, SB_LINEUP);
}

TEST_F(ScrollingClient, ScrollsByLinesPagesAndTheThumbAndMovesTheContent) {
  content(w + 200, h + 250);
  // The bars take their room from the visible area, which the ranges follow.
  RECT r{};
  GetClientRect(client, &r);
  EXPECT_EQ(cell().WC_CLIENT_HEIGHT, r.bottom);
  // Each range is the content minus what the bars leave visible. If the horizontal bar takes 17
  // pixels, r.bottom is h - 17 and vmax is 267.
  const int vmax = h + 250 - r.bottom, hmax = w + 200 - r.right;
  ASSERT_EQ(cell().WC_VSCROLL_MAX, vmax);
  ASSERT_EQ(cell().WC_HSCROLL_MAX, hmax);
  EXPECT_EQ(range(SB_VERT), vmax);
  EXPECT_EQ(range(SB_HORZ), hmax);
  scroll(WM_VSCROLL, SB_LINEUP);
  EXPECT_EQ(cell().WC_VSCROLL_POS, 0) << "a line up at 0 changes nothing";
  EXPECT_EQ(top().y, origin.y);
  scroll(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(cell().WC_VSCROLL_POS, 1);
  EXPECT_EQ(top().y, origin.y - 1);
  scroll(WM_VSCROLL, SB_PAGEDOWN);
  // A page is a tenth of the range in whole pixels: with vmax 267 the position goes from 1 to 27,
  // and the page up returns it to 1.
  EXPECT_EQ(cell().WC_VSCROLL_POS, 1 + vmax / 10);
  EXPECT_EQ(cell().WC_VSCROLL_STEP, vmax / 10);
  scroll(WM_VSCROLL, SB_PAGEUP);
  EXPECT_EQ(cell().WC_VSCROLL_POS, 1);
  scroll(WM_VSCROLL, SB_THUMBTRACK, static_cast<short>(vmax));
  EXPECT_EQ(cell().WC_VSCROLL_POS, vmax);
  EXPECT_EQ(top().y, origin.y - vmax) << "the thumb moves by exactly the difference";
  EXPECT_EQ(GetScrollPos(client, SB_VERT), vmax);
  scroll(WM_VSCROLL, SB_THUMBTRACK, static_cast<short>(vmax + 100));
  EXPECT_EQ(cell().WC_VSCROLL_POS, vmax) << "beyond the end stays at the end";
  EXPECT_EQ(top().y, origin.y - vmax);
  scroll(WM_HSCROLL, SB_THUMBPOSITION, static_cast<short>(hmax + 50));
  EXPECT_EQ(cell().WC_HSCROLL_POS, hmax) << "clamped at the maximum";
  EXPECT_EQ(top().x, origin.x - hmax);

  // A smaller visible area: a larger range, the content stays where it is.
  visible(r.right, r.bottom - 50);
  // Losing 50 pixels of height adds 50 to the range, so the unchanged position now lies 50 short
  // of the end.
  EXPECT_EQ(cell().WC_VSCROLL_MAX, vmax + 50);
  EXPECT_EQ(cell().WC_VSCROLL_POS, vmax);
  EXPECT_EQ(top().y, origin.y - vmax);
  // Content smaller than the area: the bars go and the content comes back.
  content(w / 2, h / 2);
  EXPECT_EQ(cell().WC_VSCROLL_MAX, 0);
  EXPECT_EQ(cell().WC_VSCROLL_POS, 0);
  EXPECT_EQ(cell().WC_HSCROLL_POS, 0);
  EXPECT_EQ(top().y, origin.y);
  EXPECT_EQ(top().x, origin.x);
}

TEST_F(ScrollingClient, DropsBothBarsWhenGivingBackTheirRoomMakesTheContentFit) {
  // The content looks too large for this area, yet fits exactly once the room of both bars is
  // added back.
  visible(w - g().VSCROLL_WIDTH, h - g().HSCROLL_HEIGHT);  // as if both bars were shown
  content(w, h);
  EXPECT_EQ(cell().WC_VSCROLL_MAX, 0);
  EXPECT_EQ(cell().WC_HSCROLL_MAX, 0);
  visible(w, h - g().HSCROLL_HEIGHT);
  content(w, h);
  EXPECT_EQ(cell().WC_VSCROLL_MAX, 0) << "only the horizontal bar's room was missing";
}

TEST_F(ScrollingClient, ForgetsItsScrollStateOnTheResetWithoutMovingTheContent) {
  content(w + 200, h + 250);
  // 40 is within the range, which is at least 250 because the bars can only shrink the area.
  scroll(WM_VSCROLL, SB_THUMBTRACK, 40);
  SendMessageA(client, PM::kSizeInit, 0, 0);
  EXPECT_EQ(cell().WC_VSCROLL_POS, 0);
  EXPECT_EQ(cell().WC_VSCROLL_MAX, 0);
  // Position and panel disagree after the reset: the cell says 0 while the panel still stands 40
  // pixels up.
  EXPECT_EQ(top().y, origin.y - 40);
}

}  // namespace
