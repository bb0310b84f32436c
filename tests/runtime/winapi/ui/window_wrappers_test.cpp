// Window, menu, paint and resource wrappers: results, trace lines, and the error they keep only
// while tracing.
#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/entries.h"
#include "runtime/winapi/items.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/records.h"

namespace {

using qv::test::ChildOptions;

const DebugBlock kCaller = qv::test::programBlock("WINTEST", '9');

RECT adjusted(std::int32_t& result) {
  RECT r{10, 20, 110, 220};
  const std::int32_t style = WS_OVERLAPPEDWINDOW, menu = 0, exStyle = 0;
  QX_ADJUSTWINDOWRECTEX(&kCaller, &r, &style, &menu, &exStyle, &result);
  return r;
}

TEST(WindowWrappers, AdjustWindowRectExEnlargesTheRectangle) {
  std::int32_t result = 0;
  const RECT r = adjusted(result);
  EXPECT_NE(result, 0);
  EXPECT_LT(r.left, 10);
  EXPECT_LT(r.top, 20);
  EXPECT_GT(r.right, 110);
  EXPECT_GT(r.bottom, 220);
}

QV_CHILD_CASE(traced_adjust) {
  std::int32_t result = 0;
  adjusted(result);
  return result != 0 ? 0 : 1;
}

TEST(WindowWrappers, AdjustWindowRectExTracesInAndOut) {
  qv::test::EventLogCursor cursor;
  ASSERT_EQ(qv::test::runChild("traced_adjust", qv::test::withEnvironment({{"QV", "9F"}})).exitCode, 0u);
  std::vector<qv::test::LogLine> lines;
  for (const auto& l : cursor.newLines()) {
    if (l.label.rfind("AdjustWindowRectEx", 0) == 0) lines.push_back(l);
  }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].value(1), "Pre-Call            ");
  EXPECT_EQ(lines[1].label, "AdjustWindowRectEx  In:(x/y/cx/cy) ");
  EXPECT_EQ(lines[1].values.substr(0, 65), "+0000000010         +0000000020    +0000000110    +0000000220    ");
  EXPECT_EQ(lines[2].label, "AdjustWindowRectEx Out:(x/y/cx/cy) ");
  EXPECT_NE(lines[2].values.substr(0, 65), lines[1].values.substr(0, 65));
}

TEST(WindowWrappers, AppendMenuAddsAnItem) {
  HMENU menu = CreatePopupMenu();
  const std::int32_t menuItem = qv::winapi::resultItem(menu), flags = MF_STRING, id = 10001;
  std::int32_t result = 0;
  QX_APPENDMENU(&kCaller, &menuItem, &flags, &id, "&Save\0", &result);
  EXPECT_NE(result, 0);
  char text[32] = {};
  GetMenuStringA(menu, 10001, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "&Save");
  DestroyMenu(menu);
}

TEST(WindowWrappers, BeginPaintFillsThePaintRecord) {
  HWND w = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 40, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  InvalidateRect(w, nullptr, TRUE);
  const std::int32_t hwnd = qv::winapi::resultItem(w);
  PAINTSTRUCT ps{};
  std::int32_t dc = 0;
  QX_BEGINPAINT(&kCaller, &hwnd, &ps, &dc);
  EXPECT_NE(dc, 0);
  EXPECT_EQ(dc, qv::winapi::resultItem(ps.hdc));
  EXPECT_EQ(ps.rcPaint.right, 50);
  EndPaint(w, &ps);
  DestroyWindow(w);
}

TEST(WindowWrappers, BeginUpdateResourceFailsForAMissingFile) {
  const std::int32_t keep = 0;
  std::int32_t handle = -1;
  QX_BEGINUPDATERESOURCE(&kCaller, "C:\\no such folder\\none.exe\0", &keep, &handle);
  EXPECT_EQ(handle, 0);
}

}  // namespace
