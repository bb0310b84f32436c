// The mass change of a running QVEDIT, driven from outside as its user drives it: Mass Change
// chosen from the main window's menu, a pattern typed, the items sheet filled (a text pair, an
// 88-name chain, a key picked in the key chooser, an Impose without a colour refused, a background
// colour in the colour dialog, regular fields sunken and given a font in the font dialog), Execute,
// and the clip question answered Yes, No and Cancel in three runs over a folder of twelve
// copybooks. Each copybook is read back and compared with what the run should make of it, each
// written one proved by the compiler and its backup holding the old text; screenshots of the
// selection panel and each sheet page go to build/artefacts/tools/.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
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
#include "runtime/records/control_entries.h"
#include "tests/editor/base/profile_test_support.h"
#include "tests/editor/dialogs/dialog_run.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/editor/tools/mass_change_folder.h"
#include "tests/editor/tools/mass_change_panels.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/copybook_proof.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/loop_mark.h"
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
constexpr int kRedBox = 0x2c2, kGreenBox = 0x2c3, kBlueBox = 0x2c4;  // of the colour dialog
constexpr int kFaceBox = 0x470;  // of the font dialog
constexpr int kSizeBox = 0x472;
constexpr std::int16_t kF2 = 57;

std::string titleOf(HWND w) {
  char t[128] = {};
  GetWindowTextA(w, t, sizeof t);
  return t;
}

// The clip question of the editor's process while it is shown.
HWND clipBox(DWORD processId) {
  HWND w = nullptr;
  while ((w = FindWindowExA(nullptr, w, "#32770", nullptr)) != nullptr) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid == processId && IsWindowVisible(w) && titleOf(w).rfind("Warning:", 0) == 0) return w;
  }
  return nullptr;
}

// Every string of the model in every language, with its class and number.
std::vector<std::string> stringsOf(model::PanelModel& m) {
  std::vector<std::string> all;
  const int languages = std::max<int>(m.header.P2_LANGUAGE_COUNT, 1);
  for (int language = 1; language <= languages; ++language) {
    all.push_back(model::stringText(m.header, m.strings, m.pool, model::kClassTitle, 1, language));
    for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n)
      all.push_back(model::stringText(m.header, m.strings, m.pool, model::kClassLabel, n, language));
    for (int e = 1; e <= m.header.P2_MENU_ITEM_COUNT; ++e)
      all.push_back(model::stringText(m.header, m.strings, m.pool, model::kClassMenuText, e, language));
  }
  for (std::string& t : all) t = t.substr(0, t.find('\0'));
  return all;
}

// The text with each "acme", in any case, become "Apex".
std::string apex(std::string text) {
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::size_t at = lower.find("acme"); at != std::string::npos; at = lower.find("acme", at + 4))
    text.replace(at, 4, "Apex");
  return text;
}

std::string name88(const model::MenuElement& e) {
  return std::string(trimmed(std::string_view(e.ME_88_NAME, sizeof e.ME_88_NAME)));
}

struct MassChangeDialog : testing::Test {
  MassChangeDialog() : folder("qv-massdlg-" + std::to_string(GetCurrentProcessId())) {}
  void SetUp() override {
    makeFolder(path());
    for (const FolderPanel& p : kFolder) {
      before[p.name] = ScratchDirectory::read(file(p.name, "COB"));
      if (p.outcome == Outcome::kSaved) was[p.name] = reload(p.name);
    }
    before[kLongName] = ScratchDirectory::read(file(kLongName, "COB"));
  }
  void TearDown() override { SetFileAttributesA(file("YLOCKED", "COB").c_str(), FILE_ATTRIBUTE_NORMAL); }
  std::string path() const { return folder.path() + "\\"; }
  std::string file(const std::string& name, const char* extension) const { return path() + name + "." + extension; }
  bool exists(const std::string& name, const char* extension) const {
    return GetFileAttributesA(file(name, extension).c_str()) != INVALID_FILE_ATTRIBUTES;
  }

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
    if (s != nullptr) untilLoopWaits(s);
    return s;
  }

  // Execute, each clip question answered with `answer` until the run is FINISHED; the number of
  // questions.
  int execute(HWND selection, int answer) {
    const HWND execute = buttonOf(selection, "Execute");
    const HWND message = controlsOf(selection, "Edit")[1];
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(execute) != FALSE; }, kDialogWait)) << "OK enables Execute";
    click(execute);
    // Execute is switched off by the run's first line, so FINISHED after it is this run's.
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(execute) == FALSE; }, kDialogWait));
    int questions = 0;
    for (;;) {
      HWND box = nullptr;
      const bool seen = waitUntil(
          [&] { return (box = clipBox(editor->processId())) != nullptr || textOf(message) == "FINISHED"; },
          kDialogWait);
      EXPECT_TRUE(seen) << textOf(message);
      if (!seen || box == nullptr) break;
      ++questions;
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
      EXPECT_TRUE(waitUntil([&] { return !IsWindow(box); }, kDialogWait));
    }
    EXPECT_EQ(clipBox(editor->processId()), nullptr);
    EXPECT_FALSE(IsWindowEnabled(execute)) << "a run needs a new OK";
    return questions;
  }
  // Select Items, the sheet's OK as the user left it, and the run over the pattern.
  int executeOver(HWND selection, const std::string& pattern, int answer) {
    typeInto(selection, controlsOf(selection, "Edit").front(), pattern);
    EXPECT_TRUE(clickUntil(buttonOf(selection, "Select Items to change..."),
                           [&] { return windowTitled(kSheet, editor->processId()) != nullptr; }));
    EXPECT_TRUE(endSheetOk(sheet()));
    return execute(selection, answer);
  }
  bool endSheetOk(HWND s) {
    for (int attempt = 0; attempt < 10 && IsWindow(s); ++attempt) {
      PostMessageA(s, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      waitUntil([&] { return !IsWindow(s); }, 2000);
    }
    return !IsWindow(s);
  }

  // A written copybook against the one it was saved from: every string with "acme" become
  // "Apex", the 88-name chain and the key gone from the menus, the chosen background on every
  // control, the regular edits sunken in the chosen font, everything else as it was.
  void expectChanged(const std::string& name, const std::string& face) {
    SCOPED_TRACE(name);
    model::PanelModel* was = this->was[name].get();
    ASSERT_NE(was, nullptr);
    auto now = reload(name);
    std::vector<std::string> expected = stringsOf(*was);
    for (std::string& t : expected) t = apex(t);
    EXPECT_EQ(stringsOf(*now), expected);
    ASSERT_EQ(now->header.P2_MENU_ITEM_COUNT, was->header.P2_MENU_ITEM_COUNT);
    for (int e = 1; e <= now->header.P2_MENU_ITEM_COUNT; ++e) {
      const model::MenuElement &a = model::element(was->menus, e), &b = model::element(now->menus, e);
      EXPECT_EQ(name88(b), name88(a) == "FILE-OPEN" ? "FILE-READ" : name88(a)) << e;
      EXPECT_EQ(b.P2_ME_ACCELERATOR, a.P2_ME_ACCELERATOR == kF2 ? 0 : a.P2_ME_ACCELERATOR) << e;
    }
    ASSERT_EQ(now->header.P2_CONTROL_COUNT, was->header.P2_CONTROL_COUNT);
    for (int n = 1; n <= now->header.P2_CONTROL_COUNT; ++n) {
      const model::ControlRecord &a = model::control(was->controls, n), &b = model::control(now->controls, n);
      ASSERT_EQ(b.P2_C_CONTROL_TYPE, a.P2_C_CONTROL_TYPE) << n;
      EXPECT_EQ(b.FIRST_COLOR.RED, kChosenBackground.red) << n;
      EXPECT_EQ(b.FIRST_COLOR.GREEN, kChosenBackground.green) << n;
      EXPECT_EQ(b.FIRST_COLOR.BLUE, kChosenBackground.blue) << n;
      EXPECT_EQ(b.SECOND_COLOR.BLUE, a.SECOND_COLOR.BLUE) << n;
      if (b.P2_C_CONTROL_TYPE == ControlType::kEdit) {
        EXPECT_EQ(trimmed(b.FONT_ENTRY.FNT_FACENAME), face) << n;
        EXPECT_LE(b.FONT_ENTRY.FNT_HEIGHT, -18) << n << ": 14 points";
        EXPECT_NE(b.P2_C_STYLEEX & 0x200, 0) << n << ": sunken by its client edge";
      } else {
        EXPECT_EQ(std::memcmp(&b.FONT_ENTRY, &a.FONT_ENTRY, model::kFontDescriptionLength), 0) << n << ": font kept";
        EXPECT_EQ(b.P2_C_STYLEEX, a.P2_C_STYLEEX) << n;
      }
    }
    EXPECT_EQ(ScratchDirectory::read(file(name, "BAK")), before[name]) << "the backup holds the old text";
    static const CopybookProof proof("masschangedialog");
    proof.write(name + ".cpy", ScratchDirectory::read(file(name, "COB")));
    proof.compiles(name + ".cpy");
  }

  ScratchDirectory folder;
  std::map<std::string, std::string> before;
  std::map<std::string, std::unique_ptr<model::PanelModel>> was;
  std::unique_ptr<EditorRun> editor;
};

TEST_F(MassChangeDialog, TheSheetFilledByTheUserChangesTheFolderTheClipQuestionLets) {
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

  typeInto(selection, controlsOf(selection, "Edit").front(), path() + "Y*.COB");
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
  // Page 2: an 88-name chain, FILE-OPEN to FILE-LOAD to FILE-READ.
  page = showPage(s, 1);
  ASSERT_NE(page, nullptr);
  const std::vector<HWND> names = controlsOf(page, "Edit");
  ASSERT_GE(names.size(), 4u);
  typeInto(s, names[0], "FILE-OPEN");
  typeInto(s, names[1], "FILE-LOAD");
  typeInto(s, names[2], "FILE-LOAD");
  typeInto(s, names[3], "FILE-READ");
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
  untilLoopWaits(keys);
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
  untilLoopWaits(s);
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
    DialogDriver colours(
        [](HWND d) {
          setControlText(GetDlgItem(d, kRedBox), std::to_string(kChosenBackground.red));
          setControlText(GetDlgItem(d, kGreenBox), std::to_string(kChosenBackground.green));
          setControlText(GetDlgItem(d, kBlueBox), std::to_string(kChosenBackground.blue));
        },
        IDOK, editor->processId());
    click(select);
    ASSERT_TRUE(waitUntil([&] { return colours.handled(); }, kDialogWait));
  }
  s = sheet(s);
  ASSERT_NE(s, nullptr);
  page = showPage(s, 3);
  ASSERT_NE(page, nullptr);
  // The group's colour field shows the chosen colour.
  HWND shown = nullptr;
  for (HWND e : controlsOf(page, "Edit"))
    if (shown == nullptr && IsWindowVisible(e)) shown = e;
  ASSERT_NE(shown, nullptr);
  const COLORREF chosen = RGB(kChosenBackground.red, kChosenBackground.green, kChosenBackground.blue);
  EXPECT_TRUE(waitUntil(
      [&] {
        RECT r{};
        GetWindowRect(shown, &r);
        const HDC screen = GetDC(nullptr);
        const COLORREF seen = GetPixel(screen, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ReleaseDC(nullptr, screen);
        return seen == chosen;
      },
      kDialogWait))
      << "the colour field paints in the chosen colour";
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QXCHG2-4"));
  // Page 5: regular fields are sunken and get a font of 14 points, chosen in the font dialog.
  page = showPage(s, 4);
  ASSERT_NE(page, nullptr);
  HWND regular = nullptr;
  for (HWND b : controlsOf(page, "Button"))
    if (textOf(b).rfind("Regular Data fields", 0) == 0) regular = b;
  ASSERT_NE(regular, nullptr);
  click(regular);
  ASSERT_TRUE(waitUntil([&] { return isChecked(regular); }));
  const HWND sunken = buttonOf(page, "Sunken");
  ASSERT_NE(sunken, nullptr);
  click(sunken);
  ASSERT_TRUE(waitUntil([&] { return SendMessageA(sunken, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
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
  untilLoopWaits(s);
  const std::string face = textOf(controlsOf(page, "Edit")[1]);
  EXPECT_FALSE(face.empty()) << "the face name shows";
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QXCHG2-5"));
  ASSERT_NE(showPage(s, 5), nullptr);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QXCHG2-6"));
  ASSERT_TRUE(endSheetOk(s));
  // Yes over the Y group, No over the N group, Cancel over the C group: a question for each
  // copybook the font change clips, the Cancel run asking once and stopping.
  const auto asked = [](char group) {
    int n = 0;
    for (const FolderPanel& p : kFolder) n += p.name[0] == group && p.clips && p.outcome == Outcome::kSaved;
    return n;
  };
  EXPECT_EQ(execute(selection, IDYES), asked('Y'));
  EXPECT_EQ(executeOver(selection, path() + "N*.COB", IDNO), 1);
  EXPECT_EQ(executeOver(selection, path() + "C*.COB", IDCANCEL), 1);
  ASSERT_TRUE(clickUntil(buttonOf(selection, "Exit"), [&] { return !IsWindow(selection); }));
  EXPECT_EQ(editor->exitByMenu(), 0);

  for (const FolderPanel& p : kFolder) {
    if (p.outcome == Outcome::kSaved) {
      expectChanged(p.name, face);
    } else {
      EXPECT_EQ(ScratchDirectory::read(file(p.name, "COB")), before[p.name]) << p.name << " stays whole";
      EXPECT_FALSE(exists(p.name, "BAK")) << p.name;
    }
    if (std::string(p.name) != "YOPEN") {
      EXPECT_FALSE(exists(p.name, "TXT")) << p.name << ": no companion left";
    }
  }
  EXPECT_EQ(title(*reload("YMENU")), "Apex Orders");
  EXPECT_FALSE(keyUsed(*reload("YMENU"), kF2)) << "F2 replaced by nothing";
  EXPECT_EQ(ScratchDirectory::read(file(kLongName, "COB")), before[kLongName]) << "not a panel file name";
  EXPECT_EQ(ScratchDirectory::read(file("YOPEN", "TXT")).rfind("++++>", 0), 0u) << "the in-use line stays";
}

}  // namespace
}  // namespace qv::test
