// The array dialog QVE-ARRAY-DEFINITION driven from outside through DIALOGCALL, with a plain window
// as the design window, over a fixture of two fields side by side and a third below: Generate as
// rows and as columns with extra spacing places, names and numbers the replicates (a 26-character
// name keeps 24), Remove takes them away again and the next array from the same first field
// starts with the removed one's settings; Cancel stores nothing; nothing selected and a tenth
// array give their codes. Every saved copybook compiles, and a generated array's replicates lie
// at their occurrences' places in it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/fixed_text.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/generator/area_proof.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr const char* kTitle = "Array Properties";
constexpr const char* kLongName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";  // 26 characters
// The dialog's edits by their control ids (100 + the control's number on QVEARRAY).
constexpr int kOuterEdit = 114, kInnerEdit = 119, kUnitsEdit = 124;

const CopybookProof& proof() {
  static const CopybookProof p("arrays");
  return p;
}

std::string nameOf(const model::PanelModel& m, int n) {
  return std::string(trimmed(model::control(m.controls, n).CTL_DATA_NAME));
}

struct Arrays : testing::Test {
  Arrays() : folder("qv-arrays-" + std::to_string(GetCurrentProcessId())) {}
  std::string path() const { return folder.path() + "\\"; }

  // Field 1 (26 characters of name) and field 2 side by side, field 3 below them.
  void fixture() {
    forge::PanelForge f(PanelType::kPopup, "ARRS", "Arrays");
    f.edit(1, {10, 10, 60, 12}, kLongName, 10);
    f.edit(2, {80, 10, 30, 12}, "AR-QTY", 5);
    f.edit(3, {10, 100, 40, 12}, "AR-TOTAL", 6);
    f.size(240, 140);
    saveFixture(path(), f);
  }
  void proveCompiles(const DialogRun& run, const std::string& name) {
    proof().write(name + ".cpy", run.copybookText());
    proof().compiles(name + ".cpy");
  }
  // The saved panel, under a name of its own, proved by the compiler: every field, each replicate
  // among them, lies where its data pointer says, at its subscripted item.
  void proveAreas(model::PanelModel& m, const std::string& name) {
    setText(m.header.PHR_PANEL_NAME, name);
    setText(m.file.PFB_PANEL_NAME, name);
    std::string file;
    ASSERT_EQ(saveCopybook(proof(), m, {}, file), 0);
    test::proveAreas(proof(), m, {}, file);
  }
  static void type(HWND dialog, int id, const std::string& text) {
    const HWND edit = controlById(dialog, id);
    typeInto(dialog, edit, text);
    ASSERT_TRUE(waitUntil([&] { return textOf(edit) == text; }));
  }
  ScratchDirectory folder;
};

TEST_F(Arrays, GenerateAsRowsPlacesNamesAndNumbersTheReplicatesBelowTheSources) {
  fixture();
  DialogRun run(folder, "ARRS", "arry", "1,2");
  BoxWatcher boxes(run.processId(), IDOK, true);  // a box is a fault here: it is reported
  const HWND dialog = run.waiting(kTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(textOf(controlById(dialog, kOuterEdit)), "02");
  EXPECT_EQ(textOf(controlById(dialog, kInnerEdit)), "01");
  type(dialog, kOuterEdit, "03");
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVEARRAY"));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Generate"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("rc 0"));
  EXPECT_TRUE(run.said("added 1"));
  EXPECT_TRUE(run.said("state 4"));
  EXPECT_TRUE(run.said("save 0"));
  auto m = run.saved();
  ASSERT_EQ(m->header.P2_CONTROL_COUNT, 7);
  struct Expected {
    const char* name;
    int x, y;
  } expected[] = {{kLongName, 10, 10},
                  {"AR-QTY", 80, 10},
                  {"AR-TOTAL", 10, 100},
                  {"ABCDEFGHIJKLMNOPQRSTUVWX-02-01", 10, 22},
                  {"AR-QTY-02-01", 80, 22},
                  {"ABCDEFGHIJKLMNOPQRSTUVWX-03-01", 10, 34},
                  {"AR-QTY-03-01", 80, 34}};
  // Field numbers: the sources, then the copies occurrence by occurrence, then the field below.
  const int numbers[] = {1, 2, 7, 3, 4, 5, 6};
  for (int n = 1; n <= 7; ++n) {
    const model::ControlRecord& c = model::control(m->controls, n);
    EXPECT_EQ(nameOf(*m, n), expected[n - 1].name);
    EXPECT_EQ(static_cast<int>(c.P2_C_X), expected[n - 1].x) << expected[n - 1].name;
    EXPECT_EQ(static_cast<int>(c.P2_C_Y), expected[n - 1].y) << expected[n - 1].name;
    EXPECT_EQ(c.P2_C_ATTRIB_NUMB, numbers[n - 1]) << expected[n - 1].name;
  }
  ASSERT_EQ(m->header.ARRAY_COUNT, 1);
  EXPECT_EQ(m->header.ARRAYS[0].COLUMN_COUNT, 3);  // the outer occurrences
  EXPECT_EQ(m->header.ARRAYS[0].ROW_COUNT, 1);
  EXPECT_EQ(m->header.ARRAYS[0].FIELDS_PER_OCCURRENCE, 2);
  EXPECT_EQ(m->header.ARRAYS[0].ARRAY_KIND, 0);
  EXPECT_EQ(std::string(trimmed(m->header.ARRAY_NAME_TABLE[0].NAME)), "ARRAY-1");
  proveAreas(*m, "ARROWS");
}

TEST_F(Arrays, GenerateAsColumnsWithExtraSpacingSetsTheCopiesToTheRight) {
  fixture();
  DialogRun run(folder, "ARRS", "arry", "1,2");
  BoxWatcher boxes(run.processId(), IDOK, true);  // a box is a fault here: it is reported
  const HWND dialog = run.waiting(kTitle);
  ASSERT_NE(dialog, nullptr);
  type(dialog, kOuterEdit, "03");
  click(buttonOf(dialog, "These are Columns"));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "With Extra Spacing"),
                         [&] { return IsWindowEnabled(controlById(dialog, kUnitsEdit)) != 0; }));
  type(dialog, kUnitsEdit, "05");
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Generate"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  auto m = run.saved();
  ASSERT_EQ(m->header.P2_CONTROL_COUNT, 7);
  // The box of the sources is 100 wide; each step adds 5.
  EXPECT_EQ(nameOf(*m, 4), "ABCDEFGHIJKLMNOPQRSTUVWX-02-01");
  EXPECT_EQ(static_cast<int>(model::control(m->controls, 4).P2_C_X), 115);
  EXPECT_EQ(static_cast<int>(model::control(m->controls, 4).P2_C_Y), 10);
  EXPECT_EQ(nameOf(*m, 7), "AR-QTY-03-01");
  EXPECT_EQ(static_cast<int>(model::control(m->controls, 7).P2_C_X), 290);
  EXPECT_EQ(m->header.ARRAYS[0].ARRAY_KIND, 1);
  proveAreas(*m, "ARCOLS");
}

TEST_F(Arrays, RemoveDeletesTheReplicatesAndTheNextArrayFromTheSameFieldTakesTheirSettingsAndCancelStoresNothing) {
  fixture();
  {
    DialogRun make(folder, "ARRS", "arry", "1,2");
    const HWND dialog = make.waiting(kTitle);
    ASSERT_NE(dialog, nullptr);
    type(dialog, kOuterEdit, "03");
    // A word COBOL reserves cannot name the array's group: refused, and the name stays.
    BoxWatcher boxes(make.processId());
    const HWND name = controlById(dialog, 103);
    typeInto(dialog, name, "LINE");
    ASSERT_TRUE(waitUntil([&] { return textOf(name) == "LINE"; }));
    ASSERT_TRUE(clickUntil(buttonOf(dialog, "Generate"), [&] { return !boxes.seen().empty(); }));
    EXPECT_NE(boxes.seen()[0].text.find("a word COBOL reserves"), std::string::npos) << boxes.seen()[0].text;
    untilLoopWaits(dialog);
    EXPECT_EQ(textOf(name), "LINE");
    typeInto(dialog, name, "ORDER-LINES");
    ASSERT_TRUE(waitUntil([&] { return textOf(name) == "ORDER-LINES"; }));
    ASSERT_TRUE(clickUntil(buttonOf(dialog, "Generate"), [&] { return !IsWindow(dialog); }));
    ASSERT_EQ(make.finished(), 0);
  }
  DialogRun run(folder, "ARRS", "arry2", "1,2,4,5,6,7");
  const HWND dialog = run.waiting(kTitle);
  ASSERT_NE(dialog, nullptr);
  const HWND remove = buttonOf(dialog, "Remove replicates for array restructuring.");
  ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(remove) != 0; }, kDialogWait)) << "the preserve mode";
  BoxWatcher yes(run.processId(), IDYES);
  untilLoopWaits(dialog);
  ASSERT_TRUE(clickUntil(remove, [&] { return !yes.seen().empty(); }));
  ASSERT_TRUE(yes.waitFor(1));
  EXPECT_NE(yes.seen()[0].text.find("Are you Sure?"), std::string::npos);
  // The second call, over the same first field: the removed array's name and occurrences.
  HWND again = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    again = windowTitled(kTitle, run.processId());
    return again != nullptr && again != dialog;
  }, kDialogWait));
  untilLoopWaits(again);
  EXPECT_EQ(textOf(controlById(again, kOuterEdit)), "03");
  EXPECT_EQ(textOf(controlById(again, 103)), "ORDER-LINES");
  ASSERT_TRUE(clickUntil(buttonOf(again, "Cancel"), [&] { return !IsWindow(again); }));
  ASSERT_EQ(run.finished(), 0);
  auto m = run.saved();
  EXPECT_EQ(m->header.P2_CONTROL_COUNT, 3);
  EXPECT_EQ(m->header.ARRAY_COUNT, 0) << "removed, and the cancelled one not kept";
  EXPECT_EQ(nameOf(*m, 3), "AR-TOTAL");
  EXPECT_EQ(model::control(m->controls, 3).P2_C_ATTRIB_NUMB, 3);
  proveCompiles(run, "REMOVED");
}

TEST_F(Arrays, AGenerateWithoutRoomForEveryReplicateIsRefusedBeforeAnythingChanges) {
  fixture();
  DialogRun run(folder, "ARRS", "arry", "1,2");
  const HWND dialog = run.waiting(kTitle);
  ASSERT_NE(dialog, nullptr);
  type(dialog, kOuterEdit, "99");
  type(dialog, kInnerEdit, "99");  // 9801 occurrences of two controls: past the 2000 a panel holds
  BoxWatcher boxes(run.processId());
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Generate"), [&] { return !boxes.seen().empty(); }));
  EXPECT_NE(boxes.seen()[0].text.find("at most 2000"), std::string::npos) << boxes.seen()[0].text;
  untilLoopWaits(dialog);
  EXPECT_TRUE(IsWindow(dialog));
  ASSERT_TRUE(clickUntil(buttonOf(dialog, "Cancel"), [&] { return !IsWindow(dialog); }));
  ASSERT_EQ(run.finished(), 0);
  EXPECT_TRUE(run.said("added 0"));
  auto m = run.saved();
  EXPECT_EQ(m->header.P2_CONTROL_COUNT, 3);
  EXPECT_EQ(m->header.ARRAY_COUNT, 0);
  EXPECT_EQ(model::control(m->controls, 3).P2_C_ATTRIB_NUMB, 3);
}

// The save refuses a panel image above what the runtime takes; the dialog refuses the same array
// first, naming the size, and an array the dialog makes is one the save writes.
TEST_F(Arrays, AGenerateIsRefusedWhereTheSaveWouldRefuseThePanel) {
  struct Size {
    const char* occurrences;  // outer and inner, of the two fields 1 and 2
    bool fits;
  };
  for (const Size& k : {Size{"10", true}, Size{"20", false}}) {
    fixture();
    DialogRun run(folder, "ARRS", "arry", "1,2");
    const HWND dialog = run.waiting(kTitle);
    ASSERT_NE(dialog, nullptr) << k.occurrences;
    type(dialog, kOuterEdit, k.occurrences);
    type(dialog, kInnerEdit, k.occurrences);
    BoxWatcher boxes(run.processId());
    ASSERT_TRUE(clickUntil(buttonOf(dialog, "Generate"), [&] { return !boxes.seen().empty() || !IsWindow(dialog); }))
        << k.occurrences;
    const int count = std::stoi(k.occurrences) * std::stoi(k.occurrences);
    if (k.fits) {
      ASSERT_EQ(run.finished(), 0) << k.occurrences;
      EXPECT_TRUE(boxes.seen().empty()) << boxes.seen()[0].text;
      auto m = run.saved();
      EXPECT_EQ(m->header.P2_CONTROL_COUNT, 3 + 2 * (count - 1));
      std::string file;
      EXPECT_EQ(saveCopybook(proof(), *m, {}, file), 0) << "the save refused the array the dialog made";
      continue;
    }
    ASSERT_FALSE(boxes.seen().empty()) << k.occurrences << ": generated an array the save refuses";
    const std::string text = boxes.seen()[0].text;
    EXPECT_NE(text.find("The panel image would be "), std::string::npos) << text;
    EXPECT_NE(text.find("above the " + std::to_string(kLargestImage)), std::string::npos) << text;
    EXPECT_NE(text.find("Nothing was generated."), std::string::npos) << text;
    untilWaiting(dialog);
    ASSERT_TRUE(clickUntil(buttonOf(dialog, "Cancel"), [&] { return !IsWindow(dialog); }));
    ASSERT_EQ(run.finished(), 0);
    auto m = run.saved();
    EXPECT_EQ(m->header.P2_CONTROL_COUNT, 3) << "the refused array left controls behind";
    EXPECT_EQ(m->header.ARRAY_COUNT, 0);
  }
}

TEST_F(Arrays, NothingSelectedAndATenthArrayGiveTheirCodesAndChangeNothing) {
  // A panel of nine arrays of two occurrences and one field of its own.
  forge::PanelForge f(PanelType::kPopup, "NINE", "Nine");
  for (int a = 1; a <= 9; ++a) {
    f.beginArray("NINE-" + std::to_string(a), 2, 1, 1);
    f.staticText({2, 14 * a, 6, 8}, "N");
    f.edit(2 * a - 1, {10, 14 * a, 30, 12}, "N" + std::to_string(a), 2);
    f.staticText({42, 14 * a, 6, 8}, "N");
    f.edit(2 * a, {50, 14 * a, 30, 12}, "N" + std::to_string(a) + "-02-01", 2);
    f.endArray();
  }
  f.edit(19, {100, 10, 30, 12}, "N-OWN", 2);
  f.size(160, 150);
  saveFixture(path(), f);
  DialogRun none(folder, "NINE", "arry", "");
  ASSERT_EQ(none.finished(), 0);
  EXPECT_TRUE(none.said("rc 16"));
  DialogRun full(folder, "NINE", "arry", "37");  // N-OWN, after the nine arrays' labels and fields
  ASSERT_EQ(full.finished(), 0);
  EXPECT_TRUE(full.said("rc 24"));
  EXPECT_EQ(full.saved()->header.ARRAY_COUNT, 9);
}

}  // namespace
}  // namespace qv::test
