// The panel index as the editor calls it, driven from outside: TOOLCALL calls QVE-INDX over the
// editor's main window, the test clicks the list's column titles and double-clicks its rows as the
// mouse reports them, presses Rescan Directory and Cancel, and reads what each call returned.
#include <gtest/gtest.h>
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/editor/generator/copybook_lines.h"
#include "tests/editor/tools/generated_copybooks.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/started_program.h"
#include "tests/support/canvas.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr int kCountField = 104;  // the fourth control of the dialog: the number of panels found
constexpr int kUpdatedColumn = 3;

std::string text(HWND control) {
  char t[256] = {};
  SendMessageA(control, WM_GETTEXT, sizeof t, reinterpret_cast<LPARAM>(t));
  return t;
}

// The index's dialog as the user sees it: its list view, its column titles and its first row.
struct IndexWindow {
  HWND dialog = nullptr, list = nullptr, header = nullptr;

  // Waits for a dialog other than `previous` to come up and to wait for the user.
  static IndexWindow shown(HWND previous = nullptr) {
    IndexWindow w;
    const bool up = waitUntil(
        [&] {
          w.dialog = windowTitled("Panel Index");
          return w.dialog != nullptr && w.dialog != previous;
        },
        20000);
    if (!up) {
      ADD_FAILURE() << "no index window";
      return {};
    }
    EXPECT_TRUE(untilWaiting(w.dialog, 10000));
    w.list = FindWindowExA(w.dialog, nullptr, WC_LISTVIEWA, nullptr);
    w.header = w.list != nullptr ? FindWindowExA(w.list, nullptr, WC_HEADERA, nullptr) : nullptr;
    EXPECT_NE(w.header, nullptr);
    return w;
  }

  std::string count() const { return text(GetDlgItem(dialog, kCountField)); }

  RECT firstRow() const {
    RECT h{}, l{};
    GetWindowRect(header, &h);
    GetWindowRect(list, &l);
    return {l.left + 4, h.bottom + 1, l.right - 24, h.bottom + 13};
  }

  // A click on the column's title, and the wait until the list shows itself in its new order.
  void clickTitle(int column) const {
    RECT h{};
    GetClientRect(header, &h);
    int x = 0;
    for (int c = 0; c < column; ++c) x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, c, 0));
    x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0)) / 2;
    const std::vector<std::uint32_t> before = graphics::screenPixels(firstRow());
    const LPARAM at = MAKELPARAM(x, h.bottom / 2);
    PostMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(header, WM_LBUTTONUP, 0, at);
    EXPECT_TRUE(waitUntil([&] { return graphics::screenPixels(firstRow()) != before; }, 10000)) << "the list was not sorted again";
    EXPECT_TRUE(untilWaiting(dialog, 10000));
  }

  // The double click on the first row, as a user picks it.
  void doubleClickFirstRow() const {
    RECT h{};
    GetWindowRect(header, &h);
    const LPARAM at = MAKELPARAM(24, (h.bottom - h.top) + 7);
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(list, WM_LBUTTONUP, 0, at);
    PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageA(list, WM_LBUTTONUP, 0, at);
  }

  void press(const char* caption) const { EXPECT_TRUE(pressButton(dialog, caption)) << caption; }
};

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
  EXPECT_TRUE(untilWaiting(w.dialog, 10000));
  PostMessageA(w.dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_EQ(editor.exitCode(20000), 0);
  EXPECT_EQ(calls(), std::vector<std::string>{"cancelled"});
}

}  // namespace
}  // namespace qv::test
