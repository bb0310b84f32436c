// The design window's layout tools on the real QVEDIT.exe, driven as its user drives them: every
// control selected, Tools "Clean Up Layout" aligning a row's bottom edges and sizing a push button
// to its measured text as the design window watches, the panel saved, read back and proven by the
// host's COBOL compiler; the array definition's notice with nothing selected; the named colours;
// the mass change.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "editor/model/control_table.h"
#include "editor/model/text_extents.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"

namespace qv::test {
namespace {

constexpr std::int16_t kSave = 354, kSelectAll = 34, kCleanUp = 410, kArrayDefinition = 403, kNamedColors = 406,
                       kMassChange = 411;
constexpr int kFirstId = 101;
// The panel: writePanel's edit (1), list box (2) and push button "OK" (3), then a static text in the
// edit's row, lower than the edit.
constexpr int kEdit = 1, kList = 2, kButton = 3, kText = 4;

const CopybookProof& proof() {
  static const CopybookProof p("layout_qvedit");
  return p;
}

HWND surfaceControl(HWND design, int n) {
  for (HWND w = FindWindowExA(design, nullptr, nullptr, nullptr); w != nullptr; w = FindWindowExA(design, w, nullptr, nullptr))
    if (GetDlgCtrlID(w) == kFirstId + n - 1) return w;
  return nullptr;
}

RECT rectOf(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return r;
}

// The button of a dialog with that caption, clicked as the user clicks it.
bool press(HWND dialog, const std::string& caption) {
  const std::vector<HWND> found = controlsOf(dialog, "Button", caption);
  if (found.empty()) return false;
  click(found.front());
  return true;
}

TEST(LayoutTools, CleanUpLayoutAlignsAndSizesTheSelectionAndTheSaveKeepsIt) {
  const std::string folder = proof().folder();
  useSessionProfile(folder);
  writePanel(folder, "PALIGN", PanelType::kPopup,
             [](PanelMaker& p) { p.staticText({100, 12, 30, 8}, "Name"); });
  EditorRun editor(folder + "PALIGN.COB");
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = withOneDesignWindow(editor);
  ASSERT_NE(main, nullptr) << "no design window";
  const HWND design = designWindows(main)[0];
  const HWND text = surfaceControl(design, kText), button = surfaceControl(design, kButton);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(button, nullptr);

  ASSERT_TRUE(editor.choose(kSelectAll, [] { return true; }));
  HWND align = nullptr;
  ASSERT_TRUE(editor.choose(kCleanUp, [&] { return (align = editor.waiting("Align Controls", 0)) != nullptr; }))
      << "no Align Controls dialog";
  // Rows: the bottom edges of the edit's row meet; the list box, a big control, is skipped.
  EXPECT_EQ(SendMessageA(controlsOf(align, "Button", "Align Bottom Edges").front(), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_FALSE(IsWindowEnabled(controlsOf(align, "Button", "Undo").front())) << "Undo before an Apply";
  const RECT before = rectOf(text);
  ASSERT_TRUE(press(align, "Apply"));
  EXPECT_TRUE(waitUntil([&] { return rectOf(text).top != before.top; }, kEditorWait)) << "the design window was not told";
  ASSERT_NE(editor.waiting("Align Controls"), nullptr);
  EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(controlsOf(align, "Button", "Undo").front()) != 0; }, kEditorWait));
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEADJ-over-the-design-window"));

  // Then the push button just big enough for its text.
  const RECT buttonBefore = rectOf(button);
  ASSERT_TRUE(press(align, "PushButtons"));
  ASSERT_TRUE(waitUntil([&] { return SendMessageA(controlsOf(align, "Button", "PushButtons").front(), BM_GETCHECK, 0, 0) == BST_CHECKED; }, kEditorWait));
  ASSERT_TRUE(press(align, "Apply"));
  EXPECT_TRUE(waitUntil([&] { return rectOf(button).right - rectOf(button).left != buttonBefore.right - buttonBefore.left; },
                        kEditorWait));
  ASSERT_NE(editor.waiting("Align Controls"), nullptr);
  ASSERT_TRUE(press(align, "Exit"));
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(align); }, kEditorWait)) << "the dialog stays";

  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PALIGN.BAK"); })) << "no save";
  ASSERT_TRUE(waitUntil([&] { return editor.main(0) != nullptr && designWindows(main).size() == 1; }, kEditorWait));
  proof().compiles("PALIGN.COB");
  const auto saved = savedPanel(folder, "PALIGN");
  const auto place = [&](int n) {
    const model::ControlRecord& c = model::control(saved->controls, n);
    return std::vector<std::int32_t>{static_cast<std::int32_t>(c.P2_C_X), static_cast<std::int32_t>(c.P2_C_Y),
                                     c.P2_C_CXDLGUNITS, c.P2_C_CYDLGUNITS};
  };
  EXPECT_EQ(place(kEdit), (std::vector<std::int32_t>{10, 10, 80, 12}));
  EXPECT_EQ(place(kText), (std::vector<std::int32_t>{100, 14, 30, 8})) << "its bottom meets the edit's";
  EXPECT_EQ(place(kList), (std::vector<std::int32_t>{10, 30, 80, 40}));
  // The label measured as the design window measures it, in the GUI font's dialog units.
  model::TextExtents ok{};
  model::QVE_STRING_EXTENTS(0, 0, "OK", ok);
  ASSERT_GT(ok.WIDTH, 0);
  EXPECT_EQ(place(kButton), (std::vector<std::int32_t>{10, 80, ok.WIDTH + 14, ok.HEIGHT + 6}));

  // The other tools of the menu: the array definition with nothing selected says so; the named
  // colours come and go.
  {
    BoxWatcher boxes(editor.processId(), IDOK);
    ASSERT_TRUE(editor.choose(kArrayDefinition, [&] { return !boxes.seen().empty(); })) << "no notice";
    EXPECT_EQ(boxes.seen()[0].title, "Notice:");
    EXPECT_NE(boxes.seen()[0].text.find("You must first select the field(s) you wist to replicate into an array..."),
              std::string::npos)
        << boxes.seen()[0].text;
  }
  HWND colours = nullptr;
  ASSERT_TRUE(editor.choose(kNamedColors, [&] { return (colours = editor.waiting("Named Colors", 0)) != nullptr; }));
  const std::vector<HWND> cancel = controlsOf(colours, "Button", "Cancel");
  ASSERT_EQ(cancel.size(), 1u);
  ASSERT_TRUE(clickUntil(cancel.front(), [&] { return !IsWindow(colours); })) << "Named Colors stays";
  // The mass change from the design window's Tools menu, left by its Exit.
  HWND selection = nullptr;
  ASSERT_TRUE(editor.choose(kMassChange, [&] {
    return (selection = editor.waiting("Mass Change Selection Screen", 0)) != nullptr;
  })) << "no mass change";
  ASSERT_TRUE(clickUntil(controlsOf(selection, "Button", "Exit").front(), [&] { return !IsWindow(selection); }));
  BoxWatcher boxes(editor.processId(), IDNO);
  EXPECT_EQ(editor.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
