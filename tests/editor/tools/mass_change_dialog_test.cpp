// The mass change of a running QVEDIT, driven from outside as its user drives it: Mass Change
// chosen from the main window's menu, a pattern typed, the items sheet filled (a text pair, a key
// picked in the key chooser, an Impose without a colour refused, a background colour in the colour
// dialog, a font in the font dialog),
// Execute, and the clip question answered Yes, No and Cancel in three runs over three copybooks.
// Each copybook is read back and compared; screenshots of the selection panel and each sheet page
// go to build/artefacts/tools/.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/base/application_profile.h"
#include "editor/model/control_records.h"
#include "editor/model/menu_table.h"
#include "editor/model/panel_model.h"
#include "editor/model/reader/copybook_load.h"
#include "editor/model/string_store.h"
#include "tests/editor/base/profile_test_support.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/editor/tools/mass_change_panels.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr std::int16_t kMassChange = 36;  // the main window's "Mass Change"
constexpr const char* kSelection = "Mass Change Selection Screen";
constexpr const char* kSheet = "QX-Change collect Items to change";
constexpr const char* kKeys = "Select keyboard accelerator";
constexpr int kRedBox = 0x2c2;   // of the colour dialog
constexpr int kFaceBox = 0x470;  // of the font dialog
constexpr int kSizeBox = 0x472;
constexpr std::int16_t kF2 = 57;

std::string titleOf(HWND w) {
  char t[128] = {};
  GetWindowTextA(w, t, sizeof t);
  return t;
}

// The clip question of the editor's process, answered with the button.
bool answerClipBox(DWORD processId, int button) {
  HWND box = nullptr;
  const bool shown = waitUntil(
      [&] {
        HWND w = nullptr;
        while ((w = FindWindowExA(nullptr, w, "#32770", nullptr)) != nullptr) {
          DWORD pid = 0;
          GetWindowThreadProcessId(w, &pid);
          if (pid == processId && IsWindowVisible(w) && titleOf(w).rfind("Warning:", 0) == 0) box = w;
        }
        return box != nullptr;
      },
      kDialogWait);
  if (!shown) return false;
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
  return waitUntil([&] { return !IsWindow(box); }, kDialogWait);
}

struct MassChangeDialog : testing::Test {
  MassChangeDialog() : folder("qv-massdlg-" + std::to_string(GetCurrentProcessId())) {
    for (const char* name : {"MASSA", "MASSB", "MASSC"}) saveMassPanel(path(), name);
  }
  std::string path() const { return folder.path() + "\\"; }

  std::unique_ptr<model::PanelModel> reload(const std::string& name) { return reloadMassPanel(path(), name); }
  static std::string title(model::PanelModel& m) {
    const std::string t = model::stringText(m.header, m.strings, m.pool, model::kClassTitle, 1, 1);
    return t.substr(0, t.find('\0'));
  }
  static bool keyUsed(model::PanelModel& m, std::int16_t key) {
    for (int e = 1; e <= m.header.P2_MENU_ITEM_COUNT; ++e)
      if (model::element(m.menus, e).P2_ME_ACCELERATOR == key) return true;
    return false;
  }

  // The sheet of the editor once it waits; `other` a window it is not (the one just closed).
  HWND sheet(HWND other = nullptr) {
    HWND s = nullptr;
    waitUntil([&] { return (s = windowTitled(kSheet, editor->processId())) != nullptr && s != other; }, kDialogWait);
    if (s != nullptr) untilWaiting(s);
    return s;
  }

  // Select Items, the sheet's OK, and the run over the pattern with the clip question answered.
  void executeOver(HWND selection, const std::string& pattern, int answer) {
    typeInto(selection, controlsOf(selection, "Edit").front(), pattern);
    ASSERT_TRUE(clickUntil(buttonOf(selection, "Select Items to change..."),
                           [&] { return windowTitled(kSheet, editor->processId()) != nullptr; }));
    ASSERT_TRUE(endSheetOk(sheet()));
    const HWND execute = buttonOf(selection, "Execute");
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(execute) != FALSE; }, kDialogWait)) << "OK enables Execute";
    click(execute);
    ASSERT_TRUE(answerClipBox(editor->processId(), answer));
    const HWND message = controlsOf(selection, "Edit")[1];
    ASSERT_TRUE(waitUntil([&] { return textOf(message) == "FINISHED"; }, kDialogWait)) << textOf(message);
  }
  bool endSheetOk(HWND s) {
    for (int attempt = 0; attempt < 10 && IsWindow(s); ++attempt) {
      PostMessageA(s, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      waitUntil([&] { return !IsWindow(s); }, 2000);
    }
    return !IsWindow(s);
  }

  ScratchDirectory folder;
  std::unique_ptr<EditorRun> editor;
};

TEST_F(MassChangeDialog, TheSheetFilledByTheUserChangesTheCopybooksTheClipQuestionLets) {
  // The editor on a profile of its own, without its splash or update check.
  ApplicationProfile p = defaultProfile();
  p.SUPPRESS_SPLASH = '1';
  p.PREVENT_UPDATE_CHECK = 'Y';
  const std::string profile = folder.file("EDITOR.INI");
  writeProfile(profile, p);
  editor = std::make_unique<EditorRun>(ProgramStart{besideTest("QVEDIT.exe"), "\"" + profile + "\"", {}});
  ASSERT_NE(editor->main(), nullptr);
  ASSERT_TRUE(editor->choose(kMassChange, [&] { return editor->program().shows(kSelection); }));
  const HWND selection = editor->waiting(kSelection);
  ASSERT_NE(selection, nullptr);
  EXPECT_FALSE(IsWindowEnabled(buttonOf(selection, "Execute"))) << "Execute waits for the sheet's OK";
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QXCHG1"));

  typeInto(selection, controlsOf(selection, "Edit").front(), path() + "MASSA.COB");
  ASSERT_TRUE(clickUntil(buttonOf(selection, "Select Items to change..."),
                         [&] { return windowTitled(kSheet, editor->processId()) != nullptr; }));
  HWND s = sheet();
  // Page 1: a text pair.
  HWND page = showPage(s, 0);
  ASSERT_NE(page, nullptr);
  const std::vector<HWND> texts = controlsOf(page, "Edit");
  ASSERT_GE(texts.size(), 2u);
  typeInto(s, texts[0], "acme");
  typeInto(s, texts[1], "Apex");
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QXCHG2-1"));
  ASSERT_NE(showPage(s, 1), nullptr);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QXCHG2-2"));
  // Page 3: F2 picked in the key chooser for the first row, its replacement left unused.
  page = showPage(s, 2);
  ASSERT_NE(page, nullptr);
  const HWND firstKey = buttonOf(page, "unused");
  ASSERT_NE(firstKey, nullptr);
  ASSERT_TRUE(clickUntil(firstKey, [&] { return windowTitled(kKeys, editor->processId()) != nullptr; }));
  const HWND keys = editor->waiting(kKeys);
  ASSERT_NE(keys, nullptr);
  const HWND list = listBoxOf(keys, 0);
  ASSERT_TRUE(waitUntil([&] { return listBoxCount(list) > 100; }, kDialogWait)) << listBoxCount(list);
  int f2 = -1;
  for (int row = 0; row < listBoxCount(list) && f2 < 0; ++row) {
    wchar_t text[64] = {};
    if (SendMessageW(list, LB_GETTEXTLEN, row, 0) >= 64) continue;
    SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
    if (std::wstring(text) == L"F2" || std::wstring(text).rfind(L"F2 ", 0) == 0) f2 = row;
  }
  ASSERT_GE(f2, 0);
  SendMessageA(list, LB_SETCURSEL, f2, 0);
  PostMessageA(keys, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  untilWaiting(keys);
  ASSERT_TRUE(clickUntil(buttonOf(keys, "OK"), [&] { return !IsWindow(keys); }));
  s = sheet();
  page = showPage(s, 2);
  ASSERT_TRUE(waitUntil([&] { return textOf(controlsOf(page, "Button").front()).rfind("F2", 0) == 0; }, kDialogWait));
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QXCHG2-3"));
  // Page 4: OK with a foreground Impose but no colour chosen is refused with a box, and the sheet
  // stays; then a background colour imposed, chosen in the colour dialog; the sheet comes back.
  page = showPage(s, 3);
  ASSERT_NE(page, nullptr);
  click(buttonOf(page, "Impose this Foreground Color--->"));
  ASSERT_TRUE(waitUntil([&] { return isChecked(buttonOf(page, "Impose this Foreground Color--->")); }));
  untilWaiting(s);
  {
    BoxWatcher boxes(editor->processId());
    PostMessageA(s, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(boxes.waitFor(1));
    EXPECT_NE(boxes.seen().front().text.find("Choose a colour"), std::string::npos) << boxes.seen().front().text;
  }
  s = sheet();
  ASSERT_NE(s, nullptr) << "the sheet stays after the refusal";
  page = showPage(s, 3);
  ASSERT_NE(page, nullptr);
  click(buttonOf(page, "Leave Foreground color alone"));
  ASSERT_TRUE(waitUntil([&] { return isChecked(buttonOf(page, "Leave Foreground color alone")); }));
  click(buttonOf(page, "Impose this Background Color--->"));
  HWND select = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (select = buttonOf(page, "Select...")) != nullptr && IsWindowEnabled(select); },
                        kDialogWait));
  {
    DialogDriver colours([](HWND d) { setControlText(GetDlgItem(d, kRedBox), "200"); }, IDOK, editor->processId());
    click(select);
    ASSERT_TRUE(waitUntil([&] { return colours.handled(); }, kDialogWait));
  }
  s = sheet(s);
  ASSERT_NE(s, nullptr);
  ASSERT_NE(showPage(s, 3), nullptr);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QXCHG2-4"));
  // Page 5: regular fields get a font of 14 points, chosen in the font dialog.
  page = showPage(s, 4);
  ASSERT_NE(page, nullptr);
  HWND regular = nullptr;
  for (HWND b : controlsOf(page, "Button"))
    if (textOf(b).rfind("Regular Data fields", 0) == 0) regular = b;
  ASSERT_NE(regular, nullptr);
  click(regular);
  ASSERT_TRUE(waitUntil([&] { return isChecked(regular); }));
  click(buttonOf(page, "Impose Selected Font"));
  ASSERT_TRUE(waitUntil([&] { return (select = buttonOf(page, "Select Font")) != nullptr && IsWindowEnabled(select); },
                        kDialogWait));
  {
    DialogDriver fonts(
        [](HWND d) {
          chooseComboItem(d, kFaceBox, 0);
          EXPECT_TRUE(chooseComboText(d, kSizeBox, "14"));
        },
        IDOK, editor->processId());
    click(select);
    ASSERT_TRUE(waitUntil([&] { return fonts.handled(); }, kDialogWait));
  }
  untilWaiting(s);
  EXPECT_EQ(textOf(controlsOf(page, "Edit")[1]).empty(), false) << "the face name shows";
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QXCHG2-5"));
  ASSERT_NE(showPage(s, 5), nullptr);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QXCHG2-6"));
  ASSERT_TRUE(endSheetOk(s));
  const HWND execute = buttonOf(selection, "Execute");
  ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(execute) != FALSE; }, kDialogWait));
  click(execute);
  // Yes: MASSA saved with the changes.
  const HWND message = controlsOf(selection, "Edit")[1];
  ASSERT_TRUE(answerClipBox(editor->processId(), IDYES)) << textOf(message);
  ASSERT_TRUE(waitUntil([&] { return textOf(message) == "FINISHED"; }, kDialogWait)) << textOf(message);
  EXPECT_FALSE(IsWindowEnabled(execute)) << "a run needs a new OK";
  // No and Cancel: MASSB and MASSC stay as they were.
  const std::string b = ScratchDirectory::read(path() + "MASSB.COB"), c = ScratchDirectory::read(path() + "MASSC.COB");
  executeOver(selection, path() + "MASSB.COB", IDNO);
  executeOver(selection, path() + "MASSC.COB", IDCANCEL);
  EXPECT_EQ(ScratchDirectory::read(path() + "MASSB.COB"), b);
  EXPECT_EQ(ScratchDirectory::read(path() + "MASSC.COB"), c);
  ASSERT_TRUE(clickUntil(buttonOf(selection, "Exit"), [&] { return !IsWindow(selection); }));
  EXPECT_EQ(editor->exitByMenu(), 0);

  auto m = reload("MASSA");
  EXPECT_EQ(title(*m), "Apex Orders");
  EXPECT_FALSE(keyUsed(*m, kF2)) << "F2 replaced by nothing";
  for (int n = 1; n <= m->header.P2_CONTROL_COUNT; ++n)
    EXPECT_EQ(model::control(m->controls, n).FIRST_COLOR.RED, 200) << n;
  bool tallFont = false;
  for (int n = 1; n <= m->header.P2_CONTROL_COUNT; ++n) {
    const model::ControlRecord& r = model::control(m->controls, n);
    if (r.P2_C_CONTROL_TYPE == 1) tallFont = tallFont || r.FONT_ENTRY.FNT_HEIGHT <= -18;
  }
  EXPECT_TRUE(tallFont) << "the edits carry the 14-point font";
  EXPECT_EQ(title(*reload("MASSB")), "Acme Orders");
}

}  // namespace
}  // namespace qv::test
