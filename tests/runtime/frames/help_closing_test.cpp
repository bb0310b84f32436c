// Closing help with the window it belongs to: the MDI frame and the single-document main window
// both end a session of HTML Help, closing its windows and then ending it with its cookie.
#include <gtest/gtest.h>
#include <windows.h>
// The HTML Help header needs the definitions of windows.h first.
#include <htmlhelp.h>

#include <string>
#include <vector>

#include "runtime/display/display_state.h"
#include "tests/support/display_panels.h"
#include "tools/panelforge/panel_builder.h"
#include "tests/support/trace_values.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::TestPanel;
namespace DO = qv::DisplayOption;
namespace PT = qv::PanelType;

// The test prefix's HTML Help hands out no cookie, so the case sets one, as a session would.
constexpr std::int32_t kCookie = 0x51;

int closeWithCookie(TestPanel& main) {
  if (main.call(DO::kDisplayAndReturn) != 0) return 10;
  qv::displayState().globals.HTMLHELP_COOKIE = kCookie;
  const HWND window = main.window();
  SendMessageA(window, WM_CLOSE, 0, 0);
  if (IsWindow(window)) return 12;
  return qv::displayState().globals.HTMLHELP_COOKIE == 0 ? 0 : 11;
}

QV_CHILD_CASE(help_closed_by_mdi_frame) {
  qv::builder::PanelBuilder b(PT::kMdiMain, "PHMDI");
  b.title({"Help frame"}).size(400, 300).style(WS_OVERLAPPEDWINDOW);
  TestPanel main(b.build());
  main.globals().MULTIPLE_INSTANCE = 'Y';
  return closeWithCookie(main);
}

QV_CHILD_CASE(help_closed_by_main_window) {
  TestPanel main = qv::test::mainPanel("PHMAIN");
  return closeWithCookie(main);
}

struct ClosingCase {
  const char* childCase;
  const char* caller;  // the window procedure whose lines show the closing
};

class HelpClosing : public testing::TestWithParam<ClosingCase> {};

TEST_P(HelpClosing, ClosesTheViewersAndEndsTheSessionOnce) {
  const qv::test::TracedRun run = qv::test::runTraced(GetParam().childCase);
  ASSERT_TRUE(run.result.finished);
  EXPECT_EQ(run.result.exitCode, 0u) << "10: not shown, 11: the cookie was kept, 12: not closed";
  std::vector<std::string> commands;
  for (const auto& l : run.lines) {
    const bool result = l.label.rfind("HtmlHelp (", 0) == 0 || l.label.rfind(">HtmlHelp(", 0) == 0;
    if (result && l.caller.rfind(GetParam().caller, 0) == 0 && l.value(3) != std::string(15, ' '))
      commands.push_back(l.value(3));
  }
  const std::vector<std::string> expected = {qv::test::hexShown(HH_CLOSE_ALL),
                                             qv::test::hexShown(HH_UNINITIALIZE)};
  EXPECT_EQ(commands, expected);
}

INSTANTIATE_TEST_SUITE_P(FrameKinds, HelpClosing,
                         testing::Values(ClosingCase{"help_closed_by_mdi_frame", "QV_01P"},
                                         ClosingCase{"help_closed_by_main_window", "QV_02P"}));

}  // namespace
