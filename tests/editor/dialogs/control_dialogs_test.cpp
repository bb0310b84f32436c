// The property dialogs of check boxes, radio buttons, multi-line edits, static texts, group boxes,
// lines, progress bars, push buttons, images and tree views driven from outside through DIALOGCALL, which calls each over one control of a
// fixture copybook as the editing controller does and saves the copybook; each case's saved
// control is read back and compared, and the copybooks are proved by the compiler.
// Screenshots go to build/artefacts/editor/.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_table.h"
#include "editor/model/list_records.h"
#include "editor/model/menu_records.h"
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
enum MoreControl { kGo = 1, kStop, kImage, kTree };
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
  // A push button and an image beside a default button, which owns the Enter key, and a tree view
  // whose event ids are all to be assigned. The image's PICTURE is an older one of its 9 bytes,
  // longer than the dialog's own, so that what the dialog leaves of it shows.
  void moreFixture() {
    forge::PanelForge f(PanelType::kPopup, "MORE", "More controls");
    f.tooltip(f.pushButton({8, 8, 50, 14}, "Go", 100, "GO-NOW"), "Start it     now");
    f.pushButton({70, 8, 50, 14}, "Stop", 101, "STOP-NOW", true);
    f.staticImage(1, {8, 30, 40, 40}, "IMG-FILE", 9);
    f.treeView(2, {60, 30, 80, 60}, "TV-ITEMS", 10, 30, 4);
    f.size(160, 100);
    model::PanelModel& m = f.model();
    model::ControlRecord& image = model::control(m.controls, kImage);
    image.P2_C_STYLE |= 0x800;
    setText(image.CTL_PICTURE, "S9(7)V9(2)");
    model::control(m.controls, kGo).P2_C_STYLE &= ~0xF00;
    saveFixture(path(), f);
  }
  // One multi-line edit of 80 bytes with both scroll styles, the code "9" without ES_NUMBER and
  // all 16 option flags on: a panel of its own, as it grows to the longest field.
  void longFixture() {
    forge::PanelForge f(PanelType::kPopup, "LONG", "Long text");
    f.multiLineEdit(1, {8, 8, 140, 40}, "ML-NOTES", 80);
    f.size(160, 60);
    model::ControlRecord& r = model::control(f.model().controls, 1);
    r.P2_C_STYLE = kChildVisible | 0x4 | 0x200000 | 0x40;
    r.P2_C_DATA_TYPE = '9';
    r.P2_C_FLD_PROC_OP[0] = r.P2_C_FLD_PROC_OP[1] = static_cast<char>(0xFF);
    saveFixture(path(), f);
  }
  // The dialog of control n run with `act` on its window, then the run's end.
  std::unique_ptr<model::PanelModel> edit(int n, const char* title, const std::function<void(HWND, DialogRun&)>& act,
                                          const std::string& state, const std::string& panel = "CTLS") {
    DialogRun run(folder, panel, "ctl", std::to_string(n));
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

// An edit's text without the separators a number is shown with.
std::string shownOf(HWND edit) {
  std::string t = textOf(edit);
  t.erase(std::remove(t.begin(), t.end(), ','), t.end());
  return t;
}

// Text typed into an edit again until the edit shows it.
bool typed(HWND dialog, HWND edit, const std::string& text) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    typeInto(dialog, edit, text);
    if (waitUntil([&] { return shownOf(edit) == text; }, 1000)) return true;
  }
  return false;
}

// The sheet's OK pressed once more, a refusal keeping it open.
void pressSheetOk(HWND sheet) { PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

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
  auto m = edit(kStatic, "Static Text Properties", [](HWND d, DialogRun&) {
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

// The multi-line edit's length typed on its sheet and OK pressed, again should a redisplay put
// the field back; true once the sheet is gone.
bool lengthConfirmed(HWND sheet, const std::string& length) {
  const HWND general = showPage(sheet, 0);
  for (int attempt = 0; attempt < 5 && IsWindow(sheet); ++attempt) {
    if (!typed(general, editBeside(general, "Field length (bytes)"), length)) return false;
    pressSheetOk(sheet);
    waitUntil([&] { return !IsWindow(sheet); }, 3000);
  }
  return !IsWindow(sheet);
}

TEST_F(ControlDialogs, AMultiLineEditTakesAtMostTheLongestFieldAndRebuildsItsStylesAndFlags) {
  longFixture();
  {
    // 32766 is refused; 32765 makes X(32765), which the dialog gives back and the panel-4 area of
    // a panel cannot hold: the save says so.
    DialogRun run(folder, "LONG", "ctl", "1");
    const HWND sheet = run.waiting("MultiLine Edit Control Properties");
    ASSERT_NE(sheet, nullptr);
    const HWND general = showPage(sheet, 0);
    EXPECT_TRUE(isChecked(buttonOf(general, "Scroll bars when needed")));
    EXPECT_TRUE(isChecked(buttonOf(general, "Allow vertical scrolling")));
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVECTL3-general"));
    ASSERT_TRUE(typed(general, editBeside(general, "Field length (bytes)"), "32766"));
    pressSheetOk(sheet);
    const HWND behaviour = showPage(sheet, 1);
    // The code "9" without ES_NUMBER shows no choice of the characters accepted.
    for (const char* choice : {"Any character", "Alphabetic only", "Alphanumeric only", "Numeric only"})
      EXPECT_FALSE(isChecked(buttonOf(behaviour, choice))) << choice;
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVECTL3-behavior"));
    ASSERT_TRUE(IsWindow(sheet)) << "32766 is refused";
    BoxWatcher boxes(run.processId());
    ASSERT_TRUE(lengthConfirmed(sheet, "32765"));
    ASSERT_TRUE(boxes.waitFor(1));
    EXPECT_NE(boxes.seen()[0].text.find("panel-4 area would be"), std::string::npos) << boxes.seen()[0].text;
    EXPECT_EQ(run.finished(), 0);
    EXPECT_TRUE(run.said("state O")) << said(run);
    EXPECT_TRUE(run.said("picture [X(32765)]")) << said(run);
  }
  auto m = edit(1, "MultiLine Edit Control Properties", [](HWND sheet, DialogRun&) {
    ASSERT_TRUE(lengthConfirmed(sheet, "1000"));
  }, "O", "LONG");
  ASSERT_NE(m, nullptr);
  const model::ControlRecord& r = model::control(m->controls, 1);
  EXPECT_EQ(r.P2_C_DATA_LENGTH, 1000);
  EXPECT_EQ(std::string(trimmed(r.CTL_PICTURE)), "X(1000)");
  EXPECT_EQ(r.P2_C_DATA_TYPE, 'A');
  EXPECT_EQ(r.P2_C_STYLE & 0x200040, 0x200000) << std::hex << r.P2_C_STYLE;
  EXPECT_EQ(r.P2_C_STYLE & 0x4, 0x4);
  // Flags 0-4, 9, 12 (protected, not grayed), 13 (first character upper case) and 14 stay; no other.
  EXPECT_EQ(static_cast<unsigned char>(r.P2_C_FLD_PROC_OP[0]), 0xF8u);
  EXPECT_EQ(static_cast<unsigned char>(r.P2_C_FLD_PROC_OP[1]), 0x4Eu);
  EXPECT_EQ(std::string(trimmed(r.CTL_VALUE)), "SPACE");
}

TEST_F(ControlDialogs, APushButtonLeavesEnterToTheDefaultButtonAndEquatesToHelp) {
  moreFixture();
  auto m = edit(kGo, "Pushbutton Properties", [](HWND d, DialogRun&) {
    const HWND isDefault = buttonOf(d, "Default pushbutton");
    EXPECT_FALSE(isChecked(isDefault));
    EXPECT_FALSE(IsWindowEnabled(isDefault)) << "the Stop button owns the Enter key";
    EXPECT_TRUE(isChecked(buttonOf(d, "Bottom")));
    EXPECT_TRUE(isChecked(buttonOf(d, "Left justify")));
    EXPECT_FALSE(IsWindowEnabled(editBeside(d, "Event ID"))) << "assigned automatically";
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVECTL8"));
    const HWND help = buttonOf(d, "Equate to Help");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(clickUntil(help, [&] { return !IsWindowVisible(help); }));
    EXPECT_EQ(shownOf(editBeside(d, "Event ID")), "9023");
    EXPECT_TRUE(isChecked(buttonOf(d, "Does not retain focus")));
    ASSERT_TRUE(typed(d, editBeside(d, "Label"), "Ok"));
    ok(d);
  }, "O", "MORE");
  ASSERT_NE(m, nullptr);
  const model::ControlRecord& go = model::control(m->controls, kGo);
  EXPECT_EQ(go.P2_C_STYLE & 0xF00, 0x900) << std::hex << go.P2_C_STYLE;  // bottom, left
  EXPECT_EQ(go.P2_C_STYLE & 0x1, 0);
  EXPECT_EQ(static_cast<unsigned char>(go.P2_C_FLD_PROC_OP[0]), 0x40u);
  const model::MenuElement& e = model::element(m->menus, go.P2_C_MENU_ELEMENT);
  EXPECT_EQ(e.P2_ME_ID, 9023);
  EXPECT_EQ(std::string(trimmed(e.ME_88_NAME)), "GO-NOW");
  std::string tip = model::stringText(m->header, m->strings, m->pool, model::kClassTooltip, go.P2_C_MENU_ELEMENT);
  EXPECT_EQ(tip.substr(0, tip.find('\0')), "Start it");
  std::string label = model::stringText(m->header, m->strings, m->pool, model::kClassLabel, kGo);
  EXPECT_EQ(label.substr(0, label.find('\0')), "OK");
  // Cancel leaves the button as it was.
  m = edit(kStop, "Pushbutton Properties", [](HWND d, DialogRun&) {
    EXPECT_TRUE(isChecked(buttonOf(d, "Default pushbutton")));
    ASSERT_TRUE(clickUntil(buttonOf(d, "Cancel"), [&] { return !IsWindow(d); }));
  }, "C", "MORE");
}

TEST_F(ControlDialogs, AnImageTakesAFieldOfAtMost1023BytesAndTheFileNameAsItsTooltip) {
  moreFixture();
  auto m = edit(kImage, "Image Control Properties", [](HWND d, DialogRun& run) {
    EXPECT_TRUE(isChecked(buttonOf(d, "Clip image if too large")));
    EXPECT_FALSE(isChecked(buttonOf(d, "Resize image to fit")));
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVECTL9"));
    const HWND tips = buttonOf(d, "&?");
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(tips) != FALSE; }, kDialogWait));
    ASSERT_TRUE(clickUntil(buttonOf(d, "Display filename as ToolTip"), [&] { return !IsWindowEnabled(tips); }));
    const HWND length = editBeside(d, "Field length (bytes)");
    ASSERT_TRUE(typed(d, length, "1024"));
    {
      BoxWatcher boxes(run.processId());
      click(buttonOf(d, "OK"));
      ASSERT_TRUE(boxes.waitFor(1)) << "1024 is refused";
      EXPECT_NE(boxes.seen()[0].text.find("Field name and size required..."), std::string::npos)
          << boxes.seen()[0].text;
    }
    ASSERT_TRUE(IsWindow(d));
    ASSERT_TRUE(typed(d, length, "1023"));
    ok(d);
  }, "O", "MORE");
  ASSERT_NE(m, nullptr);
  const model::ControlRecord& r = model::control(m->controls, kImage);
  EXPECT_EQ(r.P2_C_DATA_LENGTH, 1023);
  EXPECT_EQ(std::string(r.CTL_PICTURE, sizeof r.CTL_PICTURE), "X(1023)" + std::string(11, ' '));
  EXPECT_EQ(std::string(trimmed(r.CTL_VALUE)), "LOW-VALUES");
  EXPECT_EQ(r.P2_C_STYLE & 0xF, 0xE);
  EXPECT_EQ(r.P2_C_STYLE & 0x800, 0x800);
  const std::string tip = model::stringText(m->header, m->strings, m->pool, model::kClassFieldHelp, 1);
  EXPECT_EQ(tip.substr(0, tip.find('\0')), ".");
}

TEST_F(ControlDialogs, ATreeViewGetsThreeIdsOfItsOwnAndItsElementLength) {
  moreFixture();
  auto m = edit(kTree, "Treeview Properties", [](HWND sheet, DialogRun&) {
    const HWND general = showPage(sheet, 0);
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVCTL17-general"));
    const HWND elements = showPage(sheet, 1);
    EXPECT_TRUE(isChecked(buttonOf(elements, "Assign event IDs automatically (recommended)")));
    EXPECT_EQ(shownOf(editBeside(elements, "treeview-TOPBOT event")), "5001");
    EXPECT_EQ(shownOf(editBeside(elements, "treeview-1CLICK event")), "5002");
    EXPECT_EQ(shownOf(editBeside(elements, "treeview-2CLICK event")), "5003");
    EXPECT_FALSE(IsWindowEnabled(editBeside(elements, "treeview-TOPBOT event")));
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVCTL17-elements"));
    const HWND behaviour = showPage(sheet, 2);
    ASSERT_TRUE(clickUntil(buttonOf(behaviour, "Leaving (always)"),
                           [&] { return isChecked(buttonOf(behaviour, "Leaving (always)")); }));
    ASSERT_TRUE(clickUntil(buttonOf(behaviour, "Output only"),
                           [&] { return isChecked(buttonOf(behaviour, "Output only")); }));
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVCTL17-behavior"));
    showPage(sheet, 0);
    ASSERT_TRUE(clickUntil(buttonOf(general, "Sunken appearance"),
                           [&] { return isChecked(buttonOf(general, "Sunken appearance")); }));
    ASSERT_TRUE(endSheet(sheet, IDOK));
  }, "O", "MORE");
  ASSERT_NE(m, nullptr);
  const model::ControlRecord& r = model::control(m->controls, kTree);
  model::TreeViewDefinition t{};
  std::memcpy(&t, m->definitions.BYTES + r.P2_C_CTRL_OFFSET, sizeof t);
  EXPECT_EQ(t.TREE_EVNT_TPBT, 5001);
  EXPECT_EQ(t.TREE_EVNT_SNGL, 5002);
  EXPECT_EQ(t.TREE_EVNT_DBLC, 5003);
  EXPECT_EQ(t.HEAD.LIST_ITEM_SIZE, 30 + 4 + 3);
  EXPECT_EQ(static_cast<unsigned char>(r.P2_C_FLD_PROC_OP[0]), 0x80u);
  EXPECT_EQ(r.P2_C_STYLE & 0x8000000, 0x8000000);
  EXPECT_EQ(r.P2_C_STYLEEX, 0x20000);
  EXPECT_EQ(std::string(trimmed(r.CTL_PICTURE)), "9(4)");
}

}  // namespace
}  // namespace qv::test
