// The control property dialogs as QVEDIT.exe opens them, driven as its user drives it: a double
// click on a control, Enter on the design surface and a control just drawn each open the dialog of
// the control's type; a confirmed change reaches the design window and the saved copybook (read
// back and proven by the host's COBOL compiler), a cancelled one changes nothing. The edit field
// sheet stays on the page the user is on while a mask is typed after the kind changed.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_records.h"
#include "editor/model/panel_model.h"
#include "editor/model/string_store.h"
#include "editor/model/validation_values.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/dialog_cases.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/dialogs/mouse_input.h"
#include "tests/support/loop_mark.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/program_windows.h"
#include "tests/support/scratch_directory.h"

#ifndef QV_PANEL_FOLDER
#error "QV_PANEL_FOLDER names the folder of the dialogs' copybooks"
#endif

namespace qv::test {
namespace {

const std::map<std::string, std::string> kTraced = {{"QVE-EDIT", "9F"}, {"QV_11P", "9F"}};
constexpr std::int16_t kSave = 354, kStaticTextTool = 27, kHorizontalLineTool = 335;
constexpr int kNameField = 31;  // the edit field sheet's COBOL name
// The edit field sheet's kinds Numeric and Symbolic-numeric, the masking page's mask kind and mask.
constexpr int kNumericField = 1, kSymbolicField = 75, kMaskKindField = 76, kMaskField = 77;
constexpr int kGeneralPage = 0, kMaskingPage = 6;

HWND sheetField(HWND page, int field) {
  return controlById(page, fieldWindowId(std::string(QV_PANEL_FOLDER) + "\\", "PQVECTL1", field));
}

// The page in front of the sheet, asked without bringing any page there.
HWND pageInFront(HWND sheet) {
  DWORD_PTR w = 0;
  SendMessageTimeoutA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0, SMTO_NORMAL, 2000, &w);
  return reinterpret_cast<HWND>(w);
}

// Numeric, then Symbolic-numeric chosen with the mouse, the masking page's tab taken, a mask kind
// and a mask typed: the sheet never leaves the masking page. Cancelled, so nothing changes.
bool maskTypedAfterTheKindChanged(HWND sheet) {
  const HWND general = showPage(sheet, kGeneralPage), masking = showPage(sheet, kMaskingPage);
  if (general == nullptr || masking == nullptr) return false;
  showPage(sheet, kGeneralPage);
  for (const int kind : {kNumericField, kSymbolicField}) {
    const HWND radio = sheetField(general, kind);
    EXPECT_TRUE(mouseClickUntil(radio, [&] { return isChecked(radio); })) << kind;
    untilLoopWaits(sheet);
  }
  const HWND kind = sheetField(masking, kMaskKindField), mask = sheetField(masking, kMaskField);
  SendMessageA(sheet, PSM_SETCURSEL, kMaskingPage, 0);
  EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(mask) != FALSE; }, kEditorWait)) << "masking not opened";
  untilLoopWaits(sheet);
  const auto leftMasking = [&] { return pageInFront(sheet) != masking; };
  EXPECT_FALSE(waitUntil(leftMasking, 2000)) << "the sheet went back to its first page";
  EXPECT_TRUE(typeByMouse(kind, "9", [&] { return textOf(kind) == "9"; }));
  EXPECT_FALSE(waitUntil(leftMasking, 2000)) << "the sheet left the page while the mask kind was typed";
  EXPECT_TRUE(typeByMouse(mask, "(999) 999-9999", [&] { return textOf(mask) == "(999) 999-9999"; }));
  EXPECT_FALSE(waitUntil(leftMasking, 2000)) << "the sheet left the page while the mask was typed";
  return endSheet(sheet, IDCANCEL);
}

const CopybookProof& proof() {
  static const CopybookProof p("control_dialogs_qvedit");
  return p;
}

// The fixture's controls by number (their windows' ids are 100 + the number).
enum Control { kEdit = 1, kCheck, kLabel, kList, kBar, kControls = kBar };

void writeFixture(const std::string& folder) {
  forge::PanelForge f(PanelType::kPopup, "PPROPS", "Properties");
  f.edit(1, {10, 10, 80, 12}, "CUST-NAME", 20);
  f.checkBox(2, {10, 30, 60, 10}, "CUST-ACTIVE", "Active");
  f.staticText({10, 50, 60, 10}, "Name");
  f.entries(f.listBox(3, {120, 10, 80, 40}, "CUST-REGION", 3, 8), {"North", "South", "East"});
  f.progressBar(4, {120, 60, 60, 12}, "CUST-LEVEL");
  f.size(260, 200);
  saveFixture(folder, f);
  DeleteFileA((folder + "PPROPS.TXT").c_str());
  DeleteFileA((folder + "PPROPS.BAK").c_str());
}

// A popup dialog ended by its OK button, given again until the dialog is gone.
bool pressOk(HWND dialog) { return clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }); }

TEST(QveditControlDialogs, EachWayOfAskingOpensTheTypesDialogAndOnlyAConfirmationChangesThePanel) {
  const std::string folder = proof().folder();
  useSessionProfile(folder);
  writeFixture(folder);
  EditorRun editor(folder + "PPROPS.COB", kTraced);
  ASSERT_TRUE(editor.dismissSplash());
  HWND main = nullptr, design = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    main = editor.main(500);
    const std::vector<HWND> d = main != nullptr ? designWindows(main) : std::vector<HWND>{};
    design = d.size() == 1 ? d[0] : nullptr;
    return design != nullptr && GetDlgItem(design, 100 + kControls) != nullptr;
  }, kEditorWait)) << "no design window with the fixture's controls";
  const auto window = [&](int n) { return GetDlgItem(design, 100 + n); };
  const auto doubleClick = doubleClickOn;
  const auto draw = [&](std::int16_t tool, POINT from, POINT to) { return drawnWith(editor, tool, from, to); };
  const HWND first = design;

  const DialogCase cases[] = {
      {"Enter without a mark names the first control: the edit renamed", [](HWND d) {
         PostMessageA(d, WM_KEYDOWN, VK_RETURN, 0);
       }, "Edit Control Properties", [](HWND sheet) {
         const HWND page = showPage(sheet, 0);
         const HWND name = controlById(page, fieldWindowId(std::string(QV_PANEL_FOLDER) + "\\", "PQVECTL1", kNameField));
         EXPECT_EQ(textOf(name), "CUST-NAME");
         return typeUntilShown(page, name, "CUST-FULL-NAME") && endSheet(sheet, IDOK);
       }},
      {"a double click on the edit: a mask typed after the kind changed keeps its page, then cancelled",
       doubleClick(kEdit), "Edit Control Properties", maskTypedAfterTheKindChanged},
      {"a line drawn opens its dialog and is stored on OK", draw(kHorizontalLineTool, {20, 160}, {200, 160}),
       "Horizontal Line Properties", pressOk},
      {"a static text drawn and its dialog closed: nothing added", draw(kStaticTextTool, {20, 190}, {90, 205}),
       "Static Text Properties", [](HWND d) {
         PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
         return waitUntil([&] { return !IsWindow(d); }, kEditorWait);
       }},
      {"a double click on the check box: its label changed", doubleClick(kCheck), "Checkbox Properties", [](HWND d) {
         return typeUntilShown(d, editBeside(d, "Label"), "Enabled") && pressOk(d);
       }},
      {"a double click on the static text, closed: nothing changes", doubleClick(kLabel), "Static Text Properties",
       [](HWND d) {
         PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
         return waitUntil([&] { return !IsWindow(d); }, kEditorWait);
       }},
      {"a double click on the list box, confirmed: its values stay", doubleClick(kList), "Listbox Properties", pressOk},
      {"the progress bar made smooth: the design window makes it anew", doubleClick(kBar), "Progress Bar Properties",
       [](HWND d) { return clickUntil(buttonOf(d, "Smooth"), [&] { return isChecked(buttonOf(d, "Smooth")); }) && pressOk(d); }},
  };
  ASSERT_NO_FATAL_FAILURE(runDialogCases(editor, design, cases));

  // The design window follows: made anew for the bar's new look, it shows the check box's new
  // label, a smooth bar, the line drawn and not the static text.
  ASSERT_TRUE(waitUntil([&] {
    const std::vector<HWND> d = designWindows(main);
    design = d.size() == 1 ? d[0] : nullptr;
    return design != nullptr && design != first && window(kControls + 1) != nullptr;
  }, kEditorWait)) << "the design window was not made anew";
  EXPECT_TRUE(waitUntil([&] { return textOf(window(kCheck)) == "Enabled"; }, kEditorWait)) << textOf(window(kCheck));
  EXPECT_EQ(textOf(window(kLabel)), "Name");
  EXPECT_NE(GetWindowLongA(window(kBar), GWL_STYLE) & PBS_SMOOTH, 0);
  EXPECT_EQ(window(kControls + 2), nullptr) << "a cancelled static text was added";

  DeleteFileA((folder + "PPROPS.BAK").c_str());
  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PPROPS.BAK"); })) << "no save";
  ASSERT_NE(withOneDesignWindow(editor), nullptr);
  proof().compiles("PPROPS.COB");
  const auto m = savedPanel(folder, "PPROPS");
  ASSERT_EQ(m->header.P2_CONTROL_COUNT, kControls + 1);
  EXPECT_EQ(trimmed(model::control(m->controls, kEdit).CTL_DATA_NAME), "CUST-FULL-NAME");
  EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, model::kClassLabel, kCheck), "Enabled");
  EXPECT_EQ(model::stringText(m->header, m->strings, m->pool, model::kClassLabel, kLabel), "Name");
  EXPECT_NE(model::control(m->controls, kBar).P2_C_STYLE & PBS_SMOOTH, 0);
  EXPECT_EQ(model::control(m->controls, kControls + 1).P2_C_CONTROL_TYPE, 18);
  const model::HeapRecords heap{m->header, m->controls, m->definitions, m->heap};
  const std::vector<std::uint8_t> values = model::valueBlock(heap, model::control(m->controls, kList), 0);
  EXPECT_EQ(std::string(values.begin(), values.end()), "North   \xFF" "South   \xFF" "East    \xFF");
  BoxWatcher boxes(editor.processId(), IDNO, true);  // nothing is left unsaved
  EXPECT_EQ(editor.exitByMenu(), 0) << shownWindows(editor.processId());
}

}  // namespace
}  // namespace qv::test
