// "Create New Profile" of a running QVEDIT: the new profile starts from the defaults in a record of
// its own, which replaces the profile in use only once the save dialog gave it a path. Cancelling
// the dialog keeps the profile in use as it was, and the exit writes that one where it came from;
// a path chosen makes the new profile the one in use, shown in the profile dialog and written there
// (the editor options of the profile in use are kept: the defaults leave them as they were).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "editor/base/application_profile.h"
#include "tests/editor/base/profile_test_support.h"
#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

constexpr std::int16_t kNewProfile = 30;
constexpr int kFileNameBox = 0x47c;  // of the save dialog
constexpr const char* kSaveTitle = "Save QVEDIT Application Profile As";

std::string upper(std::string s) {
  CharUpperBuffA(s.data(), static_cast<DWORD>(s.size()));
  return s;
}

class NewProfile : public ::testing::Test {
 protected:
  void SetUp() override { clearEditorKey(); }

  // A profile in use that differs from the defaults where the test can see it.
  static ApplicationProfile inUse() {
    ApplicationProfile p = defaultProfile();
    p.SUPPRESS_SPLASH = '1';
    p.SNAP = 'C';
    std::memset(p.PANEL_SOURCE_DIRECTORY, 0, sizeof p.PANEL_SOURCE_DIRECTORY);
    std::strcpy(p.PANEL_SOURCE_DIRECTORY, "C:\\KEPT\\PANELS\\");
    return p;
  }
  // The file the profile writer makes of a record.
  std::string written(const ApplicationProfile& p) {
    const std::string path = folder.file("EXPECTED.INI");
    DeleteFileA(path.c_str());
    writeProfile(path, p);
    return fileText(path);
  }
  // The menu command, given until the save dialog came; the dialog answered as the driver says.
  static bool createNew(EditorRun& editor, DialogDriver& save) {
    return editor.choose(kNewProfile, [&] { return save.handled(); }) && save.title() == kSaveTitle;
  }

  ScratchDirectory folder{"qv_editor_new_profile"};
};

TEST_F(NewProfile, CancellingTheSaveDialogKeepsTheProfileInUse) {
  const std::string path = folder.file("IN USE.INI");
  writeProfile(path, inUse());
  EditorRun editor("\"" + path + "\"");
  ASSERT_NE(editor.main(), nullptr);
  {
    DialogDriver save({}, IDCANCEL, editor.processId());
    ASSERT_TRUE(createNew(editor, save)) << save.title();
  }
  ASSERT_NE(editor.main(), nullptr);
  EXPECT_EQ(editor.program().window(kSheetTitle, 1000), nullptr) << "no profile dialog after Cancel";
  DeleteFileA(path.c_str());
  EXPECT_EQ(editor.exitByMenu(), 0);
  EXPECT_EQ(fileText(path), written(inUse())) << "the exit writes the profile in use, not the defaults";
}

TEST_F(NewProfile, APathChosenMakesTheNewProfileTheOneInUse) {
  const std::string old = folder.file("OLD.INI");
  const std::string fresh = folder.file("FRESH.INI");
  writeProfile(old, inUse());
  const std::string oldText = fileText(old);
  EditorRun editor("\"" + old + "\"");
  ASSERT_NE(editor.main(), nullptr);
  {
    DialogDriver save([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), fresh); }, IDOK,
                      editor.processId());
    ASSERT_TRUE(createNew(editor, save)) << save.title();
  }
  const HWND sheet = editor.waiting(kSheetTitle);
  ASSERT_NE(sheet, nullptr) << "the new profile is shown in the profile dialog";
  ASSERT_TRUE(editor.endSheet(sheet, IDOK));
  // The defaults over the record in use, whose editor options they leave as they were, and the
  // dialog's OK, which gives every option its letter.
  ApplicationProfile defaults = readProfile(old);
  QVE_PROF_INIT(&defaults);
  defaults.AUTO_GROUP = 'Y';
  defaults.SHOW_VALUES = 'N';
  defaults.PREVENT_UPDATE_CHECK = 'N';
  EXPECT_EQ(fileText(fresh), written(defaults)) << "OK wrote the defaults where the dialog said";
  EXPECT_TRUE(waitUntil([&] { return editorValue("ProfileSettings", "ProfileName01") == upper(fresh); }, kEditorWait))
      << editorValue("ProfileSettings", "ProfileName01") << ": the new profile heads the known ones";
  DeleteFileA(fresh.c_str());
  EXPECT_EQ(editor.exitByMenu(), 0);
  EXPECT_EQ(fileText(fresh), written(defaults)) << "the exit writes the new profile";
  EXPECT_EQ(fileText(old), oldText) << "the old profile's file is left alone";
}

}  // namespace
}  // namespace qv::test
