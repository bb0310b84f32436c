// The combo box dialog driven from outside through DIALOGCALL, which calls it over a combo box of a
// fixture copybook as the editing controller does: a new one opens with no type, its OK brings up
// the edit field dialog over the same record, whose "Force UPPERCASE" ends as the combo box's own
// upper-case style; the saved copybook is read back and proved by the compiler.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/list_records.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/program_windows.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif
#ifndef QV_PANEL_FOLDER
#error "QV_PANEL_FOLDER names the folder of the dialogs' copybooks"
#endif

namespace qv::test {
namespace {

constexpr const char* kComboTitle = "Combobox Properties";
constexpr const char* kEditTitle = "Edit Control Properties";
constexpr const char* kTypes[] = {"Edit control with list always present (not a drop-down list)",
                                  "Edit control with a drop-down list", "No edit control; only a drop-down list"};
// The edit field sheet's pages and fields used here.
constexpr int kGeneral = 0, kNonNumeric = 2, kBytes = 6, kName = 31, kUpperCase = 48;
constexpr std::int32_t kNewStyle = 0x50200000;  // child, visible, vertical scroll bar
constexpr std::int32_t kComboUpperCase = 0x2000, kEditUpperCase = 0x8, kTypeBits = 0x3, kDropDown = 0x2;

const CopybookProof& proof() {
  static const CopybookProof p("combo-box");
  return p;
}

HWND sheetField(HWND sheet, int page, int field) {
  return controlById(showPage(sheet, page), fieldWindowId(std::string(QV_PANEL_FOLDER) + "\\", "PQVECTL1", field));
}

// Text typed into a field of the sheet until it stays there.
bool typeStays(HWND sheet, int page, int field, const std::string& text) {
  return typeUntilShown(showPage(sheet, page), sheetField(sheet, page, field), text);
}

bool chosen(HWND sheet, int page, int field) {
  const HWND b = sheetField(sheet, page, field);
  return isChecked(b) || clickUntil(b, [&] { return isChecked(b); });
}

struct ComboBox : testing::Test {
  ComboBox() : folder("qv-combo-" + std::to_string(GetCurrentProcessId())) {
    forge::PanelForge f(PanelType::kPopup, "COMBOS", "Combo boxes");
    const int combo = f.comboBox(1, {8, 8, 80, 60}, "CB-PLACED", 3, 8);
    // The style a profile gives a new combo box: the window's bits, no type.
    model::control(f.model().controls, combo).P2_C_STYLE = kNewStyle;
    f.size(120, 80);
    saveFixture(folder.path() + "\\", f);
  }
  ScratchDirectory folder;
};

TEST_F(ComboBox, ANewOneHasNoTypeItsOkOpensTheEditPartAndUpperCaseBecomesTheComboBoxsStyle) {
  DialogRun run(folder, "COMBOS", "ctl", "1 32767 new");
  const HWND dialog = run.waiting(kComboTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVECTL6"));
  for (const char* type : kTypes) EXPECT_FALSE(isChecked(buttonOf(dialog, type))) << type;
  EXPECT_FALSE(IsWindowEnabled(buttonOf(dialog, "List contains..."))) << "no field yet";

  // OK of a field not defined yet brings up the edit part over the combo box's record.
  HWND sheet = nullptr;
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "OK"), [&] { return (sheet = FindWindowA(nullptr, kEditTitle)) != nullptr; }));
  sheet = run.waiting(kEditTitle);
  ASSERT_NE(sheet, nullptr);
  ASSERT_TRUE(chosen(sheet, kGeneral, 2)) << "Non-numeric";
  ASSERT_TRUE(typeStays(sheet, kGeneral, kBytes, "8"));
  ASSERT_TRUE(typeStays(sheet, kGeneral, kName, "CB-FRUIT"));
  ASSERT_TRUE(chosen(sheet, kNonNumeric, kUpperCase)) << "Force UPPERCASE";
  untilLoopWaits(sheet);
  ASSERT_TRUE(endSheet(sheet, IDOK));

  // Back in the combo box dialog, which shows the field: a type (taken when the focus leaves it),
  // then OK: a count of 0 is refused once and set to 2, which the next OK takes.
  ASSERT_NE(run.waiting(kComboTitle), nullptr);
  EXPECT_TRUE(waitUntil([&] { return textOf(editBeside(dialog, "COBOL field name")) == "CB-FRUIT"; }, kDialogWait))
      << textOf(editBeside(dialog, "COBOL field name"));
  EXPECT_EQ(textOf(editBeside(dialog, "PICTURE")), "X(8)");
  const HWND dropDown = buttonOf(dialog, kTypes[1]);
  ASSERT_TRUE(clickUntil(dropDown, [&] { return isChecked(dropDown); }));
  focusOn(dialog, buttonOf(dialog, "Sort the list when displayed"));
  untilLoopWaits(dialog);
  BoxWatcher boxes(run.processId(), IDOK);
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(boxes.seen().size(), 1u);
  EXPECT_EQ(boxes.seen()[0].text, "MAX ITEMS error");
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("state O"));
  const auto m = run.saved();
  const model::ControlRecord& c = model::control(m->controls, 1);
  EXPECT_EQ(c.P2_C_CONTROL_TYPE, 6);
  EXPECT_EQ(trimmed(c.CTL_DATA_NAME), "CB-FRUIT");
  EXPECT_EQ(c.P2_C_DATA_LENGTH, 8);
  EXPECT_NE(c.P2_C_STYLE & kComboUpperCase, 0) << std::hex << c.P2_C_STYLE;
  EXPECT_EQ(c.P2_C_STYLE & kEditUpperCase, 0) << "the edit part's upper case is not the combo box's";
  EXPECT_EQ(c.P2_C_STYLE & kTypeBits, kDropDown);
  ListHeader head{};
  std::memcpy(&head, m->definitions.BYTES + c.P2_C_CTRL_OFFSET, sizeof head);
  EXPECT_EQ(head.LIST_MAX_ITEMS, 2);
  EXPECT_EQ(head.LIST_ITEM_SIZE, 8);
  proof().write("COMBOS.cpy", run.copybookText());
  proof().compiles("COMBOS.cpy");
}

}  // namespace
}  // namespace qv::test
