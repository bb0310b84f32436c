// The profile selector of a running QVEDIT against the prefix's registry, read back after each
// step: the known profiles load once whatever their case and the repeated value goes, a path too
// long for the editor's items is passed over, Cancel changes nothing, "Use No Profile" leaves the
// editor without one, a profile found by Search stays chosen after Cancel, the previous profile is
// taken without a dialog only at start-up, and a tail's profile goes on top of fifty, the oldest
// pushed out and nothing written above fifty.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/loop_mark.h"
#include "tests/support/scratch_directory.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

// The selector's controls, numbered from 101 in the order the panel describes them.
constexpr int kShowList = 102, kShowPrevious = 103, kUseNone = 104, kProfiles = 106;
constexpr int kFileNameBox = 0x47c;  // of the open dialog
constexpr std::int16_t kSelect = 28;

const char* const kSettings = "ProfileSettings";

std::string name(int n) { return std::string("ProfileName") + (n < 10 ? "0" : "") + std::to_string(n); }

std::string titleOf(HWND w) {
  char text[256] = {};
  GetWindowTextA(w, text, sizeof text);
  return text;
}

bool checked(HWND dialog, int id) {
  return SendMessageA(controlById(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

class ProfileSelector : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder = new ScratchDirectory("qv_editor_selector"); }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  void SetUp() override { clearEditorKey(); }
  static ScratchDirectory* folder;
};
ScratchDirectory* ProfileSelector::folder = nullptr;

TEST_F(ProfileSelector, TheDialogShowsTheKnownProfilesAndCancelNoProfileAndSearchAnswerAsTheyShould) {
  setEditorValue(kSettings, name(1), "C:\\PROFILES\\ONE.INI");
  setEditorValue(kSettings, name(2), "c:\\profiles\\one.ini");
  setEditorValue(kSettings, name(3), "C:\\" + std::string(260, 'L') + ".INI");
  setEditorValue(kSettings, name(5), "C:\\Profiles\\Two.ini");
  EditorRun editor;
  HWND dialog = editor.waiting(kSelectorTitle);
  ASSERT_NE(dialog, nullptr) << "no profile selector at start-up";
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "QVEPROFS"));
  EXPECT_EQ(comboItems(dialog, kProfiles), (std::vector<std::string>{"C:\\PROFILES\\ONE.INI", "C:\\PROFILES\\TWO.INI"}))
      << "one entry for both spellings, the long path passed over, a missing number skipped";
  EXPECT_FALSE(hasEditorValue(kSettings, name(2))) << "the repeated value is deleted";
  EXPECT_TRUE(hasEditorValue(kSettings, name(3))) << "the long one is only passed over";
  EXPECT_EQ(textOf(controlById(dialog, kProfiles)), "C:\\PROFILES\\ONE.INI");
  EXPECT_TRUE(checked(dialog, kShowList)) << "no mode stored: the list is shown";

  // Cancel: nothing chosen, nothing stored.
  ASSERT_TRUE(pressButton(dialog, "Cancel"));
  ASSERT_TRUE(editor.dismissSplash());
  const HWND main = editor.main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(titleOf(main), kMainTitle);
  EXPECT_FALSE(hasEditorValue(kSettings, "ProfileShow"));
  EXPECT_EQ(editorValue(kSettings, name(1)), "C:\\PROFILES\\ONE.INI");

  // "Use No Profile" with OK: no profile in use. The combo box still held a profile, so the list
  // and the mode are stored.
  ASSERT_TRUE(editor.choose(kSelect, [&] { return (dialog = editor.waiting(kSelectorTitle, 0)) != nullptr; }));
  click(controlById(dialog, kUseNone));
  ASSERT_TRUE(untilLoopWaits(dialog));
  ASSERT_TRUE(pressButton(dialog, "OK"));
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }, kEditorWait));
  ASSERT_NE(editor.main(), nullptr);
  EXPECT_EQ(titleOf(main), kMainTitle);
  EXPECT_EQ(editorValue(kSettings, "ProfileShow"), "N" + today());
  EXPECT_EQ(editorValue(kSettings, name(2)), "C:\\PROFILES\\TWO.INI") << "the list written again";

  // The mode shows again, and with it the combo box is protected and empty.
  ASSERT_TRUE(editor.choose(kSelect, [&] { return (dialog = editor.waiting(kSelectorTitle, 0)) != nullptr; }));
  EXPECT_TRUE(checked(dialog, kUseNone));
  EXPECT_FALSE(IsWindowEnabled(controlById(dialog, kProfiles)));
  EXPECT_EQ(textOf(controlById(dialog, kProfiles)), "");
  click(controlById(dialog, kShowList));
  ASSERT_TRUE(untilLoopWaits(dialog));

  // Search finds a profile elsewhere: it is chosen and stored at once, and Cancel keeps it.
  folder->write("FOUND.ini", "[Files]\r\n");
  const std::string found = folder->file("FOUND.ini");
  {
    DialogDriver open([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), found); }, IDOK,
                      editor.processId());
    ASSERT_TRUE(pressButton(dialog, "Search..."));
    ASSERT_TRUE(waitUntil([&] { return open.handled(); }, kEditorWait)) << "no open dialog";
    EXPECT_EQ(open.title(), "Select GUI Quorvel Application Profile");
  }
  ASSERT_TRUE(waitUntil([&] { return textOf(controlById(dialog, kProfiles)) == found; }, kEditorWait))
      << textOf(controlById(dialog, kProfiles));
  EXPECT_EQ(editorValue(kSettings, name(1)), found) << "stored before the dialog ends";
  ASSERT_TRUE(pressButton(dialog, "Cancel"));
  ASSERT_TRUE(waitUntil([&] { return titleOf(main).find(found) != std::string::npos; }, kEditorWait)) << titleOf(main);
  EXPECT_EQ(editorValue(kSettings, name(2)), "C:\\PROFILES\\ONE.INI");
  EXPECT_EQ(editorValue(kSettings, "ProfileShow"), "M" + today());
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// A path the editor's items cannot hold whole is refused with a message, never cut.
TEST_F(ProfileSelector, ASearchedProfileTooLongForTheItemsIsRefusedWithAMessage) {
  std::string deep = folder->path();
  while (deep.size() < 240) {
    deep += "\\" + std::string(20, 'd');
    CreateDirectoryA(deep.c_str(), nullptr);
  }
  const std::string tooLong = deep + "\\" + std::string(255 - deep.size() - 1 + 1, 'p');  // 256 characters
  ASSERT_EQ(tooLong.size(), 256u);
  folder->write(tooLong.substr(folder->path().size() + 1), "[Files]\r\n");
  EditorRun editor;
  const HWND dialog = editor.waiting(kSelectorTitle);
  ASSERT_NE(dialog, nullptr);
  {
    DialogDriver open([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), tooLong); }, IDOK,
                      editor.processId());
    ASSERT_TRUE(pressButton(dialog, "Search..."));
    ASSERT_TRUE(waitUntil([&] { return open.handled(); }, kEditorWait));
    ASSERT_TRUE(waitUntil([&] { return editor.program().window(open.title(), 0) == nullptr; }, kEditorWait));
  }
  // The open dialog is gone; the box that follows is the editor's.
  BoxWatcher boxes(editor.processId(), IDOK);
  ASSERT_TRUE(boxes.waitFor(1, kEditorWait)) << "no message about the long path";
  EXPECT_EQ(boxes.seen()[0].title, "QVEDIT CANNOT COMPLY");
  EXPECT_NE(boxes.seen()[0].text.find("longer than the 254 characters"), std::string::npos) << boxes.seen()[0].text;
  EXPECT_FALSE(hasEditorValue(kSettings, name(1))) << "nothing stored";
  ASSERT_TRUE(untilLoopWaits(dialog));
  ASSERT_TRUE(pressButton(dialog, "Cancel"));
  ASSERT_TRUE(editor.dismissSplash());
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// "Automatically Select Previous" skips the dialog at start-up, but the menu command shows it.
TEST_F(ProfileSelector, ThePreviousProfileIsTakenWithoutADialogOnlyAtStartUp) {
  const std::string previous = folder->file("PREVIOUS.INI");
  folder->write("PREVIOUS.INI", "[Files]\r\n");
  setEditorValue(kSettings, name(1), previous);
  setEditorValue(kSettings, "ProfileShow", "L20200101");
  EditorRun editor;
  ASSERT_TRUE(editor.dismissSplash());
  EXPECT_FALSE(editor.program().shows(kSelectorTitle));
  const HWND main = editor.main();
  ASSERT_NE(main, nullptr);
  char upper[MAX_PATH];
  lstrcpyA(upper, previous.c_str());
  CharUpperA(upper);
  EXPECT_NE(titleOf(main).find(upper), std::string::npos) << titleOf(main);
  EXPECT_EQ(editorValue(kSettings, "ProfileShow"), "L" + today()) << "the choice is stored again";
  HWND dialog = nullptr;
  ASSERT_TRUE(editor.choose(kSelect, [&] { return (dialog = editor.waiting(kSelectorTitle, 0)) != nullptr; }));
  EXPECT_TRUE(checked(dialog, kShowPrevious));
  ASSERT_TRUE(pressButton(dialog, "Cancel"));
  EXPECT_EQ(editor.exitByMenu(), 0);
}

// A tail's profile goes on top of the fifty known: the oldest is pushed out and nothing is
// written above fifty.
TEST_F(ProfileSelector, ATailsProfileGoesOnTopAndTheFiftyFirstPushesTheOldestOut) {
  for (int n = 1; n <= 50; ++n) setEditorValue(kSettings, name(n), "C:\\P\\PROF" + std::to_string(n) + ".INI");
  const std::string tail = folder->file("NEW51.INI");
  EditorRun editor(tail);
  ASSERT_TRUE(editor.dismissSplash());
  EXPECT_FALSE(editor.program().shows(kSelectorTitle));
  char upper[MAX_PATH];
  lstrcpyA(upper, tail.c_str());
  CharUpperA(upper);
  EXPECT_EQ(editorValue(kSettings, name(1)), upper);
  for (int n = 2; n <= 50; ++n) EXPECT_EQ(editorValue(kSettings, name(n)), "C:\\P\\PROF" + std::to_string(n - 1) + ".INI");
  EXPECT_FALSE(hasEditorValue(kSettings, name(51)));
  EXPECT_EQ(editorValues(kSettings).size(), 51u) << "fifty profiles and the mode";
  EXPECT_EQ(editor.exitByMenu(), 0);
}

}  // namespace
}  // namespace qv::test
