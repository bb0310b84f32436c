// HTML Help wrapper: a help file that does not exist gives no help window and keeps the error on
// every call, traced or not.
#include <windows.h>
// The headers below need the types of windows.h.
#include <gtest/gtest.h>
#include <htmlhelp.h>

#include "tests/runtime/winapi/services/services_test_support.h"
#include "tests/support/box_watcher.h"

namespace {

using qv::test::TextItem;

const DebugBlock kCaller = qv::test::programBlock("HELPTEST");
const DebugBlock kTracingCaller = qv::test::programBlock("HELPTEST", '9');

std::int32_t showMissingHelp(const DebugBlock& caller, std::int32_t owner = 0) {
  qv::test::BoxWatcher watcher;  // in case the help control complains in a box
  TextItem<1024> file("C:\\windows\\temp\\no such help of the QV tests.chm");
  TextItem<64> data;
  const std::int32_t command = HH_DISPLAY_TOPIC;
  std::int32_t window = -1;
  QX_HTMLHELP(&caller, &owner, file, &command, data, &window);
  return window;
}

TEST(HelpWrappers, AMissingHelpFileShowsNothingAndKeepsTheError) {
  qv::test::keepInvalidHandle(kCaller);
  EXPECT_EQ(showMissingHelp(kCaller), 0);
  const auto kept = qv::test::keptError();
  EXPECT_NE(kept.code, ERROR_INVALID_HANDLE) << "replaced by what the failed call left";
  EXPECT_EQ(qv::test::lastErrorCode(kCaller), kept.code);
  EXPECT_EQ(showMissingHelp(kCaller), 0) << "the control stays loaded for the next call";
}

// With an owner window, so that the owner and the command (0) are values of their own.
QV_CHILD_CASE(traced_help) {
  const HWND owner =
      CreateWindowExA(0, "STATIC", "Help owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const std::int32_t window =
      showMissingHelp(kTracingCaller, static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(owner)));
  DestroyWindow(owner);
  return window == 0 && owner != nullptr ? 0 : 1;
}

TEST(HelpWrappers, TheTracedFailureShowsCommandAndOwner) {
  const auto run = qv::test::runTraced("traced_help");
  ASSERT_TRUE(run.result.finished);
  ASSERT_EQ(run.result.exitCode, 0u);
  EXPECT_EQ(qv::test::labelled(run.lines, "HtmlHelp").size(), 1u);
  const auto failed = qv::test::labelled(run.lines, ">HtmlHelp(HelpFile/Buf/Flags/hWnd)");
  ASSERT_EQ(failed.size(), 2u) << "the values line, then the system text line";
  EXPECT_EQ(failed[0].value(1), std::string(20, ' '));
  EXPECT_EQ(failed[0].value(2), std::string(15, ' '));
  EXPECT_EQ(failed[0].value(3), qv::test::hexShown(HH_DISPLAY_TOPIC));
  EXPECT_NE(failed[0].value(4), qv::test::hexShown(0)) << "the owner window";
}

}  // namespace
