// The panel tester on the real QVEDIT.exe, driven as its user drives it: Execute shows a
// full-screen panel as a popup with a caption, 8 dialog units wider and 20 higher, beside the
// tester's window, which names every event, keeps the last 15 and counts them all; sample data in
// the fields; "Next Language" cycling three languages, greyed for one; the close box and the
// tester's button end the test; a hot field that keeps returning ends it with the warning; and the
// copybook on disk is never written.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/string_records.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/program_windows.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"

namespace qv::test {
namespace {

constexpr std::int16_t kExecute = 387;
constexpr const char* kTesterTitle = "Panel Tester Control Window";
constexpr int kWidth = 200, kHeight = 120;
// A static text whose size in pixels gives the panel's dialog units.
constexpr forge::Place kRuler{100, 10, 90, 100};

const ScratchDirectory& scratch() {
  static const ScratchDirectory d("tester_qvedit");
  return d;
}

// A panel of `type` with an edit (field 1), a hot check box (field 2) and a push button, titled
// "<name> 1", "<name> 2", ... in each of its languages.
void writeTested(const std::string& folder, const std::string& name, std::int16_t type, int languages) {
  forge::PanelForge f(type, name, name + " 1");
  static const char* kNames[] = {"ENGLISH", "DUTCH", "GERMAN"};
  for (int l = 1; l <= languages; ++l) {
    setText(f.model().header.LANGUAGE_NAMES[l - 1], kNames[l - 1]);
    if (l > 1) f.text(model::kClassTitle, 1, name + " " + std::to_string(l), l);
  }
  f.edit(1, {10, 10, 80, 12}, "CUST-NAME", 20);
  const int hot = f.checkBox(2, {10, 30, 60, 10}, "CUST-HOT", "Hot");
  f.hot(hot);
  f.pushButton({10, 50, 50, 14}, "OK", 101, "PUSH-OK");
  f.staticText({kRuler.x, kRuler.y, kRuler.cx, kRuler.cy}, "Ruler");
  f.position(10, 10).size(kWidth, kHeight).style(type == PanelType::kPopup ? 0x00C80000 : 0);
  saveFixture(folder, f);
  DeleteFileA((folder + name + ".TXT").c_str());
}

// The list's lines as it shows them (the runtime's list is a window of wide characters).
std::vector<std::string> listLines(HWND list) {
  std::vector<std::string> lines;
  const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int k = 0; k < count; ++k) {
    wchar_t text[256] = {};
    if (SendMessageW(list, LB_GETTEXTLEN, k, 0) < 256) SendMessageW(list, LB_GETTEXT, k, reinterpret_cast<LPARAM>(text));
    std::string line;
    for (const wchar_t* c = text; *c != 0; ++c) line += static_cast<char>(*c);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

FILETIME writtenAt(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA a{};
  GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &a);
  return a.ftLastWriteTime;
}

// One test of the editor's open panel: the tester's window, its parts and the panel under test.
struct TestRun {
  HWND tester = nullptr, tested = nullptr;
  HWND list() const { return descendantOfClass(tester, "ListBox"); }
  HWND button(const char* caption) const {
    const std::vector<HWND> found = controlsOf(tester, "Button", caption);
    return found.empty() ? nullptr : found.front();
  }
  HWND count() const { return descendantOfClass(tester, "Edit"); }
  std::string firstLine() const {
    const std::vector<std::string> lines = listLines(list());
    return lines.empty() ? std::string() : lines.front();
  }
};

bool execute(EditorRun& editor, const std::string& title, TestRun& run) {
  if (!editor.choose(kExecute, [&] { return (run.tester = editor.waiting(kTesterTitle, 0)) != nullptr; })) return false;
  return waitUntil([&] {
    const std::vector<HWND> w = windowsOf(editor.processId(), title);
    run.tested = w.empty() ? nullptr : w.front();
    return run.tested != nullptr && IsWindowVisible(run.tested);
  }, kEditorWait);
}

bool ended(const TestRun& run) {
  return waitUntil([&] { return !IsWindow(run.tester) && !IsWindow(run.tested); }, kEditorWait);
}

// The client's size in dialog units as the panel's ruler measures them.
POINT clientUnits(HWND panel) {
  RECT client{}, ruler{};
  GetClientRect(panel, &client);
  GetWindowRect(descendantOfClass(panel, "Static", "Ruler"), &ruler);
  const double across = (ruler.right - ruler.left) / double(kRuler.cx), down = (ruler.bottom - ruler.top) / double(kRuler.cy);
  return {static_cast<LONG>(client.right / across + 0.5), static_cast<LONG>(client.bottom / down + 0.5)};
}

TEST(PanelTester, AFullScreenPanelIsTestedAsAPopupWithItsEventsLanguagesAndData) {
  const std::string folder = scratch().path() + "\\";
  useSessionProfile(folder);
  writeTested(folder, "PTESTER", PanelType::kBase, 3);
  const std::string copybook = folder + "PTESTER.COB", before = ScratchDirectory::read(copybook);
  const FILETIME writtenBefore = writtenAt(copybook);
  EditorRun editor(copybook);
  ASSERT_TRUE(editor.dismissSplash());
  ASSERT_NE(withOneDesignWindow(editor), nullptr) << "no design window";

  TestRun run;
  ASSERT_TRUE(execute(editor, "PTESTER 1", run)) << shownWindows(editor.processId());
  // A popup with a caption and a system menu, 8 units wider and 20 higher than the panel.
  const LONG style = GetWindowLongA(run.tested, GWL_STYLE);
  EXPECT_EQ(style & WS_CHILD, 0);
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  const POINT units = clientUnits(run.tested);
  EXPECT_NEAR(units.x, kWidth + 8, 1);
  EXPECT_NEAR(units.y, kHeight + 20, 1);
  EXPECT_EQ(textOf(run.count()), "000");
  EXPECT_TRUE(IsWindowEnabled(run.button("Next Language")));
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVCLOSE-beside-a-tested-panel"));

  // Sixteen events: the first (the hot box's) is pushed out by fifteen presses of the button.
  const HWND hot = controlsOf(run.tested, "Button", "Hot").front(), ok = controlsOf(run.tested, "Button", "OK").front();
  ASSERT_TRUE(clickUntil(hot, [&] { return textOf(run.count()) == "001"; })) << textOf(run.count());
  EXPECT_EQ(run.firstLine(), "CUST-HOT-H");
  for (int k = 2; k <= 16; ++k) {
    char counted[4];
    std::snprintf(counted, sizeof counted, "%03d", k);
    ASSERT_TRUE(clickUntil(ok, [&] { return textOf(run.count()) == counted; })) << k << ": " << textOf(run.count());
  }
  const std::vector<std::string> lines = listLines(run.list());
  EXPECT_EQ(lines, std::vector<std::string>(15, "PUSH-OK"));

  // Sample data in the fields, shown at the panel's next call.
  ASSERT_TRUE(clickUntil(run.button("Show data in fields"), [&] {
    return textOf(controlsOf(run.tested, "Edit").front()) == "Iligitimi non Carbor";
  })) << textOf(controlsOf(run.tested, "Edit").front());

  // Next Language over three languages: 2, 3, 1, 2, each named in the list's first line.
  const char* const expected[] = {"2", "3", "1", "2"};
  const char* const names[] = {"DUTCH", "GERMAN", "ENGLISH", "DUTCH"};
  for (int k = 0; k < 4; ++k) {
    const std::string title = std::string("PTESTER ") + expected[k];
    EXPECT_TRUE(clickUntil(run.button("Next Language"), [&] { return titleOf(run.tested) == title; }))
        << "step " << k + 1 << ": " << titleOf(run.tested);
    EXPECT_EQ(run.firstLine(), std::string("Language ") + expected[k] + " " + names[k]);
  }

  // The panel's own close box ends the test like the tester's button.
  PostMessageA(run.tested, WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(ended(run)) << shownWindows(editor.processId());
  ASSERT_NE(editor.main(), nullptr) << "the design window does not wait again";

  // A hot field that keeps returning ends the next test with the warning.
  TestRun loop;
  ASSERT_TRUE(execute(editor, "PTESTER 1", loop)) << shownWindows(editor.processId());
  {
    BoxWatcher boxes(editor.processId(), IDOK);
    const HWND box = controlsOf(loop.tested, "Button", "Hot").front();
    for (int k = 1; k <= 6 && boxes.seen().empty(); ++k) {
      char counted[4];
      std::snprintf(counted, sizeof counted, "%03d", k);
      clickUntil(box, [&] { return !boxes.seen().empty() || textOf(loop.count()) == counted; });
    }
    ASSERT_TRUE(boxes.waitFor(1, kEditorWait)) << "no warning; count " << textOf(loop.count());
    EXPECT_EQ(boxes.seen()[0].title, "INFORMATION...");
    EXPECT_NE(boxes.seen()[0].text.find("Hot field Loop detected"), std::string::npos) << boxes.seen()[0].text;
    EXPECT_NE(boxes.seen()[0].text.find("Execute test terminated. May cause runtime problem too."), std::string::npos);
    EXPECT_TRUE(ended(loop));
  }

  // Nothing of the tests reached the disk.
  EXPECT_EQ(ScratchDirectory::read(copybook), before);
  const FILETIME writtenAfter = writtenAt(copybook);
  EXPECT_EQ(CompareFileTime(&writtenBefore, &writtenAfter), 0);
  EXPECT_FALSE(ScratchDirectory::exists(folder + "PTESTER.BAK"));
  BoxWatcher boxes(editor.processId(), IDNO);
  EXPECT_EQ(editor.exitByMenu(), 0);
}

TEST(PanelTester, APopupOfOneLanguageKeepsItsSizeAndGreysNextLanguage) {
  const std::string folder = scratch().path() + "\\";
  useSessionProfile(folder);
  writeTested(folder, "PTESTONE", PanelType::kPopup, 1);
  EditorRun editor(folder + "PTESTONE.COB");
  ASSERT_TRUE(editor.dismissSplash());
  ASSERT_NE(withOneDesignWindow(editor), nullptr) << "no design window";
  TestRun run;
  ASSERT_TRUE(execute(editor, "PTESTONE 1", run)) << shownWindows(editor.processId());
  const POINT units = clientUnits(run.tested);
  EXPECT_NEAR(units.x, kWidth, 1);
  EXPECT_NEAR(units.y, kHeight, 1);
  // The panel beside the tester's window: neither hides the other.
  RECT tested{}, tester{}, both{};
  const auto apart = [&] {
    GetWindowRect(run.tested, &tested);
    GetWindowRect(run.tester, &tester);
    return IntersectRect(&both, &tested, &tester) == FALSE;
  };
  EXPECT_TRUE(waitUntil(apart, kEditorWait))
      << "the panel over the tester's list: panel " << tested.left << "," << tested.top << "-" << tested.right << ","
      << tested.bottom << ", tester " << tester.left << "," << tester.top << "-" << tester.right << "," << tester.bottom;
  EXPECT_FALSE(IsWindowEnabled(run.button("Next Language")));
  ASSERT_TRUE(clickUntil(run.button("Close test panel"), [&] { return !IsWindow(run.tester); }));
  EXPECT_TRUE(ended(run));
  BoxWatcher boxes(editor.processId(), IDNO);
  EXPECT_EQ(editor.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
