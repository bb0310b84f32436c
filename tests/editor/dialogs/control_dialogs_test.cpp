// The property dialogs of check boxes, radio buttons, static texts, group boxes, lines and
// progress bars driven from outside through DIALOGCALL, which calls each over one control of a
// fixture copybook as the editing controller does and saves the copybook; each case's saved
// control is read back and compared, and the copybooks are proved by the compiler.
// Screenshots go to build/artefacts/editor/.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/string_store.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/dialog_driver.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

const CopybookProof& proof() {
  static const CopybookProof p("control-dialogs");
  return p;
}

std::string said(const DialogRun& run) {
  std::string all;
  for (const std::string& line : run.lines()) all += "[" + line + "]";
  return all;
}

enum Control { kCheckBox = 1, kRadioOne, kRadioTwo, kStatic, kGroup, kHorizontal, kVertical, kBar };
constexpr std::int32_t kChildVisible = 0x50000000;

struct ControlDialogs : testing::Test {
  ControlDialogs() : folder("qv-ctl-" + std::to_string(GetCurrentProcessId())) {}
  std::string path() const { return folder.path() + "\\"; }

  // One control of each kind; the check box without position bits, of button type 2 and with all
  // 16 option flags on; the static text's "&Apple" takes ALT+A, which the check box's caption asks
  // for once "&again" is typed.
  void fixture() {
    forge::PanelForge f(PanelType::kPopup, "CTLS", "Controls");
    f.checkBox(1, {8, 8, 80, 10}, "CB-FLAG", "again");
    f.radioButton(2, {8, 20, 80, 10}, "RB-ONE", "One", 1);
    f.radioButton(3, {8, 32, 80, 10}, "RB-TWO", "Two", 1);
    f.staticText({8, 44, 80, 8}, "&Apple");
    f.groupBox({100, 8, 80, 40}, "Box");
    f.horizontalLine({8, 60, 100, 2});
    f.verticalLine({190, 8, 2, 60});
    f.progressBar(4, {8, 70, 5, 20}, "PB-LEVEL");
    f.size(220, 100);
    model::PanelModel& m = f.model();
    model::ControlRecord& box = model::control(m.controls, kCheckBox);
    box.P2_C_STYLE = kChildVisible | 0x2;
    box.P2_C_FLD_PROC_OP[0] = box.P2_C_FLD_PROC_OP[1] = static_cast<char>(0xFF);
    model::control(m.controls, kHorizontal).P2_C_CYDLGUNITS = 0;
    model::control(m.controls, kVertical).P2_C_STYLE = kChildVisible | 0x5;
    saveFixture(path(), f);
  }
  // The dialog of control n run with `act` on its window, then the run's end.
  std::unique_ptr<model::PanelModel> edit(int n, const char* title, const std::function<void(HWND, DialogRun&)>& act,
                                          const std::string& state) {
    DialogRun run(folder, "CTLS", "ctl", std::to_string(n));
    const HWND d = run.waiting(title);
    EXPECT_NE(d, nullptr) << title;
    if (d == nullptr) return nullptr;
    act(d, run);
    EXPECT_EQ(run.finished(), 0);
    EXPECT_TRUE(run.said("state " + state)) << said(run);
    proof().write(std::string(title).substr(0, 5) + std::to_string(n) + ".cpy", run.copybookText());
    proof().compiles(std::string(title).substr(0, 5) + std::to_string(n) + ".cpy");
    return run.saved();
  }
  ScratchDirectory folder;
};

void ok(HWND d) { ASSERT_TRUE(clickUntil(buttonOf(d, "OK"), [&] { return !IsWindow(d); })); }

TEST_F(ControlDialogs, CheckBoxesAndRadioButtonsRebuildTheirStylesAndWarnOfATakenMnemonic) {
  fixture();
  auto m = edit(kCheckBox, "Checkbox Properties", [](HWND d, DialogRun& run) {
    EXPECT_FALSE(isChecked(buttonOf(d, "On/Off (Standard)")));
    EXPECT_FALSE(isChecked(buttonOf(d, "On/Off/Indeterminate")));
    EXPECT_TRUE(isChecked(buttonOf(d, "Bottom")));
    EXPECT_TRUE(isChecked(buttonOf(d, "Left justify")));
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVECTL2"));
    typeInto(d, editBeside(d, "Label"), "&again");
    waitUntil([&] { return textOf(editBeside(d, "Label")) == "&again"; });
    BoxWatcher boxes(run.processId());
    click(buttonOf(d, "OK"));
    ASSERT_TRUE(boxes.waitFor(1));
    EXPECT_NE(boxes.seen()[0].text.find("The &a in this Label (or ALT+a) is already be in use"), std::string::npos)
        << boxes.seen()[0].text;
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(d); }, kDialogWait));
  }, "O");
  ASSERT_NE(m, nullptr);
  const model::ControlRecord& box = model::control(m->controls, kCheckBox);
  EXPECT_EQ(box.P2_C_STYLE & 0xF, 0) << std::hex << box.P2_C_STYLE;  // no state chosen: no type written
  EXPECT_EQ(box.P2_C_STYLE & 0xF00, 0x900) << std::hex << box.P2_C_STYLE;  // bottom, left
  EXPECT_EQ(static_cast<unsigned char>(box.P2_C_FLD_PROC_OP[0]), 0xC0u);
  EXPECT_EQ(box.P2_C_FLD_PROC_OP[1], 0);
  // The three states chosen.
  m = edit(kCheckBox, "Checkbox Properties", [](HWND d, DialogRun& run) {
    click(buttonOf(d, "On/Off/Indeterminate"));
    waitUntil([&] { return isChecked(buttonOf(d, "On/Off/Indeterminate")); });
    BoxWatcher boxes(run.processId());
    ok(d);
  }, "O");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(model::control(m->controls, kCheckBox).P2_C_STYLE & 0xF, 0x6);
  // The first radio button keeps the group's start, the second has none.
  for (int n : {kRadioOne, kRadioTwo}) {
    m = edit(n, "Radiobutton Properties", [](HWND d, DialogRun&) {
      EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVECTL4"));
      ok(d);
    }, "O");
    ASSERT_NE(m, nullptr);
    const std::int32_t style = model::control(m->controls, n).P2_C_STYLE;
    EXPECT_EQ(style & 0xF, 0x9);
    EXPECT_EQ((style & 0x20000) != 0, n == kRadioOne) << std::hex << style;
  }
}

TEST_F(ControlDialogs, StaticTextsAndGroupBoxesKeepTheirTextsEndedAndCloseAsCancel) {
  fixture();
  // "Preserve Ampersands": no mnemonic check, SS_NOPREFIX stored.
  auto m = edit(kStatic, "Static Text Properties", [](HWND d, DialogRun& run) {
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVECTL7"));
    click(buttonOf(d, "Preserve Ampersands"));
    waitUntil([&] { return isChecked(buttonOf(d, "Preserve Ampersands")); });
    BoxReporter none;
    ok(d);
  }, "O");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(model::control(m->controls, kStatic).P2_C_STYLE & 0x80, 0x80);
  // The close box ends the dialog as Cancel does.
  edit(kStatic, "Static Text Properties", [](HWND d, DialogRun&) {
    PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
  }, "C");
  // A blank group box caption comes back empty, X'00' first.
  m = edit(kGroup, "Groupbox Properties", [](HWND d, DialogRun&) {
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVCTL10"));
    const HWND label = GetWindow(FindWindowExA(d, nullptr, "Static", "Groupbox Label"), GW_HWNDNEXT);
    typeInto(d, label, " ");
    waitUntil([&] { return textOf(label) == " "; });
    ok(d);
  }, "O");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(model::control(m->controls, kGroup).P2_C_STYLE & 0xF, 0x7);
}

TEST_F(ControlDialogs, LinesTakeTheirThicknessAndColourAndABarItsThreeDigits) {
  fixture();
  // Height 0 opens as 0 and is stored as 1.
  auto m = edit(kHorizontal, "Horizontal Line Properties", [](HWND d, DialogRun&) {
    EXPECT_EQ(textOf(editBeside(d, "Thickness")), "0");
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVCTL18"));
    ok(d);
  }, "O");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(model::control(m->controls, kHorizontal).P2_C_CYDLGUNITS, 1);
  // Screen colour opens checked and is kept; the width is the thickness, the height stays.
  m = edit(kVertical, "Vertical Line Properties", [](HWND d, DialogRun&) {
    EXPECT_TRUE(isChecked(buttonOf(d, "Screen color")));
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVCTL19"));
    ok(d);
  }, "O");
  ASSERT_NE(m, nullptr);
  const model::ControlRecord& line = model::control(m->controls, kVertical);
  EXPECT_EQ(line.P2_C_STYLE & 0xF, 0x5);
  EXPECT_EQ(line.P2_C_CXDLGUNITS, 2);
  EXPECT_EQ(line.P2_C_CYDLGUNITS, 60);
  // Smooth toggled: "o"; 5 x 20 becomes 10 x 20; three digits.
  m = edit(kBar, "Progress Bar Properties", [](HWND d, DialogRun&) {
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVCTL23"));
    click(buttonOf(d, "Smooth"));
    waitUntil([&] { return isChecked(buttonOf(d, "Smooth")); });
    ok(d);
  }, "o");
  ASSERT_NE(m, nullptr);
  const model::ControlRecord& bar = model::control(m->controls, kBar);
  EXPECT_EQ(bar.P2_C_CXDLGUNITS, 10);
  EXPECT_EQ(bar.P2_C_CYDLGUNITS, 20);
  EXPECT_EQ(bar.P2_C_DATA_LENGTH, 3);
  EXPECT_EQ(std::string(trimmed(bar.CTL_PICTURE)), "9(3)");
  // Nothing changed: "O".
  m = edit(kBar, "Progress Bar Properties", [](HWND d, DialogRun&) { ok(d); }, "O");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(std::string(trimmed(model::control(m->controls, kBar).CTL_DATA_NAME)), "PB-LEVEL");
}

}  // namespace
}  // namespace qv::test
