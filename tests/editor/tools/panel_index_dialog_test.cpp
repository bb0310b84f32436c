// The panel index as the editor calls it, driven from outside: TOOLCALL calls QVE-INDX over the
// editor's main window, the test clicks the list's column titles and double-clicks its rows as the
// mouse reports them, presses Rescan Directory and Cancel, and reads what each call returned.
#include <gtest/gtest.h>
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <string>
#include <vector>

#include "common/display_number.h"
#include "tests/editor/generator/copybook_lines.h"
#include "tests/editor/tools/generated_copybooks.h"
#include "tests/editor/tools/index_window.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/loop_mark.h"
#include "tests/support/started_program.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr int kUpdatedColumn = 3;

class PanelIndexDialog : public testing::Test {
 protected:
  PanelIndexDialog()
      : dir("qv-index-dialog-" + std::to_string(GetCurrentProcessId())), results(dir.file("results.txt")) {}
  std::string folder() const { return dir.path() + "\\"; }
  std::vector<std::string> calls() const { return copybookLines(ScratchDirectory::read(results)); }
  // The folder without its final "\\", which would quote the quote after it; the index adds it.
  std::string arguments(std::string folder, int calls) const {
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return "\"" + results + "\" index \"" + folder + "\" COB " + std::to_string(calls);
  }

  ScratchDirectory dir;
  std::string results;
};

TEST_F(PanelIndexDialog, TwoPicksByTheDateBothWaysTheSecondFromTheKeptList) {
  saveIndexPanels(folder());
  StartedProgram editor("TOOLCALL.exe", arguments(folder(), 2));
  ASSERT_TRUE(editor.ok());
  const IndexWindow first = IndexWindow::shown();
  ASSERT_NE(first.list, nullptr);
  EXPECT_TRUE(waitUntil([&] { return first.count() == "000000004"; }, 10000)) << first.count();
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVEINDEX-by-name"));
  EXPECT_TRUE(IsWindowEnabled(first.list));
  first.clickTitle(kUpdatedColumn);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVEINDEX-by-date"));
  const std::vector<std::uint32_t> oldestFirst = graphics::screenPixels(first.firstRow());
  first.doubleClickFirstRow();

  // The second call shows the kept list in the order of the pick, then the other way round.
  const IndexWindow second = IndexWindow::shown(first.dialog);
  ASSERT_NE(second.list, nullptr);
  EXPECT_EQ(second.count(), "000000004");
  EXPECT_TRUE(waitUntil([&] { return graphics::screenPixels(second.firstRow()) == oldestFirst; }, 10000))
      << "the second call did not keep the order of the pick";
  second.clickTitle(kUpdatedColumn);
  second.doubleClickFirstRow();
  ASSERT_EQ(editor.exitCode(20000), 0);
  EXPECT_EQ(calls(), (std::vector<std::string>{"picked " + folder() + "PNLD.COB", "picked " + folder() + "PNLC.COB"}));
}

TEST_F(PanelIndexDialog, TheKeptListServesUntilARescan) {
  saveIndexPanels(folder());
  {
    StartedProgram editor("TOOLCALL.exe", arguments(folder(), 1));
    const IndexWindow w = IndexWindow::shown();
    ASSERT_NE(w.list, nullptr);
    EXPECT_TRUE(waitUntil([&] { return w.count() == "000000004"; }, 10000));
    w.press("Cancel");
    ASSERT_EQ(editor.exitCode(20000), 0);
    EXPECT_EQ(calls(), std::vector<std::string>{"cancelled"});
  }
  ASSERT_TRUE(DeleteFileA(dir.file("PNLB.COB").c_str()));
  StartedProgram editor("TOOLCALL.exe", arguments(folder(), 1));
  const IndexWindow w = IndexWindow::shown();
  ASSERT_NE(w.list, nullptr);
  EXPECT_EQ(w.count(), "000000004") << "the kept list, not a scan";
  w.press("Rescan Directory");
  EXPECT_TRUE(waitUntil([&] { return w.count() == "000000003"; }, 10000)) << w.count();
  w.press("Cancel");
  ASSERT_EQ(editor.exitCode(20000), 0);
  EXPECT_EQ(ScratchDirectory::read(dir.file("W-QVINDX")).size(), 3u * 163u);
}

// A scan shows its progress over the index: the share of the folder's files looked at, in a
// smooth bar, until the list is ready. The program is held still while the bar is looked at.
TEST_F(PanelIndexDialog, AScanShowsItsProgress) {
  constexpr int kCopies = 2000;
  PanelMaker p(PanelType::kPopup, "MANY");
  const std::string copybook = ScratchDirectory::read(saveCopybook(folder(), p));
  for (int i = 1; i < kCopies; ++i) dir.write("M" + zeroPadded(i, 7) + ".COB", copybook);
  StartedProgram editor("TOOLCALL.exe", arguments(folder(), 1));
  ASSERT_TRUE(editor.ok());
  HWND progress = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (progress = windowTitled("Indexing Panels")) != nullptr; }, 20000));
  const std::vector<HWND> bars = controlsOf(progress, PROGRESS_CLASSA);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_NE(GetWindowLongA(bars.front(), GWL_STYLE) & PBS_SMOOTH, 0);
  DWORD_PTR percent = 0;
  EXPECT_TRUE(waitUntil([&] {
    return SendMessageTimeoutA(bars.front(), PBM_GETPOS, 0, 0, SMTO_NORMAL, 1000, &percent) != 0 && percent > 0;
  }, 20000)) << "the bar did not move";
  {
    const HeldProgram held(editor);
    ASSERT_TRUE(held.ok());
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVEINDX2"));
  }
  EXPECT_LE(percent, 100u);
  const IndexWindow w = IndexWindow::shown();
  ASSERT_NE(w.list, nullptr);
  EXPECT_TRUE(waitUntil([&] { return w.count() == "00000" + std::to_string(kCopies); }, 10000)) << w.count();
  EXPECT_EQ(windowTitled("Indexing Panels"), nullptr) << "the progress panel stays after the scan";
  w.press("Cancel");
  ASSERT_EQ(editor.exitCode(20000), 0);
}

TEST_F(PanelIndexDialog, AFolderWithoutPanelsShowsAnEmptyProtectedList) {
  const std::string empty = dir.file("EMPTY") + "\\";
  ASSERT_TRUE(CreateDirectoryA(dir.file("EMPTY").c_str(), nullptr));
  StartedProgram editor("TOOLCALL.exe", arguments(empty, 1));
  const IndexWindow w = IndexWindow::shown();
  ASSERT_NE(w.list, nullptr);
  EXPECT_EQ(w.count(), "000000000");
  EXPECT_FALSE(IsWindowEnabled(w.list));
  // The message comes in a box over the index, the listing's error with it.
  HWND box = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (box = windowTitled("Error/QVEINDEX")) != nullptr; }, 10000));
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVEINDEX-empty"));
  EXPECT_NE(FindWindowExA(box, nullptr, "Static", "Could not find PANEL source files 0202"), nullptr);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); }, 10000));
  EXPECT_TRUE(untilLoopWaits(w.dialog, 10000));
  PostMessageA(w.dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_EQ(editor.exitCode(20000), 0);
  EXPECT_EQ(calls(), std::vector<std::string>{"cancelled"});
}

}  // namespace
}  // namespace qv::test
