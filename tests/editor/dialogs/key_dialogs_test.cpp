// The key chooser QXCHGKEY and the model's own dialogs (the free-key chooser and the duplicate
// event id question) on their real panels, driven from outside through DIALOGCALL: the rows as the
// user sees them, a row selected, the Alt box's redisplay, OK, Cancel and what came back.
// Screenshots go to build/artefacts/editor/.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/model/key_table.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/loop_mark.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr const char* kKeysTitle = "Select keyboard accelerator";
constexpr const char* kCritical = "Warning: Critical Windows keyboard functions will be unavailable if you select this key.";

// The row as the list shows it (the list is a Unicode window; its texts are plain ASCII).
std::string rowText(HWND list, int row) {
  wchar_t text[64] = {};
  if (SendMessageW(list, LB_GETTEXTLEN, row, 0) >= static_cast<LRESULT>(std::size(text))) return {};
  SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
  std::string plain;
  for (const wchar_t* c = text; *c != 0; ++c) plain += static_cast<char>(*c);
  return plain;
}

int selectedRow(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0)); }

// The row selected once the dialog waits for the user, as a click selects it.
void selectRow(HWND list, int row) {
  untilLoopWaits(list);
  SendMessageA(list, LB_SETCURSEL, row, 0);
  PostMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
  untilLoopWaits(list);
}

BOOL CALLBACK findReadOnlyEdit(HWND child, LPARAM found) {
  char cls[16] = {};
  GetClassNameA(child, cls, sizeof cls);
  if (lstrcmpiA(cls, "Edit") != 0 || (GetWindowLongA(child, GWL_STYLE) & ES_READONLY) == 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = child;
  return FALSE;
}

// The read-only edit that shows the selected key's warning.
HWND warningOf(HWND dialog) {
  HWND found = nullptr;
  EnumChildWindows(dialog, findReadOnlyEdit, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The table's row of the key of that number in QXCHGKEY's list (row 0 "NoKbd Equivalence").
int rowOfKey(int number) { return model::keyIndexOf(number) + 1; }

struct KeyDialogs : testing::Test {
  KeyDialogs() : folder("qv-key-dialogs-" + std::to_string(GetCurrentProcessId())) {
    forge::PanelForge f(PanelType::kPopup, "KEYS", "Keys in use");
    f.edit(1, {8, 8, 80, 12}, "KY-NAME", 10);
    f.pushButton({8, 30, 50, 14}, "Go", 5, "GO", true);
    f.accelerator("F2", 5, "GO-KEY");
    f.menu('1', 0, "&File", "FILE-MENU", 0x10);
    f.menu('2', 6, "&Open", "FILE-OPEN");
    f.size(120, 60);
    saveFixture(path(), f);
  }
  std::string path() const { return folder.path() + "\\"; }
  ScratchDirectory folder;
};

TEST_F(KeyDialogs, EveryKeyIsListedWithItsMarkerTheCurrentOneSelectedAndTheChosenOneReturned) {
  DialogRun run(folder, "KEYS", "keys", "56");  // F1
  const HWND dialog = run.waiting(kKeysTitle);
  ASSERT_NE(dialog, nullptr);
  const HWND list = listBoxOf(dialog, 0), warning = warningOf(dialog);
  ASSERT_NE(warning, nullptr);
  ASSERT_TRUE(waitUntil([&] { return listBoxCount(list) == model::kKeyCount + 1; }, kDialogWait));
  EXPECT_EQ(rowText(list, 0), "NoKbd Equivalence");
  EXPECT_EQ(rowText(list, rowOfKey(4)), "Cursor Down      -Avoid");
  EXPECT_EQ(rowText(list, rowOfKey(56)), "F1               NoGood");
  EXPECT_EQ(rowText(list, rowOfKey(57)), "F2");  // a usable key has no marker
  EXPECT_EQ(rowText(list, rowOfKey(156)), "ALT+F12");
  EXPECT_EQ(selectedRow(list), rowOfKey(56));
  EXPECT_EQ(textOf(warning), kCritical);
  // The Alt box only shows the dialog again, which reads the selection: Delete is critical too,
  // Cursor Down takes some function away.
  selectRow(list, rowOfKey(4));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Show Alt-key\r\nCombos"), [&] {
    return textOf(warning).rfind("Note: Some Windows interface functionality", 0) == 0;
  }));
  EXPECT_EQ(listBoxCount(list), model::kKeyCount + 1);  // the Alt rows stay
  selectRow(list, rowOfKey(3));
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEKEYS"));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("key 3"));
  EXPECT_TRUE(run.said("name Delete           "));
}

TEST_F(KeyDialogs, NoKeyOrAKeyOutsideTheTableReturnsZeroAndCancelLeavesBoth) {
  struct Case {
    const char* start;
    int select;  // the row selected before the button; -1 none
    const char* button;
    const char* key;
    const char* name;
  } cases[] = {
      {"9999", -1, "OK", "key 0", "name No KBD Equiv     "},  // nothing selected at all
      {"57", 0, "OK", "key 0", "name No KBD Equiv     "},     // "NoKbd Equivalence" chosen
      {"6", rowOfKey(57), "Cancel", "key 6", "name ?????????????????"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.button);
    DialogRun run(folder, "KEYS", "keys", c.start);
    const HWND dialog = run.waiting(kKeysTitle);
    ASSERT_NE(dialog, nullptr);
    const HWND list = listBoxOf(dialog, 0);
    ASSERT_TRUE(waitUntil([&] { return listBoxCount(list) == model::kKeyCount + 1; }, kDialogWait));
    // The key passed in is selected once the call waits; a selection made before that is lost.
    ASSERT_TRUE(untilFocusWithin(dialog, kDialogWait));
    if (std::string(c.start) == "9999") {
      EXPECT_EQ(selectedRow(list), LB_ERR);
    } else {
      const int start = rowOfKey(std::stoi(c.start));
      ASSERT_TRUE(waitUntil([&] { return selectedRow(list) == start; }, kDialogWait)) << selectedRow(list);
    }
    if (c.select >= 0) selectRow(list, c.select);
    ASSERT_TRUE(clickUntil(buttonOf(dialog, c.button), [&] { return !IsWindow(dialog); }));
    ASSERT_EQ(run.finished(), 0);
    EXPECT_TRUE(run.said(c.key)) << testing::PrintToString(run.lines());
    EXPECT_TRUE(run.said(c.name));
  }
}

TEST_F(KeyDialogs, TheModelsFreeKeyChooserShowsOnItsPanelWithoutTheKeysThePanelUses) {
  DialogRun run(folder, "KEYS", "fetch", "0");
  const HWND dialog = run.waiting(kKeysTitle);
  ASSERT_NE(dialog, nullptr);
  const HWND list = listBoxOf(dialog, 0);
  // "NoKbd Equivalence" and the keys without Alt, less F2 that the fixture's key takes and Enter
  // that its default button takes: their lines are empty and not listed.
  ASSERT_TRUE(waitUntil([&] { return listBoxCount(list) == model::kKeysWithoutAlt - 1; }, kDialogWait))
      << listBoxCount(list);
  std::vector<std::string> rows;
  for (int r = 0; r < listBoxCount(list); ++r) rows.push_back(rowText(list, r));

  EXPECT_EQ(std::count(rows.begin(), rows.end(), "F2"), 0);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "Enter"), 0);
  const auto f3 = std::find(rows.begin(), rows.end(), "F3");
  ASSERT_NE(f3, rows.end());
  selectRow(list, static_cast<int>(f3 - rows.begin()));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("key 58"));
  EXPECT_TRUE(run.said("name F3               "));
}

TEST_F(KeyDialogs, TheDuplicateQuestionShowsTheIdAndAutoOrKeepDecide) {
  for (const char* button : {"Auto", "Duplicates OK"}) {
    SCOPED_TRACE(button);
    DialogRun run(folder, "KEYS", "duplicate", "5");  // the button's and its key's id
    const HWND dialog = run.waiting("Duplicate Event ID");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(editBeside(dialog, "Duplicate Event")), "00005");
    if (std::string(button) == "Auto") {
      EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEMNU2"));
    }
    ASSERT_TRUE(clickUntil(buttonOf(dialog, button), [&] { return !IsWindow(dialog); }));
    ASSERT_EQ(run.finished(), 0);
    EXPECT_TRUE(run.said(std::string(button) == "Auto" ? "id 7" : "id 5"));  // the highest menu id is 6
  }
}

}  // namespace
}  // namespace qv::test
