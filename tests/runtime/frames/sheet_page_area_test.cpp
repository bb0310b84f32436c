// The page area of a property sheet shown by the real QV32: it holds the panel's size in the
// dialog units of the pages' own font, so that no page is cut or scrolls, and the buttons stay
// below it at the sheet's right edge.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "tests/runtime/frames/frame_support.h"
#include "tests/support/display_panels.h"

namespace {

using qv::test::mainPanel;
using qv::test::pump;
using qv::test::TestPanel;
namespace DO = qv::DisplayOption;
namespace PT = qv::PanelType;

struct PageSize {
  const char* name;
  std::int16_t width, height;  // dialog units of the panel
};

// Two pages whose fields reach the panel's right and bottom edges.
TestPanel sheetOf(const PageSize& size) {
  qv::builder::PanelBuilder b(PT::kPropertySheet, "PAREA");
  b.title({"Area sheet"}).size(size.width, size.height).style(0);
  b.page({"First"});
  b.page({"Second"});
  for (std::uint16_t page = 1; page <= 2; ++page)
    b.control(qv::ControlType::kEdit).at(4, size.height - 16, size.width - 8, 12).field(10).page(page);
  TestPanel p(b.build());
  p.p1().WORKING_SET = 1;
  p.p1().X_POSITION = 20;
  p.p1().Y_POSITION = 20;
  return p;
}

RECT inSheet(HWND sheet, HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

class SheetPageArea : public testing::TestWithParam<PageSize> {
 protected:
  qv::test::BoxReporter boxes;
  TestPanel main = mainPanel("PAMAIN");
  void SetUp() override { ASSERT_EQ(main.call(DO::kDisplayAndReturn), 0); }
  void TearDown() override {
    if (IsWindow(main.window())) main.call(DO::kClose);
  }
};

TEST_P(SheetPageArea, HoldsEveryPageWithoutScrollBars) {
  const PageSize& size = GetParam();
  TestPanel s = sheetOf(size);
  ASSERT_EQ(s.call(DO::kDisplayAndReturn), 0);
  const HWND sheet = s.window();
  ASSERT_TRUE(IsWindow(sheet));
  pump(100);
  const HWND tabs = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
  ASSERT_NE(tabs, nullptr);
  for (int index = 0; index < 2; ++index) {
    SendMessageA(sheet, PSM_SETCURSEL, index, 0);
    pump(50);
    const HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_NE(page, nullptr);
    RECT needed{0, 0, size.width, size.height};
    MapDialogRect(page, &needed);
    RECT area;
    GetClientRect(tabs, &area);
    SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    EXPECT_GE(area.right - area.left, needed.right) << "page " << index + 1;
    EXPECT_GE(area.bottom - area.top, needed.bottom) << "page " << index + 1;
    RECT client;
    GetClientRect(page, &client);
    EXPECT_GE(client.right, needed.right) << "page " << index + 1;
    EXPECT_GE(client.bottom, needed.bottom) << "page " << index + 1;
    const LONG style = GetWindowLongA(page, GWL_STYLE);
    EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), 0) << "page " << index + 1 << " scrolls";
    // The page lies inside the tab control's display area.
    const RECT tabRect = inSheet(sheet, tabs), pageRect = inSheet(sheet, page);
    EXPECT_LE(pageRect.right, tabRect.right);
    EXPECT_LE(pageRect.bottom, tabRect.bottom);
  }
  // The buttons stay below the tabs and inside the sheet, the last visible one at the tabs' right edge.
  RECT sheetClient, tabRect = inSheet(sheet, tabs);
  GetClientRect(sheet, &sheetClient);
  LONG rightmost = 0;
  for (int id : {IDOK, IDCANCEL}) {
    const HWND button = GetDlgItem(sheet, id);
    ASSERT_NE(button, nullptr);
    const RECT r = inSheet(sheet, button);
    EXPECT_GE(r.top, tabRect.bottom) << id;
    EXPECT_LE(r.bottom, sheetClient.bottom) << id;
    EXPECT_LE(r.right, sheetClient.right) << id;
    rightmost = std::max(rightmost, r.right);
  }
  for (HWND c = GetWindow(sheet, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
    if (c != tabs && IsWindowVisible(c) && GetDlgCtrlID(c) != 0) rightmost = std::max(rightmost, inSheet(sheet, c).right);
  }
  EXPECT_EQ(rightmost, tabRect.right);
  s.call(DO::kClose);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SheetPageArea,
                         testing::Values(PageSize{"wide", 180, 100}, PageSize{"tall", 110, 170},
                                         PageSize{"small", 60, 30}),
                         [](const testing::TestParamInfo<PageSize>& info) { return std::string(info.param.name); });

}  // namespace
