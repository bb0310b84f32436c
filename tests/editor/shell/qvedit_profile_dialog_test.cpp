// The profile dialog of a running QVEDIT, its cases in one table over one start: each case opens
// the sheet from the menu, acts on it as the user does and ends it, and the profile file the
// sheet's OK writes must be, byte for byte, what the profile writer makes of the expected record.
// The appearance of a type left by switching types stays in the record after Cancel, which the
// exit writes. The MDI types are offered only with TALVEN set, a write that fails on OK is
// reported, and a path the profile file cannot keep is refused. Screenshots of every page go to
// build/artefacts/editor/.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <prsht.h>

#include <cstring>
#include <functional>
#include <string>

#include "editor/base/application_profile.h"
#include "tests/editor/base/profile_test_support.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/loop_mark.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/remote_controls.h"
#include "tests/support/scratch_directory.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

// The sheet's controls by the numbers the panel gives them (from 101, in the order it describes them).
constexpr int kSourceDirectory = 103, kBrowseSource = 104, kDefaultTypeList = 123;
constexpr int kShowPopup = 126, kShowSheet = 128, kShowMain = 129, kShowMdiMain = 130, kShowMdiWindow = 131;
constexpr int kAcceptsFiles = 147, kModal = 157;
constexpr int kCellList = 166;
constexpr int kUsageColumn = 2;
constexpr int kPopupType = 2, kSheetType = 5;

ApplicationProfile profileOf(const std::string& path) { return readProfile(path); }

// The profile writer's file of a record, made in the test's own folder.
std::string writtenFile(const ApplicationProfile& p, const ScratchDirectory& folder) {
  const std::string path = folder.file("EXPECTED.INI");
  DeleteFileA(path.c_str());
  writeProfile(path, p);
  return fileText(path);
}

// The sheet's page that holds a control, once the sheet shows that page.
HWND showPage(HWND sheet, int page, int control) {
  SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(page), 0);
  HWND c = nullptr;
  waitUntil([&] { return (c = controlById(sheet, control)) != nullptr && IsWindowVisible(c); }, kEditorWait);
  return c == nullptr ? nullptr : GetParent(c);
}

// The cell's usage text in the status-bar list, as it shows now.
std::string usageShown(HWND sheet, int cell) { return cellText(controlById(sheet, kCellList), cell - 1, kUsageColumn); }

class ProfileDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new ScratchDirectory("qv_editor_profile");
    CreateDirectoryA("C:\\APPS", nullptr);
    CreateDirectoryA("C:\\APPS\\PANELS", nullptr);
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  void SetUp() override { clearEditorKey(); }

  // A profile of the defaults, without the splash, whose panel copybooks lie in C:\APPS\PANELS\.
  static ApplicationProfile startingProfile() {
    ApplicationProfile p = defaultProfile();
    p.SUPPRESS_SPLASH = '1';
    std::memset(p.PANEL_SOURCE_DIRECTORY, 0, sizeof p.PANEL_SOURCE_DIRECTORY);
    std::strcpy(p.PANEL_SOURCE_DIRECTORY, "C:\\APPS\\PANELS\\");
    return p;
  }

  static ScratchDirectory* folder;
};
ScratchDirectory* ProfileDialog::folder = nullptr;

TEST_F(ProfileDialog, TheEdgeCasesOfTheSheetWriteWhatTheProfileWriterMakesOfTheExpectedRecord) {
  ApplicationProfile start = startingProfile();
  start.DEFAULT_PANEL_TYPE = 5;
  const std::string path = folder->file("EDITED.INI");
  writeProfile(path, start);
  ApplicationProfile expected = profileOf(path);
  EditorRun editor(path);
  ASSERT_NE(editor.main(), nullptr);
  struct Case {
    const char* name;
    std::function<void(HWND sheet)> act;          // what the user does in the sheet
    std::function<void(ApplicationProfile&)> change;  // what that changes in the record
  } cases[] = {
      {"OK on the defaults, the default type 5 shown as Full Screen and corrected to 1",
       [&](HWND sheet) {
         showPage(sheet, 0, kDefaultTypeList);
         EXPECT_EQ(SendMessageA(controlById(sheet, kDefaultTypeList), LB_GETCURSEL, 0, 0), 0) << "Full Screen";
         const char* const pages[] = {"QVEPROFL-1", "QVEPROFL-2", "QVEPROFL-3", "QVEPROFL-4", "QVEPROFL-5"};
         const int shown[] = {kDefaultTypeList, kShowPopup, kCellList, 0, 0};
         for (int page = 0; page < 5; ++page) {
           SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(page), 0);
           if (shown[page] != 0) showPage(sheet, page, shown[page]);
           ASSERT_TRUE(untilLoopWaits(sheet));
           EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, pages[page]));
         }
         showPage(sheet, 1, kShowPopup);
         EXPECT_FALSE(IsWindowVisible(controlById(sheet, kShowMdiMain))) << "no TALVEN: MDI Main is not offered";
         EXPECT_FALSE(IsWindowVisible(controlById(sheet, kShowMdiWindow)));
       },
       [](ApplicationProfile& p) {
         p.DEFAULT_PANEL_TYPE = 1;
         // The options' boxes store their letters, unchecked ones too: the update check is now daily.
         p.AUTO_GROUP = 'Y';
         p.SHOW_VALUES = 'N';
         p.PREVENT_UPDATE_CHECK = 'N';
         p.SNAP = 'N';
       }},
      {"a cancelled browse leaves the folder, a chosen one comes without its final backslash",
       [&](HWND sheet) {
         showPage(sheet, 0, kSourceDirectory);
         const HWND field = controlById(sheet, kSourceDirectory);
         EXPECT_EQ(textOf(field), "C:\\APPS\\PANELS\\");
         for (const int button : {IDCANCEL, IDOK}) {
           DialogDriver browse({}, button, editor.processId());
           // A click while the sheet's call still sets itself up is lost.
           ASSERT_TRUE(untilLoopWaits(sheet));
           click(controlById(sheet, kBrowseSource));
           ASSERT_TRUE(waitUntil([&] { return browse.handled(); }, kEditorWait)) << "no folder dialog";
           EXPECT_EQ(browse.title(), "Browse for Folder");
           ASSERT_TRUE(waitUntil([&] { return editor.program().window(browse.title(), 0) == nullptr; }, kEditorWait));
           ASSERT_TRUE(untilLoopWaits(sheet));
         }
         EXPECT_TRUE(waitUntil([&] { return textOf(field) == "C:\\APPS\\PANELS"; }, kEditorWait)) << textOf(field);
       },
       [](ApplicationProfile& p) {
         std::memset(p.PANEL_SOURCE_DIRECTORY, 0, sizeof p.PANEL_SOURCE_DIRECTORY);
         std::strcpy(p.PANEL_SOURCE_DIRECTORY, "C:\\APPS\\PANELS");
       }},
      {"a usage chosen from the menu of a right click on row 3, a width of 350 typed into row 5",
       [&](HWND sheet) {
         showPage(sheet, 2, kCellList);
         const HWND list = controlById(sheet, kCellList);
         ASSERT_TRUE(waitUntil([&] { return itemCount(list) == 20; }, kEditorWait)) << itemCount(list);
         EXPECT_EQ(usageShown(sheet, 3), "Cell Not used");
         // Row 3 selected by a click, as the page says, then a right click on it opens the list's
         // menu. A step given before the sheet waits for the user reports nothing, and is given again.
         const auto usageSet = [&] { return usageShown(sheet, 3) == "Time from System Clock"; };
         for (int attempt = 0; attempt < 5 && !usageSet(); ++attempt) {
           const RECT row = itemRect(list, 2);
           const LPARAM at = MAKELPARAM(row.left + 20, (row.top + row.bottom) / 2);
           PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
           PostMessageA(list, WM_LBUTTONUP, 0, at);
           PostMessageA(list, WM_RBUTTONDOWN, MK_RBUTTON, at);
           PostMessageA(list, WM_RBUTTONUP, 0, at);
           HWND menu = nullptr;
           ASSERT_TRUE(waitUntil([&] { return (menu = popupMenu(editor.processId())) != nullptr; }, kEditorWait));
           for (int k = 0; k < 12; ++k) press(menu, VK_DOWN);  // the twelfth: "Time from system clock"
           press(menu, VK_RETURN);
           waitUntil(usageSet, 2000);
         }
         EXPECT_TRUE(usageSet()) << usageShown(sheet, 3);
         ASSERT_TRUE(untilLoopWaits(sheet));
         // The width typed in place; the edit's event waits in the slot until the loop wakes.
         const HWND edit = reinterpret_cast<HWND>(SendMessageA(list, LVM_EDITLABELA, 4, 0));
         ASSERT_NE(edit, nullptr) << "no edit of the width";
         SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("350"));
         press(edit, VK_RETURN);
         EXPECT_TRUE(waitUntil([&] { return cellText(list, 4, 0) == "350"; }, kEditorWait)) << cellText(list, 4, 0);
         wake(sheet);
         ASSERT_TRUE(untilLoopWaits(sheet));
       },
       [](ApplicationProfile& p) {
         p.DEFAULT_STATUS_BAR[2].USAGE = 13;
         p.DEFAULT_STATUS_BAR[4].WIDTH = 350;
       }},
      {"the property sheet's words rebuilt once its type was shown",
       [&](HWND sheet) {
         showPage(sheet, 1, kShowSheet);
         ASSERT_TRUE(clickUntil(controlById(sheet, kShowSheet),
                                [&] { return !IsWindowEnabled(controlById(sheet, kAcceptsFiles)); }))
             << "a property sheet offers no dropped files";
         ASSERT_TRUE(untilLoopWaits(sheet));
       },
       [](ApplicationProfile& p) {
         PanelTypeDefaults& s = p.PANEL_TYPE_DEFAULTS[kSheetType - 1];
         s.WINDOW_STYLE = 0x400;
         s.EXTENDED_STYLE = 0;
         s.BEHAVIOUR_FLAGS = 0x20;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND sheet = editor.openProfileSheet();
    ASSERT_NE(sheet, nullptr) << "no profile dialog";
    c.act(sheet);
    c.change(expected);
    ASSERT_TRUE(editor.endSheet(sheet, IDOK));
    EXPECT_EQ(fileText(path), writtenFile(expected, *folder));
  }
  EXPECT_EQ(profileOf(path).DEFAULT_STATUS_BAR[4].WIDTH, 0) << "a width from 300 on is not kept when read again";

  // Switching types saves the one shown: Cancel does not take it back, and the exit writes it.
  const HWND sheet = editor.openProfileSheet();
  ASSERT_NE(sheet, nullptr);
  showPage(sheet, 1, kShowPopup);
  ASSERT_TRUE(clickUntil(controlById(sheet, kShowPopup), [&] { return IsWindowEnabled(controlById(sheet, kModal)); }));
  ASSERT_TRUE(untilLoopWaits(sheet));
  EXPECT_EQ(SendMessageA(controlById(sheet, kModal), BM_GETCHECK, 0, 0), BST_CHECKED) << "a popup is modal";
  click(controlById(sheet, kModal));
  ASSERT_TRUE(untilLoopWaits(sheet));
  ASSERT_TRUE(clickUntil(controlById(sheet, kShowMain), [&] { return !IsWindowEnabled(controlById(sheet, kModal)); }));
  ASSERT_TRUE(editor.endSheet(sheet, IDCANCEL));
  EXPECT_NE(profileOf(path).PANEL_TYPE_DEFAULTS[kPopupType - 1].BEHAVIOUR_FLAGS & 0x80, 0u) << "Cancel wrote nothing";
  EXPECT_EQ(editor.exitByMenu(), 0);
  EXPECT_EQ(profileOf(path).PANEL_TYPE_DEFAULTS[kPopupType - 1].BEHAVIOUR_FLAGS & 0x80, 0u);
}

TEST_F(ProfileDialog, TheMdiTypesAreOfferedWithTalven) {
  const std::string path = folder->file("TALVEN.INI");
  writeProfile(path, startingProfile());
  EditorRun editor(path, {{"TALVEN", "1"}});
  ASSERT_NE(editor.main(), nullptr);
  const HWND sheet = editor.openProfileSheet();
  ASSERT_NE(sheet, nullptr);
  showPage(sheet, 1, kShowPopup);
  EXPECT_TRUE(IsWindowVisible(controlById(sheet, kShowMdiMain)));
  EXPECT_TRUE(IsWindowVisible(controlById(sheet, kShowMdiWindow)));
  ASSERT_TRUE(editor.endSheet(sheet, IDCANCEL));
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// OK stores the pages; a path the file cannot keep is refused and the sheet stays, and a file that
// cannot be written is reported.
TEST_F(ProfileDialog, ALongPathIsRefusedAndAFailedWriteIsReported) {
  const std::string path = "C:\\NO-SUCH-FOLDER\\LOST.INI";
  EditorRun editor(path);
  ASSERT_TRUE(editor.dismissSplash());
  ASSERT_NE(editor.main(), nullptr);
  HWND sheet = editor.openProfileSheet();
  ASSERT_NE(sheet, nullptr);
  const HWND page = showPage(sheet, 0, kSourceDirectory);
  typeInto(page, controlById(sheet, kSourceDirectory), "C:\\" + std::string(250, 'x'));
  {
    BoxWatcher boxes(editor.processId(), IDOK);
    PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(boxes.waitFor(1, kEditorWait)) << "no word about the long path";
    EXPECT_EQ(boxes.seen()[0].title, "QVEDIT CANNOT COMPLY");
    EXPECT_NE(boxes.seen()[0].text.find("longer than the 250 characters"), std::string::npos) << boxes.seen()[0].text;
  }
  ASSERT_NE(sheet = editor.waiting(kSheetTitle), nullptr) << "the sheet did not stay";
  typeInto(showPage(sheet, 0, kSourceDirectory), controlById(sheet, kSourceDirectory), "C:\\APPS\\PANELS");
  {
    BoxWatcher boxes(editor.processId(), IDOK);
    PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(boxes.waitFor(1, kEditorWait)) << "the failed write was not reported";
    EXPECT_NE(boxes.seen()[0].text.find("LOST.INI"), std::string::npos) << boxes.seen()[0].text;
  }
  ASSERT_NE(editor.main(), nullptr);
  BoxWatcher exitBoxes(editor.processId(), IDOK);
  EXPECT_EQ(editor.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
