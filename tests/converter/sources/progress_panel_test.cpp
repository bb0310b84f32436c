// The source conversion's progress panel over the converter's main window, through the real panel
// call: the program, the two shares and the status-bar line shown, its place the same at every
// run of the process, and closed when the run ends. Its screenshot stays in
// build/artefacts/converter/.
#include <gtest/gtest.h>
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <string>

#include "converter/sources/progress_panel.h"
#include "converter/wizard/panels/QXMAIN2.h"
#include "floor/compiled_panel.h"
#include "runtime/records/panel_areas.h"
#include "tests/support/started_program.h"

namespace qv::test {
namespace {

HWND progressWindow() { return FindWindowA(nullptr, "Conversion Progress Report"); }

std::string statusText(HWND window) {
  const HWND bar = FindWindowExA(window, nullptr, STATUSCLASSNAMEA, nullptr);
  char text[256] = {};
  if (bar != nullptr) SendMessageA(bar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
  return text;
}

std::string fieldText(HWND window) {
  const HWND edit = FindWindowExA(window, nullptr, "Edit", nullptr);
  char text[64] = {};
  if (edit != nullptr) GetWindowTextA(edit, text, sizeof text);
  return text;
}

TEST(ProgressPanelTest, TheProgressShowsTheProgramItsSharesAndTheLinesReadThenCloses) {
  reinterpret_cast<MainPanelGlobals*>(QXMAIN2_P4)->MULTIPLE_INSTANCE = 'Y';
  CompiledPanel main(QXMAIN2::kAreas);
  main.show(DisplayOption::kDisplayAndReturn);
  RECT first{};
  for (int run = 1; run <= 2; ++run) {
    sources::ProgressPanel panel;
    ASSERT_TRUE(panel.file("CUSTMNT", 33));
    ASSERT_TRUE(panel.lines("Source Lines: 000010 of 000040 - File 000001 of 000003.", 25));
    const HWND w = progressWindow();
    ASSERT_NE(w, nullptr) << "run " << run;
    EXPECT_EQ(fieldText(w), "CUSTMNT");
    EXPECT_EQ(statusText(w), "Source Lines: 000010 of 000040 - File 000001 of 000003.");
    const HWND files = FindWindowExA(w, nullptr, PROGRESS_CLASSA, nullptr);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(SendMessageA(files, PBM_GETPOS, 0, 0), 33);
    EXPECT_EQ(SendMessageA(FindWindowExA(w, files, PROGRESS_CLASSA, nullptr), PBM_GETPOS, 0, 0), 25);
    RECT r{};
    GetWindowRect(w, &r);
    if (run == 1) {
      first = r;
      // Painted before the picture is taken by another process, while this one waits for it.
      RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      for (MSG m; PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&m);
      EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVEXPNL2")) << "no screenshot of the progress panel";
    } else {
      EXPECT_EQ(r.left, first.left) << "each run places the panel where the first did";
      EXPECT_EQ(r.top, first.top);
    }
    panel.close();
    EXPECT_EQ(progressWindow(), nullptr) << "closed when the run ends";
  }
  main.show(DisplayOption::kClose);
}

}  // namespace
}  // namespace qv::test
