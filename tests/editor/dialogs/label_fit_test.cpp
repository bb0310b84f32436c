// Every label, check box, radio button, push button and group box of the editor's property
// dialogs shows its whole text: each dialog is run through DIALOGCALL over one control of a
// fixture, every page of its sheet is brought to the front, and each label's text is measured in
// the dialog's own thread with the control's own font against its room. No read-only edit of
// them is a tab stop. One table of dialogs.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/label_fit.h"

namespace qv::test {
namespace {

// One control of each kind the dialogs below are called over, numbered in this order.
void labelsFixture(const ScratchDirectory& folder) {
  forge::PanelForge f(PanelType::kPopup, "LABELS", "Labels");
  f.numberEdit(1, {8, 8, 80, 12}, "AMOUNT", 9, 2, {0x20});
  f.checkBox(2, {8, 24, 80, 10}, "CB-FLAG", "Flag");
  f.radioButton(3, {8, 36, 80, 10}, "RB-ONE", "One", 1);
  f.staticText({8, 48, 80, 8}, "Text");
  f.groupBox({100, 8, 80, 40}, "Box");
  f.pushButton({100, 52, 50, 14}, "Go", 100, "GO-NOW");
  f.multiLineEdit(4, {8, 70, 140, 40}, "ML-NOTES", 80);
  f.treeView(5, {160, 70, 80, 60}, "TV-ITEMS", 10, 30, 4);
  f.listView(6, {8, 120, 140, 50}, "LV-ROWS", 10, 4, {{"Name", 20, 60}, {"Amount", 9, 40}});
  f.listBox(7, {160, 140, 80, 30}, "LB-ITEMS", 5, 10);
  f.comboBox(8, {8, 176, 80, 40}, "CB-ITEMS", 5, 10);
  f.selector(9, {100, 176, 50, 14}, "SEL-PICK", 10);
  f.progressBar(10, {160, 176, 80, 10}, "PB-DONE");
  f.horizontalLine({8, 196, 100, 2});
  f.verticalLine({250, 8, 2, 100});
  f.staticImage(11, {200, 196, 40, 30}, "IMG-LOGO", 9);
  f.size(260, 230);
  saveFixture(folder.path() + "\\", f);
}

struct Dialog {
  const char* dialog;
  const char* value;
  const char* title;
};

const Dialog kDialogs[] = {
    {"ctl1", "1", "Edit Control Properties"},
    {"ctl", "2", "Checkbox Properties"},
    {"ctl", "3", "Radiobutton Properties"},
    {"ctl", "4", "Static Text Properties"},
    {"ctl", "5", "Groupbox Properties"},
    {"ctl", "6", "Pushbutton Properties"},
    {"ctl", "7", "MultiLine Edit Control Properties"},
    {"ctl", "8", "Treeview Properties"},
    {"ctl", "9", "Listview Properties"},
    {"ctl", "10", "Listbox Properties"},
    {"ctl", "11", "Combobox Properties"},
    {"ctl", "12", "Selector Field Properties"},
    {"ctl", "13", "Progress Bar Properties"},
    {"ctl", "14", "Horizontal Line Properties"},
    {"ctl", "15", "Vertical Line Properties"},
    {"ctl", "16", "Image Control Properties"},
    {"panl", "", "Panel Properties"},
};

BOOL CALLBACK noteFixedTextStop(HWND w, LPARAM found) {
  char name[16] = {};
  GetClassNameA(w, name, sizeof name);
  const auto style = static_cast<LONG>(GetWindowLongA(w, GWL_STYLE));
  if (lstrcmpiA(name, "Edit") == 0 && (style & ES_READONLY) != 0 && (style & WS_TABSTOP) != 0 && IsWindowVisible(w) &&
      IsWindowEnabled(w))
    reinterpret_cast<std::vector<std::string>*>(found)->push_back("edit " + std::to_string(GetDlgCtrlID(w)) + " \"" +
                                                                  textOf(w) + "\"");
  return TRUE;
}

// The read-only edits below a window that Tab stops at: a fixed text the user cannot change takes
// no focus from the fields that can.
std::vector<std::string> fixedTextStops(HWND window) {
  std::vector<std::string> found;
  EnumChildWindows(window, noteFixedTextStop, reinterpret_cast<LPARAM>(&found));
  return found;
}

int pageCount(HWND sheet) {
  DWORD_PTR tab = 0, count = 0;
  SendMessageTimeoutA(sheet, PSM_GETTABCONTROL, 0, 0, SMTO_NORMAL, 2000, &tab);
  if (tab == 0) return 0;
  SendMessageTimeoutA(reinterpret_cast<HWND>(tab), TCM_GETITEMCOUNT, 0, 0, SMTO_NORMAL, 2000, &count);
  return static_cast<int>(count);
}

struct LabelFit : testing::TestWithParam<Dialog> {};

TEST_P(LabelFit, EveryLabelShowsItsWholeText) {
  ScratchDirectory folder("qv-label-fit-" + std::to_string(GetCurrentProcessId()));
  labelsFixture(folder);
  {
    const Dialog& d = GetParam();
    SCOPED_TRACE(d.title);
    DialogRun run(folder, "LABELS", d.dialog, d.value);
    const HWND sheet = run.waiting(d.title);
    ASSERT_NE(sheet, nullptr);
    const int pages = pageCount(sheet);
    std::vector<std::string> cut = labelMisfits(sheet), fixed = fixedTextStops(sheet);
    for (int p = 0; p < pages; ++p) {
      const HWND page = showPage(sheet, p);
      ASSERT_NE(page, nullptr) << "page " << p;
      for (const std::string& misfit : labelMisfits(page)) cut.push_back("page " + std::to_string(p) + ": " + misfit);
      for (const std::string& stop : fixedTextStops(page)) fixed.push_back("page " + std::to_string(p) + ": " + stop);
    }
    std::string all;
    for (const std::string& line : cut) all += "[" + line + "]";
    EXPECT_TRUE(cut.empty()) << all;
    std::string stops;
    for (const std::string& stop : fixed) stops += "[" + stop + "]";
    EXPECT_TRUE(stops.empty()) << "Tab stops at a fixed text: " << stops;
    // A sheet ends by its Cancel, a dialog by its close box.
    if (pages > 0) {
      endSheet(sheet, IDCANCEL);
    } else {
      PostMessageA(sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
      waitUntil([&] { return !IsWindow(sheet); }, kEditorWait);
    }
    run.finished();
  }
}

INSTANTIATE_TEST_SUITE_P(EditorDialogs, LabelFit, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<Dialog>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace qv::test
