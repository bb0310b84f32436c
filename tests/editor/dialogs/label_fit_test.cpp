// Every label, check box, radio button, push button and group box of the editor's property
// dialogs shows its whole text: each dialog is run through DIALOGCALL over one control of a
// fixture, every page of its sheet is brought to the front, and each label's text is measured in
// the dialog's own thread with the control's own font against its room. One table of dialogs.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "tests/editor/dialogs/dialog_run.h"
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
  f.size(260, 140);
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
    {"panl", "", "Panel Properties"},
};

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
    std::vector<std::string> cut = labelMisfits(sheet);
    for (int p = 0; p < pages; ++p) {
      const HWND page = showPage(sheet, p);
      ASSERT_NE(page, nullptr) << "page " << p;
      for (const std::string& misfit : labelMisfits(page)) cut.push_back("page " + std::to_string(p) + ": " + misfit);
    }
    std::string all;
    for (const std::string& line : cut) all += "[" + line + "]";
    EXPECT_TRUE(cut.empty()) << all;
    endSheet(sheet, IDCANCEL);
    run.finished();
  }
}

INSTANTIATE_TEST_SUITE_P(EditorDialogs, LabelFit, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<Dialog>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace qv::test
