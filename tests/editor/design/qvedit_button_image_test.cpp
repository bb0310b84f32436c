// The push button's and the image's property dialogs as QVEDIT.exe opens them for a control drawn
// with a tool and for one the copybook brought, driven with the mouse as a user drives them: the
// button's menu element and the image's tooltip come into the dialogs and go back with the
// confirmed control, the saved copybook compiles and reads back with them. And a group box moved
// with the real mouse over controls binds them while "Groupboxs Auto-bind" is checked, not after.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/model/control_records.h"
#include "editor/model/menu_records.h"
#include "editor/model/panel_model.h"
#include "editor/model/string_store.h"
#include "tests/editor/design/design_windows.h"
#include "tests/editor/design/dialog_cases.h"
#include "tests/editor/design/saved_panels.h"
#include "tests/editor/design/surface_input.h"
#include "tests/editor/design/surface_session.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/dialogs/mouse_input.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/program_windows.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

const std::map<std::string, std::string> kTraced = {{"QVE-EDIT", "9F"}, {"QV_11P", "9F"}, {"QV_11S", "9F"}};
constexpr std::int16_t kSave = 354, kPushButtonTool = 28, kImageTool = 405, kAutoBind = 420;

const CopybookProof& proof() {
  static const CopybookProof p("button_image_qvedit");
  return p;
}

std::string stringOf(model::PanelModel& m, char cls, int number) {
  const std::string s = model::stringText(m.header, m.strings, m.pool, cls, number);
  return s.substr(0, s.find('\0'));
}

// The edit whose top is on the row of the static text `label`, right of it (a multi-line edit is
// taller than its label).
HWND editTopBeside(HWND dialog, const std::string& label) {
  const HWND text = FindWindowExA(dialog, nullptr, "Static", label.c_str());
  if (text == nullptr) return nullptr;
  RECT l{};
  GetWindowRect(text, &l);
  for (HWND e = FindWindowExA(dialog, nullptr, "Edit", nullptr); e != nullptr;
       e = FindWindowExA(dialog, e, "Edit", nullptr)) {
    RECT r{};
    GetWindowRect(e, &r);
    if (IsWindowVisible(e) && r.left >= l.right && std::abs(r.top - l.top) <= 10) return e;
  }
  return nullptr;
}

// Text typed with the mouse's help until the edit shows it.
bool typedByMouse(HWND edit, const std::string& text) {
  return edit != nullptr && typeByMouse(edit, text, [&] { return textOf(edit) == text; });
}

// A check box clicked until it shows the state and keeps it (a hot one's display comes back).
bool clickedTo(HWND box, bool on) {
  return box != nullptr && mouseClickUntil(box, [&] { return isChecked(box) == on; }) &&
         !waitUntil([&] { return isChecked(box) != on; }, 1000);
}

bool confirmed(HWND dialog) {
  return mouseClickUntil(buttonOf(dialog, "OK"), [&] { return !IsWindow(dialog); });
}

// The panel saved into the proof's folder as the editor's session profile finds it, alone there.
std::string savedAlone(forge::PanelForge& f, const std::string& name) {
  const std::string folder = proof().folder();
  useSessionProfile(folder);
  saveFixture(folder, f);
  DeleteFileA((folder + name + ".TXT").c_str());
  DeleteFileA((folder + name + ".BAK").c_str());
  return folder;
}

// ---- The dialogs --------------------------------------------------------------------------------

enum DialogControl { kSizeButton = 1, kPhoto, kFixtureControls = kPhoto, kDrawnButton, kDrawnImage };
constexpr int kPhotoField = 1;

std::string writeDialogFixture() {
  forge::PanelForge f(PanelType::kPopup, "PBUTTON", "Buttons");
  f.tooltip(f.pushButton({10, 10, 50, 14}, "Size", 101, "PUSH-SIZE"), "Resize it");
  f.staticImage(kPhotoField, {80, 10, 40, 40}, "IMG-FILE", 40);
  f.fieldHelp(kPhotoField, ".");  // the file name as the tooltip
  f.size(300, 220);
  return savedAlone(f, "PBUTTON");
}

TEST(QveditButtonImage, TheirDialogsBringAndKeepTheButtonsElementAndTheImagesTooltip) {
  const std::string folder = writeDialogFixture();
  EditorRun editor(folder + "PBUTTON.COB", kTraced);
  HWND main = nullptr;
  const HWND design = designInView(editor, main, 100 + kFixtureControls);
  ASSERT_NE(design, nullptr) << "no design window with the fixture's controls";
  const auto window = [&](int n) { return GetDlgItem(design, 100 + n); };
  const auto doubleClick = doubleClickOn;
  const auto draw = [&](std::int16_t tool, POINT from, POINT to) { return drawnWith(editor, tool, from, to); };

  const DialogCase cases[] = {
      {"a push button drawn: a new one's defaults, then its caption, 88-name and tooltip",
       draw(kPushButtonTool, {20, 300}, {120, 330}), "Pushbutton Properties", [](HWND d) {
         const HWND name = editBeside(d, "88-name");
         EXPECT_EQ(upperCase(textOf(name)), "<88 NAME REQUIRED>");
         EXPECT_EQ(textOf(editTopBeside(d, "ToolTip")), "");
         return typedByMouse(name, "GO-NOW") && typedByMouse(editBeside(d, "Label"), "Go") &&
                typedByMouse(editTopBeside(d, "ToolTip"), "Start it") && confirmed(d);
       }},
      {"the copybook's push button: its element's items shown, the 88-name changed, the switch set",
       doubleClick(kSizeButton), "Pushbutton Properties", [](HWND d) {
         const HWND name = editBeside(d, "88-name");
         EXPECT_EQ(textOf(name), "PUSH-SIZE");
         EXPECT_EQ(std::atoi(textOf(editBeside(d, "Event ID")).c_str()), 101);
         EXPECT_EQ(textOf(editTopBeside(d, "ToolTip")), "Resize it");
         EXPECT_EQ(textOf(editBeside(d, "Label")), "Size");
         return typedByMouse(name, "PUSH-RESIZE") &&
                clickedTo(buttonOf(d, "Program can enable/disable or set focus to pushbutton"), true) &&
                confirmed(d);
       }},
      {"an image drawn: its field, its length and the file name as its tooltip",
       draw(kImageTool, {300, 300}, {380, 380}), "Image Control Properties", [](HWND d) {
         EXPECT_FALSE(isChecked(buttonOf(d, "Display filename as ToolTip")));
         return clickedTo(buttonOf(d, "Display filename as ToolTip"), true) &&
                typedByMouse(editBeside(d, "COBOL field name"), "IMG-LOGO") &&
                typedByMouse(editBeside(d, "Field length (bytes)"), "80") && confirmed(d);
       }},
      {"the copybook's image: its tooltip fetched, its length changed", doubleClick(kPhoto),
       "Image Control Properties", [](HWND d) {
         EXPECT_TRUE(isChecked(buttonOf(d, "Display filename as ToolTip"))) << "the tooltip was not fetched";
         EXPECT_EQ(textOf(editBeside(d, "COBOL field name")), "IMG-FILE");
         return typedByMouse(editBeside(d, "Field length (bytes)"), "60") && confirmed(d);
       }},
  };
  ASSERT_NO_FATAL_FAILURE(runDialogCases(editor, design, cases));
  EXPECT_TRUE(waitUntil([&] { return window(kDrawnImage) != nullptr; }, kEditorWait)) << "the drawn image is not shown";
  EXPECT_TRUE(waitUntil([&] { return textOf(window(kDrawnButton)) == "Go"; }, kEditorWait))
      << textOf(window(kDrawnButton));

  DeleteFileA((folder + "PBUTTON.BAK").c_str());
  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PBUTTON.BAK"); })) << "no save";
  ASSERT_NE(withOneDesignWindow(editor), nullptr);
  proof().compiles("PBUTTON.COB");
  const auto m = writtenPanel(folder, "PBUTTON");
  ASSERT_EQ(m->header.P2_CONTROL_COUNT, kDrawnImage);

  // The buttons: each its own element of kind '8' naming it, with the items the dialog gave.
  struct ButtonRow {
    int n;
    const char* label;
    const char* name88;
    const char* tip;
    char switched;
  };
  const ButtonRow buttons[] = {{kDrawnButton, "Go", "GO-NOW", "Start it", '\0'},
                               {kSizeButton, "Size", "PUSH-RESIZE", "Resize it", 'Y'}};
  std::vector<int> ids;
  for (const ButtonRow& b : buttons) {
    SCOPED_TRACE(b.name88);
    const model::ControlRecord& r = model::control(m->controls, b.n);
    EXPECT_EQ(r.P2_C_CONTROL_TYPE, 8);
    EXPECT_EQ(stringOf(*m, model::kClassLabel, b.n), b.label);
    const int e = r.P2_C_MENU_ELEMENT;
    ASSERT_TRUE(e >= 1 && e <= m->header.P2_MENU_ITEM_COUNT) << e;
    const model::MenuElement& element = model::element(m->menus, e);
    EXPECT_EQ(element.P2_ME_TYPE, model::kMenuPushButton);
    EXPECT_EQ(element.OWNER_CONTROL, b.n);
    EXPECT_EQ(std::string(trimmed(element.ME_88_NAME)), b.name88);
    EXPECT_EQ(stringOf(*m, model::kClassTooltip, e), b.tip);
    EXPECT_EQ(element.SWITCH_FLAG == 'Y', b.switched == 'Y');
    ids.push_back(element.P2_ME_ID);
  }
  EXPECT_GT(ids[0], 0) << "the drawn button got no event id";
  EXPECT_NE(ids[0], 101);
  EXPECT_EQ(ids[1], 101) << "the copybook's button lost its event id";

  // The images: the field, its PICTURE and its tooltip under its field number.
  struct ImageRow {
    int n;
    const char* name;
    int length;
  };
  for (const ImageRow& i : {ImageRow{kDrawnImage, "IMG-LOGO", 80}, ImageRow{kPhoto, "IMG-FILE", 60}}) {
    SCOPED_TRACE(i.name);
    const model::ControlRecord& r = model::control(m->controls, i.n);
    EXPECT_EQ(r.P2_C_CONTROL_TYPE, 9);
    EXPECT_EQ(std::string(trimmed(r.CTL_DATA_NAME)), i.name);
    EXPECT_EQ(r.P2_C_DATA_LENGTH, i.length);
    ASSERT_GT(r.P2_C_ATTRIB_NUMB, 0);
    EXPECT_EQ(stringOf(*m, model::kClassFieldHelp, r.P2_C_ATTRIB_NUMB), ".");
  }
  BoxWatcher boxes(editor.processId(), IDNO, true);  // nothing is left unsaved
  EXPECT_EQ(editor.exitByMenu(), 0) << shownWindows(editor.processId());
}

// ---- A group box moved ----------------------------------------------------------------------------

// Two boxes, each with two static texts to its right that a move of 120 units puts inside it.
enum BoxControl { kBoxOn = 1, kOn1, kOn2, kBoxOff, kOff1, kOff2, kBoxControls = kOff2 };
constexpr int kMove = 120;

std::string writeBoxFixture() {
  forge::PanelForge f(PanelType::kPopup, "PBOXES", "Boxes");
  f.groupBox({20, 20, 100, 60}, "On");
  f.staticText({150, 34, 30, 10}, "A1");
  f.staticText({150, 54, 30, 10}, "A2");
  f.groupBox({20, 110, 100, 60}, "Off");
  f.staticText({150, 124, 30, 10}, "B1");
  f.staticText({150, 144, 30, 10}, "B2");
  f.size(300, 200);
  return savedAlone(f, "PBOXES");
}

TEST(QveditButtonImage, AGroupBoxMovedOverControlsBindsThemWhileAutoBindIsChecked) {
  const std::string folder = writeBoxFixture();
  EditorRun editor(folder + "PBOXES.COB", kTraced);
  HWND main = nullptr;
  const HWND design = designInView(editor, main, 100 + kBoxControls);
  ASSERT_NE(design, nullptr);
  const auto control = [&](int n) { return GetDlgItem(design, 100 + n); };
  RECT r{};
  GetWindowRect(control(kBoxOn), &r);
  const POINT units{nearestOf(r.right - r.left, 4, 100), nearestOf(r.bottom - r.top, 8, 60)};
  ASSERT_GT(units.x, 0);
  // The band between the top of the box's move area and the inside it leaves to the controls
  // within it: there the box itself is taken and moved.
  const POINT grip{(r.right - r.left) / 2, 11};

  struct MoveCase {
    const char* what;
    int box;
    bool autoBind;
  };
  const MoveCase moves[] = {{"Auto-bind checked: the texts now inside are bound to the box", kBoxOn, true},
                            {"Auto-bind unchecked: nothing is bound", kBoxOff, false}};
  bool checked = true;  // the profile leaves it on
  std::optional<EventLogCursor> unchecked;  // since the move without Auto-bind
  for (const MoveCase& k : moves) {
    SCOPED_TRACE(k.what);
    if (checked != k.autoBind) {
      const EventLogCursor c;
      ASSERT_TRUE(editor.choose(kAutoBind, [&] { return commandTaken(c, kAutoBind); }));
      checked = k.autoBind;
    }
    const EventLogCursor c;
    if (!k.autoBind) unchecked.emplace();
    ASSERT_EQ(hoverAt(control(k.box), k.box, grip).zone, "M");
    ASSERT_TRUE(dragBy(control(k.box), k.box, grip, {nearestOf(kMove, units.x, 4), 0}));
    EXPECT_TRUE(waitUntil([&] { return placeOf(control(k.box)).left == nearestOf(20 + kMove, units.x, 4); },
                          kEditorWait));
    if (k.autoBind) {
      std::vector<LogLine> bound;
      ASSERT_TRUE(waitUntil([&] { return !(bound = withLabel(c.newLines(), "Bind group box contents")).empty(); },
                            kEditorWait));
      EXPECT_EQ(std::stol(bound[0].value(2)), 3) << "the box and the two texts";
    }
  }

  // The save is taken after the moves' events: by then the unchecked one would have bound.
  DeleteFileA((folder + "PBOXES.BAK").c_str());
  ASSERT_TRUE(editor.choose(kSave, [&] { return ScratchDirectory::exists(folder + "PBOXES.BAK"); })) << "no save";
  ASSERT_NE(withOneDesignWindow(editor), nullptr);
  ASSERT_TRUE(unchecked.has_value());
  EXPECT_TRUE(withLabel(unchecked->newLines(), "Bind group box contents").empty()) << "the unchecked move bound";
  proof().compiles("PBOXES.COB");
  const auto m = writtenPanel(folder, "PBOXES");
  const auto group = [&](int n) { return static_cast<int>(model::bindGroupOf(model::control(m->controls, n))); };
  EXPECT_NE(group(kBoxOn), 0);
  EXPECT_EQ(group(kOn1), group(kBoxOn));
  EXPECT_EQ(group(kOn2), group(kBoxOn));
  for (int n : {kBoxOff, kOff1, kOff2}) {
    EXPECT_EQ(group(n), 0) << n;
  }
  EXPECT_EQ(static_cast<int>(model::control(m->controls, kBoxOff).P2_C_X), 20 + kMove);
  BoxWatcher boxes(editor.processId(), IDNO, true);
  EXPECT_EQ(editor.exitByMenu(), 0) << shownWindows(editor.processId());
}

}  // namespace
}  // namespace qv::test
