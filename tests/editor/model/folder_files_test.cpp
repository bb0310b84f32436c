// Folder creation and companion-file removal on real folders: missing levels made one by one,
// an existing folder, a drive that is not there; the companion file found from the panel file
// block's folder in each of its forms, and panel names that may not become a path.
#include "floor/folder_files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/model/panel_directory.h"
#include "editor/model/panel_model.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

using namespace qv::model;

// The failure value has all its bits set and would pass the test for the folder bit, so it has to
// be ruled out first.
bool isFolder(const std::string& path) {
  const DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Passes the path as a fixed-length field padded with the given character and without a terminator
// of its own. The path may be at most as long as the field. The result starts at -1, so a call
// that sets nothing does not look like success.
std::int32_t makeFolder(const std::string& path, char pad = ' ') {
  char field[kFolderPathLength];
  std::memset(field, pad, sizeof field);
  std::memcpy(field, path.data(), path.size());
  std::int32_t result = -1;
  QVE_DIRM(field, result);
  return result;
}

TEST(FolderCreation, MissingLevelsAreCreatedOneByOne) {
  ScratchDirectory dir("qve_folder_test");
  // Level A exists already and must not stop the call, which returns 0 because B and C are new.
  // The exists code is expected when the last level itself is there.
  CreateDirectoryA(dir.file("A").c_str(), nullptr);
  EXPECT_EQ(makeFolder(dir.file("A\\B\\C\\")), 0);
  EXPECT_TRUE(isFolder(dir.file("A\\B")));
  EXPECT_TRUE(isFolder(dir.file("A\\B\\C")));
  EXPECT_EQ(makeFolder(dir.file("A\\B")), kFolderExists);
  EXPECT_EQ(makeFolder(dir.file("D\\E\\\\"), '\0'), 0) << "NUL padding and doubled backslashes";
  EXPECT_TRUE(isFolder(dir.file("D\\E")));
  std::string full = dir.file("F");
  // The path takes up the whole field here, tabs included, so the blank padding of the helper is
  // overwritten completely.
  full.resize(kFolderPathLength, '\t');
  EXPECT_EQ(makeFolder(full), 0) << "a field filled with control characters";
  EXPECT_TRUE(isFolder(dir.file("F")));
}

TEST(FolderCreation, AFolderOnADriveThatIsNotThereCreatesNothing) {
  const DWORD drives = GetLogicalDrives();
  char letter = 0;
  // Bit 0 of the mask is drive A, so Z is bit 25. The search runs from Z down to D and stops at
  // the first letter not in use.
  for (char c = 'Z'; c >= 'D' && letter == 0; --c)
    if ((drives & (1u << (c - 'A'))) == 0) letter = c;
  ASSERT_NE(letter, 0) << "every drive letter is in use";
  const std::string path = std::string(1, letter) + ":\\QVETEST\\SUB";
  const std::int32_t result = makeFolder(path);
  EXPECT_NE(result, 0);
  EXPECT_NE(result, kFolderExists);
  EXPECT_FALSE(isFolder(path));
  // Catches a path whose drive was dropped, which would have made the folder relative to the
  // current one.
  EXPECT_FALSE(isFolder("QVETEST")) << "nothing in the current folder either";
}

// Prepares a panel named CUSTOMER with save status 5, a value that tells a removal, which sets 0,
// from a call that did nothing.
class CompanionFileTest : public testing::Test {
 protected:
  CompanionFileTest() : dir("qve_companion_test"), model(newPanelModel()) {
    initialiseEmptyPanel(*model);
    setText(model->header.PHR_PANEL_NAME, "CUSTOMER");
    model->file.PFB_SAVE_STATUS = 5;
  }
  // Writes the folder over a field filled with the padding, so a NUL-ended and a blank-padded
  // field can both be tried.
  void folder(const std::string& text, char pad = '\0') {
    std::memset(model->file.PFB_SOURCE_DIRECTORY, pad, sizeof model->file.PFB_SOURCE_DIRECTORY);
    std::memcpy(model->file.PFB_SOURCE_DIRECTORY, text.data(), text.size());
  }
  void remove() { QVE_FKIL(model->file, model->header); }
  // Returns the text together with the byte behind it, so a comparison also checks that a NUL
  // follows the added backslash.
  std::string folderField() const {
    return std::string(
        model->file.PFB_SOURCE_DIRECTORY,
        strnlen(model->file.PFB_SOURCE_DIRECTORY, sizeof model->file.PFB_SOURCE_DIRECTORY) + 1);
  }

  ScratchDirectory dir;
  std::unique_ptr<PanelModel> model;
};

TEST_F(CompanionFileTest, TheFileInTheFolderIsDeletedAndTheFolderGetsItsBackslash) {
  dir.write("CUSTOMER.TXT", "in use by the editor\r\n");
  folder(dir.path());
  remove();
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("CUSTOMER.TXT")));
  EXPECT_EQ(model->file.PFB_SAVE_STATUS, 0);
  EXPECT_EQ(folderField(), dir.path() + "\\" + std::string(1, '\0'));
}

// The removal must cut off the rest of the field as well as find the file: the field ends up as
// folder, backslash and NUL.
TEST_F(CompanionFileTest, ABlankPaddedFolderEndsAtItsFirstDoubleSpace) {
  dir.write("AB.TXT", "notes");
  setText(model->header.PHR_PANEL_NAME, "AB");
  folder(dir.path() + "  rest of the field", ' ');
  remove();
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("AB.TXT")));
  EXPECT_EQ(folderField(), dir.path() + "\\" + std::string(1, '\0'));
}

TEST_F(CompanionFileTest, AnEmptyFolderMeansTheCurrentFolder) {
  char before[MAX_PATH];
  GetCurrentDirectoryA(sizeof before, before);
  SetCurrentDirectoryA(dir.path().c_str());
  dir.write("CUSTOMER.TXT", "notes");
  folder("");
  remove();
  // The current folder belongs to the whole process, so it is put back before the checks and later
  // tests do not run in the scratch folder.
  SetCurrentDirectoryA(before);
  EXPECT_FALSE(ScratchDirectory::exists(dir.file("CUSTOMER.TXT")));
  EXPECT_EQ(model->file.PFB_SAVE_STATUS, 0);
}

// The folder already ends in a backslash here. The file SUB\X.TXT really exists, so joining the
// first name to the folder would delete it; the status must stay 5 for each name.
TEST_F(CompanionFileTest, NoFileOrAForeignPanelNameLeavesTheSaveStatus) {
  folder(dir.path() + "\\");
  remove();
  EXPECT_EQ(model->file.PFB_SAVE_STATUS, 5) << "no companion file";
  CreateDirectoryA(dir.file("SUB").c_str(), nullptr);
  dir.write("SUB\\X.TXT", "someone else's file");
  for (const char* name : {"SUB\\X", "..\\X", "sub", ""}) {
    setText(model->header.PHR_PANEL_NAME, name);
    remove();
    EXPECT_EQ(model->file.PFB_SAVE_STATUS, 5) << name;
  }
  EXPECT_TRUE(ScratchDirectory::exists(dir.file("SUB\\X.TXT")));
}

}  // namespace
}  // namespace qv::test
