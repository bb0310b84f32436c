// The edit field dialog as the editing session calls it, driven from outside: each case has
// DIALOGCALL open "Edit Control Properties" over one control of a fixture copybook (an edit of each
// kind, a validated edit, a combo box), acts on the sheet's pages as the user does, ends it, and
// reads back what was saved, field by field. Every saved copybook goes to the COBOL proof; the
// screenshots of every page stay in build/artefacts/editor/.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <prsht.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "common/fixed_text.h"
#include "editor/model/reader/copybook_load.h"
#include "runtime/records/panel_definition.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/dialogs/mouse_input.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/loop_mark.h"
#include "tests/support/program_windows.h"
#include "tests/support/started_program.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif
#ifndef QV_PANEL_FOLDER
#error "QV_PANEL_FOLDER names the folder of the dialogs' copybooks"
#endif

namespace qv::test {
namespace {

constexpr const char* kSheet = "Edit Control Properties";
enum Page { kGeneral, kAppearance, kNonNumeric, kNumericFormat, kSigns, kCustomSymbols, kMasking, kDateTime };
// The fixture's controls, each a field of the same number.
enum Control { kAmount = 1, kPhone, kCode, kNote, kHexa, kBirth, kStart, kStamp, kColour, kFruit };

const CopybookProof& proof() {
  static const CopybookProof p("edit_field");
  return p;
}

// The sheet's window identifier of each of its fields: the panel's control of that field number.
int sheetId(int field) {
  static std::map<int, int> ids;
  if (ids.find(field) == ids.end()) ids[field] = fieldWindowId(std::string(QV_PANEL_FOLDER) + "\\", "PQVECTL1", field);
  return ids[field];
}

void setKind(model::ControlRecord& c, char code, int length, const char* picture, unsigned char flags = 0,
             unsigned char second = 0) {
  c.P2_C_DATA_TYPE = code;
  c.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(length);
  setText(c.CTL_PICTURE, picture);
  std::memset(c.CTL_EDIT_OPTIONS, 0, sizeof c.CTL_EDIT_OPTIONS);
  c.CTL_EDIT_OPTIONS[0] = static_cast<char>(flags);
  c.CTL_EDIT_OPTIONS[1] = static_cast<char>(second);
}

// One edit of each kind, a validated edit of five values and a combo box.
void fieldsFixture(const ScratchDirectory& folder) {
  forge::PanelForge f(PanelType::kPopup, "FIELDS", "Field kinds");
  f.size(260, 190);
  model::ControlTable& t = f.model().controls;
  f.numberEdit(kAmount, {8, 8, 80, 12}, "AMOUNT", 9, 2, {0x20});
  setKind(model::control(t, f.edit(kPhone, {8, 24, 80, 12}, "PHONE", 10)), 'S', 10, "9(10)");
  // ES_WANTRETURN, which an edit field does not offer, and WS_GROUP, which the grouping owns.
  f.edit(kCode, {8, 40, 80, 12}, "ITEM-CODE", 1, "SPACE", 0x00021000);
  f.edit(kNote, {8, 56, 200, 12}, "ITEM-NOTE", 300, "ZEROES");
  setKind(model::control(t, f.edit(kHexa, {8, 72, 80, 12}, "HEXA", 4)), 'H', 4, "X(4)");
  setKind(model::control(t, f.edit(kBirth, {8, 88, 80, 12}, "BIRTH", 8, "ZERO")), 'D', 8, "9(08)", 0, 8);
  setKind(model::control(t, f.edit(kStart, {8, 104, 80, 12}, "START-TIME", 4, "ZERO")), 'T', 4, "9(04)", 0x01, 0);
  setKind(model::control(t, f.edit(kStamp, {8, 120, 80, 12}, "STAMP", 14, "ZERO")), 'T', 14, "9(14)", 0x01, 8);
  const int colour = f.validatedEdit(kColour, {8, 136, 80, 12}, "COLOUR", 5, 10, ':');
  f.entries(colour, {"A", "B", "C", "D", "E"});
  const int fruit = f.comboBox(kFruit, {8, 152, 80, 60}, "FRUIT", 3, 8);
  f.entries(fruit, {"Apple", "Pear", "Plum"});
  saveFixture(folder.path() + "\\", f);
}

struct EditField : testing::Test {
  EditField() : folder("qv-edit-field-" + std::to_string(GetCurrentProcessId())) { fieldsFixture(folder); }
  ScratchDirectory folder;
};

// One run of the dialog over a control, its sheet in front.
struct Sheet {
  Sheet(const ScratchDirectory& folder, int control, const std::string& guarded = {})
      : run(folder, "FIELDS", "ctl1", std::to_string(control) + (guarded.empty() ? "" : " " + guarded)),
        window(run.waiting(kSheet)) {}
  HWND page(int p) const { return showPage(window, p); }
  HWND field(int p, int n) const { return controlById(page(p), sheetId(n)); }
  bool checked(int p, int n) const { return isChecked(field(p, n)); }
  bool enabled(int p, int n) const { return IsWindowEnabled(field(p, n)) != FALSE; }
  // A click on a check box or radio button, given again until its state shows it taken.
  bool set(int p, int n, bool on) const {
    const HWND b = field(p, n);
    return isChecked(b) == on || mouseClickUntil(b, [&] { return isChecked(b) == on; });
  }
  bool choose(int p, int n) const { return set(p, n, true); }
  // A hot check box clicked until it shows `on` and the dialog has acted on it: a click while the
  // dialog shows itself anew is not reported, and the next one is.
  bool setHot(int p, int n, bool on, const std::function<bool()>& done) const {
    const HWND b = field(p, n);
    for (int attempt = 0; attempt < 8; ++attempt) {
      if (isChecked(b) == on && waitUntil(done, 2000)) return true;
      mouseClick(b);
      waitUntil([&] { return isChecked(b) == on; }, 2000);
    }
    return isChecked(b) == on && done();
  }
  void type(int p, int n, const std::string& text) const {
    const HWND e = field(p, n);
    EXPECT_TRUE(typeByMouse(e, text, [&] { return textOf(e) == text; })) << n << ": " << textOf(e);
  }
  // A hot edit left for another control, until the dialog shows what it made of it.
  bool typeHot(int p, int n, const std::string& text, int leaveTo, const std::function<bool()>& done) const {
    for (int attempt = 0; attempt < 5 && !done(); ++attempt) {
      type(p, n, text);
      mouseClick(field(p, leaveTo));
      waitUntil(done, 3000);
    }
    return done();
  }
  std::string text(int p, int n) const { return textOf(field(p, n)); }
  // Text typed again until it stays: a dialog still showing itself anew after an event puts its
  // fields' values back over what was typed meanwhile.
  bool typeStays(int p, int n, const std::string& value) const {
    for (int attempt = 0; attempt < 5; ++attempt) {
      untilLoopWaits(window);
      type(p, n, value);
      untilLoopWaits(window);
      if (!waitUntil([&] { return text(p, n) != value; }, 500)) return true;
    }
    return text(p, n) == value;
  }
  bool ok() {
    untilLoopWaits(window);
    return endSheet(window, IDOK) && run.finished() == 0;
  }
  DialogRun run;
  HWND window;
};

std::string picture(const model::ControlRecord& c) { return std::string(trimmed(c.CTL_PICTURE)); }
std::uint8_t option(const model::ControlRecord& c, int k) { return static_cast<std::uint8_t>(c.CTL_EDIT_OPTIONS[k]); }

// A control of the copybook the run saved, loaded again.
model::ControlRecord savedControl(const Sheet& s, int n) {
  const auto m = s.run.saved();
  return model::control(m->controls, n);
}

void proveSaved(const Sheet& s, const std::string& name) {
  proof().write(name + ".cpy", s.run.copybookText());
  proof().compiles(name + ".cpy");
}

TEST_F(EditField, EveryPageShownANumericFieldSignedAndItsValueKeptZero) {
  Sheet s(folder, kAmount);
  ASSERT_NE(s.window, nullptr);
  for (int p = 0; p < 8; ++p) {
    ASSERT_NE(s.page(p), nullptr) << p;
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVECTL1-" + std::to_string(p + 1)));
  }
  EXPECT_TRUE(s.checked(kGeneral, 1)) << "Numeric";
  EXPECT_EQ(s.text(kGeneral, 4), "7");
  EXPECT_EQ(s.text(kGeneral, 5), "2");
  EXPECT_EQ(s.text(kGeneral, 32), "9(7)V9(2)");
  // A number keeps neither LOW-VALUE nor SPACE.
  EXPECT_FALSE(s.enabled(kGeneral, 27));
  EXPECT_FALSE(s.enabled(kGeneral, 28));
  EXPECT_TRUE(s.checked(kGeneral, 29)) << "ZERO";
  ASSERT_TRUE(s.choose(kSigns, 68)) << "Show if negative (default)";
  ASSERT_TRUE(s.ok());
  EXPECT_TRUE(s.run.said("state O"));
  const auto m = s.run.saved();
  const model::ControlRecord& c = model::control(m->controls, kAmount);
  EXPECT_EQ(c.P2_C_DATA_TYPE, 2);
  EXPECT_EQ(c.P2_C_DATA_LENGTH, 9);
  EXPECT_EQ(picture(c), "S9(7)V9(2)");
  EXPECT_EQ(trimmed(c.CTL_VALUE), "ZERO");
  EXPECT_EQ(option(c, 0) & 0x20, 0) << "negative values signed";
  proveSaved(s, "AMOUNT");
}

TEST_F(EditField, EachKindStoresItsTypeLengthAndPicture) {
  struct Case {
    const char* name;
    int control;
    std::function<void(Sheet&)> act;
    char type;
    int length;
    const char* picture;
    const char* value;
  } cases[] = {
      {"ten symbolic digits", kPhone, [](Sheet&) {}, 'S', 10, "9(10)", "SPACE"},
      {"one byte", kCode, [](Sheet&) {}, 'A', 1, "X", "SPACE"},
      {"300 bytes, ZEROES read as ZERO", kNote,
       [](Sheet& s) { EXPECT_TRUE(s.checked(kGeneral, 29)) << "ZERO shown"; }, 'A', 300, "X(0300)", "ZERO"},
      {"hexadecimal", kHexa, [](Sheet&) {}, 'H', 4, "X(4)", "SPACE"},
      {"four bytes made alphabetic", kHexa,
       [](Sheet& s) {
         ASSERT_TRUE(s.choose(kGeneral, 2));
         ASSERT_TRUE(waitUntil([&] { return s.enabled(kNonNumeric, 43); }, kDialogWait));
         ASSERT_TRUE(s.choose(kNonNumeric, 43));
       },
       'B', 4, "X(4)", "SPACE"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Sheet s(folder, k.control);
    ASSERT_NE(s.window, nullptr);
    k.act(s);
    ASSERT_TRUE(s.ok());
    const auto m = s.run.saved();
    const model::ControlRecord& c = model::control(m->controls, k.control);
    EXPECT_EQ(c.P2_C_DATA_TYPE, k.type);
    EXPECT_EQ(c.P2_C_DATA_LENGTH, k.length);
    EXPECT_EQ(picture(c), k.picture);
    // The reader gives SPACE back as a blank value.
    const std::string value(trimmed(c.CTL_VALUE));
    EXPECT_EQ(value.empty() ? std::string("SPACE") : value, k.value);
    proveSaved(s, k.name[0] == 'f' ? "ALPHA" : "KIND" + std::to_string(k.control));
  }
}

TEST_F(EditField, StylesAreRebuiltGroupKeptAndValidationSwitchesTheType) {
  {
    Sheet s(folder, kCode);
    ASSERT_NE(s.window, nullptr);
    ASSERT_TRUE(s.choose(kAppearance, 39)) << "Right justify";
    ASSERT_TRUE(s.set(kAppearance, 25, true)) << "Data validated";
    ASSERT_TRUE(s.ok());
    const auto m = s.run.saved();
    const model::ControlRecord& c = model::control(m->controls, kCode);
    EXPECT_EQ(c.P2_C_CONTROL_TYPE, 20);
    EXPECT_EQ(c.P2_C_STYLE & 0x6, 0x6) << "ES_RIGHT with ES_MULTILINE";
    EXPECT_EQ(c.P2_C_STYLE & 0x1000, 0) << "ES_WANTRETURN dropped";
    EXPECT_EQ(c.P2_C_STYLE & 0x20000, 0x20000) << "WS_GROUP kept";
    proveSaved(s, "VALIDATED");
  }
  {
    Sheet s(folder, kCode);
    ASSERT_NE(s.window, nullptr);
    EXPECT_TRUE(s.checked(kAppearance, 39)) << "Right justify shown again";
    EXPECT_TRUE(s.checked(kAppearance, 25));
    ASSERT_TRUE(s.set(kAppearance, 25, false));
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(savedControl(s, kCode).P2_C_CONTROL_TYPE, 1);
  }
}

TEST_F(EditField, NumericFormatBytesStoredAndReadBack) {
  {
    Sheet s(folder, kAmount);
    ASSERT_NE(s.window, nullptr);
    ASSERT_TRUE(s.choose(kSigns, 68));
    ASSERT_TRUE(s.choose(kNumericFormat, 72)) << "Fixed";
    ASSERT_TRUE(s.set(kNumericFormat, 10, true)) << "Suppress trailing 0";
    ASSERT_TRUE(s.set(kNumericFormat, 16, false));
    ASSERT_TRUE(s.set(kNumericFormat, 17, false));
    ASSERT_TRUE(s.choose(kSigns, 119)) << "Use percent symbol";
    ASSERT_TRUE(s.choose(kCustomSymbols, 51));
    ASSERT_TRUE(s.setHot(kCustomSymbols, 54, true, [&] { return s.enabled(kCustomSymbols, 59); }));
    ASSERT_TRUE(s.setHot(kCustomSymbols, 53, true, [&] { return s.enabled(kCustomSymbols, 58); }));
    ASSERT_TRUE(s.typeStays(kCustomSymbols, 59, "+"));
    ASSERT_TRUE(s.typeStays(kCustomSymbols, 58, "DB"));
    ASSERT_TRUE(s.ok());
    const model::ControlRecord c = savedControl(s, kAmount);
    EXPECT_EQ(option(c, 0), 0x80) << "flag 0 fixed, negatives signed";
    EXPECT_EQ(option(c, 1), 0x88) << "flags 8 and 12";
    EXPECT_EQ(option(c, 3), 0x01) << "no thousands separators";
    EXPECT_EQ(option(c, 5), 1);
    EXPECT_EQ(option(c, 6), 2);
    EXPECT_EQ(option(c, 7), '%');
    EXPECT_EQ(std::string(c.CTL_EDIT_OPTIONS + 8, 3), "+DB");
  }
  // The percent marker and the sign texts read back.
  Sheet s(folder, kAmount);
  ASSERT_NE(s.window, nullptr);
  EXPECT_TRUE(s.checked(kSigns, 119));
  EXPECT_TRUE(s.checked(kCustomSymbols, 54));
  EXPECT_EQ(s.text(kCustomSymbols, 58), "DB");
  ASSERT_TRUE(s.ok());
  proveSaved(s, "CURRENCY");
}

TEST_F(EditField, AMaskTestedThenCancelledLeavesTheFileAndAMaskSavedStays) {
  const std::string before = ScratchDirectory::read(folder.file("FIELDS.COB"));
  {
    Sheet s(folder, kPhone);
    ASSERT_NE(s.window, nullptr);
    s.type(kMasking, 76, "9");
    s.type(kMasking, 77, "(999) 999-9999");
    const HWND test = buttonOf(s.page(kMasking), "Test");
    ASSERT_TRUE(s.typeHot(kMasking, 82, "1234567890", 77, [&] { return IsWindowEnabled(test) != FALSE; }));
    ASSERT_TRUE(clickUntil(test, [&] { return s.text(kMasking, 83) == "(123) 456-7890"; })) << s.text(kMasking, 83);
    ASSERT_TRUE(endSheet(s.window, IDCANCEL));
    ASSERT_EQ(s.run.finished(), 0);
    EXPECT_TRUE(s.run.said("state C"));
    EXPECT_EQ(ScratchDirectory::read(folder.file("FIELDS.COB")), before) << "nothing saved";
  }
  {
    Sheet s(folder, kPhone);
    ASSERT_NE(s.window, nullptr);
    s.type(kMasking, 76, "9");
    s.type(kMasking, 77, "(999) 999-9999");
    ASSERT_TRUE(s.ok());
    const model::ControlRecord c = savedControl(s, kPhone);
    EXPECT_EQ(option(c, 1), '9');
    EXPECT_EQ(std::string(c.CTL_EDIT_OPTIONS + 2), "(999) 999-9999");
    proveSaved(s, "MASK");
  }
  Sheet s(folder, kPhone);
  ASSERT_NE(s.window, nullptr);
  EXPECT_EQ(s.text(kMasking, 82), "1234567890") << "sample data of a symbolic field";
  ASSERT_TRUE(endSheet(s.window, IDCANCEL));
}

// The page in front of the sheet, asked without bringing any page there.
HWND pageInFront(HWND sheet) {
  DWORD_PTR w = 0;
  SendMessageTimeoutA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0, SMTO_NORMAL, 2000, &w);
  return reinterpret_cast<HWND>(w);
}

// A kind changed on the first page, then a mask typed on its own page: the sheet stays on the
// page the user is on while the dialog answers each change, so the next click lands where aimed.
TEST_F(EditField, AMaskTypedAfterTheKindChangedKeepsItsPage) {
  Sheet s(folder, kAmount);
  ASSERT_NE(s.window, nullptr);
  ASSERT_TRUE(s.checked(kGeneral, 33)) << "Tab stops here";
  const HWND masking = s.page(kMasking);
  ASSERT_NE(masking, nullptr);
  const HWND kind = controlById(masking, sheetId(76)), mask = controlById(masking, sheetId(77));
  // The masking page's tab taken at once after the click on the kind, while the dialog still
  // answers the kinds it hears changed (the one left and the one chosen).
  ASSERT_TRUE(s.choose(kGeneral, 75)) << "Symbolic-numeric";
  SendMessageA(s.window, PSM_SETCURSEL, kMasking, 0);
  ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(mask) != FALSE; }, kDialogWait)) << "masking not opened";
  ASSERT_TRUE(untilLoopWaits(s.window));
  const auto leftMasking = [&] { return pageInFront(s.window) != masking; };
  EXPECT_FALSE(waitUntil(leftMasking, 2000)) << "the sheet went back to its first page";
  EXPECT_TRUE(typeByMouse(kind, "9", [&] { return textOf(kind) == "9"; }));
  EXPECT_FALSE(waitUntil(leftMasking, 2000)) << "the sheet left the page while the mask was typed";
  EXPECT_TRUE(typeByMouse(mask, "(999) 999-9999", [&] { return textOf(mask) == "(999) 999-9999"; }));
  EXPECT_FALSE(waitUntil(leftMasking, 2000)) << "the sheet left the page while the mask was typed";
  ASSERT_TRUE(s.ok());
  const model::ControlRecord c = savedControl(s, kAmount);
  EXPECT_EQ(c.P2_C_DATA_TYPE, 'S');
  EXPECT_EQ(option(c, 1), '9');
  EXPECT_EQ(std::string(c.CTL_EDIT_OPTIONS + 2), "(999) 999-9999");
  EXPECT_NE(c.P2_C_STYLE & WS_TABSTOP, 0u) << "Tab stops here kept";
  EXPECT_EQ(c.P2_C_STYLE & WS_DISABLED, 0u) << "not protected";
}

TEST_F(EditField, DatesAndTimes) {
  {
    Sheet s(folder, kBirth);
    ASSERT_NE(s.window, nullptr);
    ASSERT_TRUE(s.choose(kDateTime, 106)) << "DDMMCCYY";
    ASSERT_TRUE(waitUntil([&] { return s.enabled(kDateTime, 94); }, kDialogWait));
    ASSERT_TRUE(s.set(kDateTime, 88, true));
    ASSERT_TRUE(s.choose(kDateTime, 94)) << "Arrows";
    ASSERT_TRUE(s.ok());
    const model::ControlRecord c = savedControl(s, kBirth);
    EXPECT_EQ(option(c, 0), 0x48) << "day first, arrows";
    EXPECT_EQ(option(c, 1), 8);
    EXPECT_EQ(c.P2_C_DATA_TYPE, 'D');
    EXPECT_EQ(picture(c), "9(08)");
    proveSaved(s, "BIRTH");
  }
  {
    Sheet s(folder, kStart);
    ASSERT_NE(s.window, nullptr);
    ASSERT_TRUE(s.choose(kDateTime, 100)) << "HHMM";
    ASSERT_TRUE(s.set(kDateTime, 121, false)) << "no time picker";
    ASSERT_TRUE(s.choose(kDateTime, 99)) << "AM/PM";
    ASSERT_TRUE(s.ok());
    const model::ControlRecord c = savedControl(s, kStart);
    EXPECT_EQ(c.P2_C_DATA_LENGTH, 4);
    EXPECT_EQ(option(c, 1), 0);
    EXPECT_EQ(option(c, 0) & 0x21, 0x20) << "no picker, AM/PM";
    EXPECT_EQ(c.P2_C_DATA_TYPE, 'U');
  }
  Sheet s(folder, kStamp);
  ASSERT_NE(s.window, nullptr);
  EXPECT_TRUE(s.checked(kDateTime, 108));
  EXPECT_TRUE(s.checked(kDateTime, 109)) << "a date and a time: both boxes";
  ASSERT_TRUE(s.ok());
  const model::ControlRecord c = savedControl(s, kStamp);
  EXPECT_EQ(c.P2_C_DATA_LENGTH, 14);
  EXPECT_EQ(option(c, 1), 8) << "the date part kept";
  EXPECT_EQ(picture(c), "9(14)");
}

TEST_F(EditField, ABlankOrReservedNameKeepsTheSheetOpen) {
  Sheet s(folder, kCode);
  ASSERT_NE(s.window, nullptr);
  BoxWatcher boxes(s.run.processId(), IDOK);
  s.type(kGeneral, 31, " ");
  PostMessageA(s.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  ASSERT_TRUE(untilLoopWaits(s.window));
  EXPECT_FALSE(waitUntil([&] { return !IsWindow(s.window); }, 2000)) << "a blank name keeps the sheet";
  EXPECT_TRUE(boxes.seen().empty()) << "without a box";
  ASSERT_TRUE(s.typeStays(kGeneral, 31, "DATE"));
  // An OK given while the sheet shows itself anew is not reported: given again until the box comes.
  for (int attempt = 0; attempt < 5 && boxes.seen().empty(); ++attempt) {
    PostMessageA(s.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    boxes.waitFor(1, 4000);
  }
  ASSERT_FALSE(boxes.seen().empty());
  EXPECT_NE(boxes.seen()[0].text.find("reserves"), std::string::npos) << boxes.seen()[0].text;
  ASSERT_TRUE(IsWindow(s.window)) << "a reserved word keeps the sheet";
  ASSERT_TRUE(endSheet(s.window, IDCANCEL));
  ASSERT_EQ(s.run.finished(), 0);
  EXPECT_TRUE(s.run.said("state C"));
}

// The validation data dialog from "Specify values".
HWND openValues(const Sheet& s) {
  const HWND button = buttonOf(s.page(kAppearance), "Specify values");
  HWND values = nullptr;
  for (int attempt = 0; attempt < 5 && values == nullptr; ++attempt) {
    click(button);
    values = waitForWindow(s.run.processId(), "Validation Data Specifications", 5000);
  }
  return values;
}

TEST_F(EditField, ValidationValuesAddedDeletedAndKeptWithinTheirBlock) {
  {
    Sheet s(folder, kColour);
    ASSERT_NE(s.window, nullptr);
    const HWND v = openValues(s);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PQVEVAL1"));
    const HWND list = listBoxOf(v, 0);
    ASSERT_TRUE(waitUntil([&] { return listBoxCount(list) >= 5; }, kDialogWait));
    // The third value selected by a click on its row, and deleted.
    const LRESULT row = SendMessageA(list, LB_GETITEMHEIGHT, 0, 0);
    const LPARAM at = MAKELPARAM(10, static_cast<int>(2 * row + row / 2));
    ASSERT_TRUE(waitUntil(
        [&] {
          PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
          PostMessageA(list, WM_LBUTTONUP, 0, at);
          return waitUntil([&] { return textOf(editBeside(v, "Selected Value")) == "C"; }, 1000);
        },
        kDialogWait));
    ASSERT_TRUE(clickUntil(buttonOf(v, "Delete Selected"), [&] { return textOf(editBeside(v, "Selected Value")).empty(); }));
    // Typed again until it stays: the dialog shown anew after Delete puts its fields back.
    for (int attempt = 0; attempt < 5 && textOf(editBeside(v, "Selected Value")) != "1:9"; ++attempt) {
      untilLoopWaits(v);
      typeInto(v, editBeside(v, "Selected Value"), "1:9");
      untilLoopWaits(v);
    }
    ASSERT_TRUE(clickUntil(buttonOf(v, "Add New"), [&] { return textOf(editBeside(v, "Selected Value")).empty(); }));
    // Spaces legal: two blank values saved as one.
    ASSERT_TRUE(clickUntil(buttonOf(v, "Spaces are a legal value"),
                           [&] { return isChecked(buttonOf(v, "Spaces are a legal value")); }));
    for (int k = 0; k < 2; ++k) {
      typeInto(v, editBeside(v, "Selected Value"), " ");
      click(buttonOf(v, "Add New"));
      untilLoopWaits(v);
    }
    typeInto(v, editBeside(v, "Range indicator"), " ");
    ASSERT_TRUE(clickUntil(buttonOf(v, "Done"), [&] { return !IsWindow(v); }));
    ASSERT_TRUE(s.ok());
    EXPECT_TRUE(s.run.said("list D"));
    // A, B, D, E, 1:9 and one blank, each ended by X'FF'; the range indicator ":" at +20.
    EXPECT_TRUE(s.run.said("values 41FF42FF44FF45FF313A39FF20FF")) << s.run.lines()[2];
    EXPECT_TRUE(s.run.said("definition 6 3 :"));
    const model::ControlRecord c = savedControl(s, kColour);
    EXPECT_EQ(c.P2_C_CONTROL_TYPE, 20);
    proveSaved(s, "COLOUR");
  }
  // A block of 8 bytes: the five values read within it, Done writes what fits and nothing past it.
  Sheet s(folder, kColour, "8");
  ASSERT_NE(s.window, nullptr);
  const HWND v = openValues(s);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(clickUntil(buttonOf(v, "Done"), [&] { return !IsWindow(v); }));
  ASSERT_TRUE(endSheet(s.window, IDCANCEL));
  ASSERT_EQ(s.run.finished(), 0) << "no fault past the guarded block";
  EXPECT_TRUE(s.run.said("canary 1"));
  EXPECT_TRUE(s.run.said("values 41FF42FF44FF45FF")) << s.run.lines()[3];
}

TEST_F(EditField, AComboBoxsEditPart) {
  Sheet s(folder, kFruit);
  ASSERT_NE(s.window, nullptr);
  EXPECT_FALSE(IsWindowVisible(s.field(kAppearance, 84))) << "no per-character return";
  EXPECT_TRUE(IsWindowVisible(s.field(kAppearance, 117)));
  EXPECT_FALSE(s.enabled(kAppearance, 25)) << "a combo box is not validated";
  ASSERT_TRUE(s.set(kAppearance, 117, true));
  ASSERT_TRUE(s.ok());
  const model::ControlRecord c = savedControl(s, kFruit);
  EXPECT_EQ(c.P2_C_CONTROL_TYPE, 6);
  EXPECT_EQ(static_cast<std::uint8_t>(c.P2_C_FLD_PROC_OP[0]) & 0x02, 0x02) << "flag 6";
}

}  // namespace
}  // namespace qv::test
