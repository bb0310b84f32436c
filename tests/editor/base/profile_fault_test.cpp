// Profile paths that do not fit their item, and files that cannot be written: the user is told in a
// box, the record keeps the defaults, and the previous file survives whole.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/editor/base/profile_test_support.h"
#include "tests/support/box_watcher.h"

namespace {

using qv::ApplicationProfile;
using qv::test::BoxWatcher;
using qv::test::defaultProfile;
using qv::test::fileText;
using qv::test::putFile;
using qv::test::ScratchDirectory;

class ProfileFaults : public testing::Test {
 protected:
  // dir_ must stay declared before file_, because members are initialised in order of declaration
  // and file_ is built from dir_.
  ScratchDirectory dir_{"qv profile faults"};
  std::string file_ = dir_.file("APP.INI");
  const std::string oldText_ = "[FILES]\r\nExtension=OLD\r\n";

  // Writes the rich-enough record through the entry; the box watcher answers every box.
  void write(const std::string& path) {
    // The extension NEW differs from both the default COB and the OLD in oldText_, so the file's
    // text tells whether the write took place.
    ApplicationProfile p = defaultProfile();
    qv::setText(p.COPYBOOK_EXTENSION, "NEW");
    auto item = qv::test::pathItem(path);
    QVE_PROF_WRITE(item.data(), &p);
  }

  // Looks beside the target for the two names a replacement could leave behind; a write must clear
  // them whether it worked or failed.
  bool leftovers() const {
    return ScratchDirectory::exists(file_ + "~new") || ScratchDirectory::exists(file_ + "~old");
  }
};

// A name whose full path in the scratch folder is `length` characters long.
std::string nameForFullLength(const ScratchDirectory& dir, std::size_t length) {
  // The folder's length and the four characters of ".INI" are taken off. With a folder of 60
  // characters and a length of 255, that leaves 191 letters P. The length must be at least folder
  // plus 4, since the subtraction is unsigned.
  const std::size_t folder = dir.file("").size();
  return std::string(length - folder - 4, 'P') + ".INI";
}

TEST_F(ProfileFaults, AFullPathLongerThanTheItemIsRefusedWithAMessage) {
  // The given name is short enough for the item; the folder in front of it is not.
  char current[MAX_PATH];
  GetCurrentDirectoryA(sizeof current, current);
  // The relative name is resolved against the current directory, so the scratch folder has to be
  // current before the read and the write.
  ASSERT_TRUE(SetCurrentDirectoryA(dir_.path().c_str()));
  // 256 is the shortest full path that no longer fits the 255 characters of the item.
  const std::string relative = nameForFullLength(dir_, 256);
  ASSERT_LE(relative.size(), 255u);
  {
    BoxWatcher watcher;
    auto item = qv::test::pathItem(relative);
    ApplicationProfile p;
    // Zeroed so that the defaults found below can only come from the read, even though it refuses
    // the path.
    std::memset(&p, 0, sizeof p);
    QVE_PROF_READ(item.data(), &p);
    EXPECT_TRUE(qv::test::sameRecord(p, defaultProfile()));
    EXPECT_EQ(qv::test::itemText(item), relative) << "the item is not cut";
    QVE_PROF_WRITE(item.data(), &p);
    // One box comes from the read and one from the write, in that order. Waiting for both also
    // makes the indexes 0 and 1 below valid.
    ASSERT_TRUE(watcher.waitFor(2));
    for (const auto& box : watcher.seen()) {
      EXPECT_EQ(box.title, "Application Profile");
      EXPECT_NE(box.text.find("longer than 255 characters"), std::string::npos) << box.text;
      EXPECT_NE(box.text.find(relative.substr(0, 100)), std::string::npos) << box.text;
    }
    EXPECT_NE(watcher.seen()[0].text.find("not read"), std::string::npos);
    EXPECT_NE(watcher.seen()[1].text.find("not written"), std::string::npos);
  }
  SetCurrentDirectoryA(current);
}

TEST_F(ProfileFaults, AFullPathOfExactlyTheItemsWidthIsKeptWithoutItsNul) {
  const std::string path = dir_.file(nameForFullLength(dir_, 255));
  ASSERT_EQ(path.size(), 255u);
  BoxWatcher watcher;
  write(path);
  auto item = qv::test::pathItem(path);
  ApplicationProfile p;
  QVE_PROF_READ(item.data(), &p);
  EXPECT_EQ(std::string(p.COPYBOOK_EXTENSION, 3), "NEW");
  // The path fills the item to its last character, so the whole item is compared by its size and
  // no terminator is looked for.
  EXPECT_EQ(std::string(item.data(), item.size()), path);
  EXPECT_TRUE(watcher.seen().empty());
}

// The box a failed write shows, with the piece of its text that names the step that failed.
void expectNotWrittenBox(const BoxWatcher& watcher, const std::string& path, const std::string& step) {
  // The assertion leaves just this helper, not the calling test, but it keeps seen()[0] from being
  // used when no box came.
  ASSERT_TRUE(watcher.waitFor(1));
  const std::string& text = watcher.seen()[0].text;
  EXPECT_EQ(watcher.seen()[0].title, "Application Profile");
  EXPECT_NE(text.find(step), std::string::npos) << text;
  EXPECT_NE(text.find(path), std::string::npos) << text;
  EXPECT_NE(text.find("The file is unchanged."), std::string::npos) << text;
}

TEST_F(ProfileFaults, AFolderWhereTheNewFileWouldGoLeavesTheOldFileAsItWas) {
  putFile(file_, oldText_);
  // A folder with the name of the new file blocks its creation, so the write fails before it
  // touches the old one.
  CreateDirectoryA((file_ + "~new").c_str(), nullptr);
  {
    BoxWatcher watcher;
    write(file_);
    expectNotWrittenBox(watcher, file_, "no new file could be created");
  }
  // leftovers() looks for this very name, so the test's own folder has to go first.
  RemoveDirectoryA((file_ + "~new").c_str());
  EXPECT_EQ(fileText(file_), oldText_);
  EXPECT_FALSE(leftovers());
}

TEST_F(ProfileFaults, APathThatNamesAFolderIsNotReplaced) {
  ASSERT_TRUE(CreateDirectoryA(file_.c_str(), nullptr));
  // The file inside shows that the folder was neither replaced nor emptied.
  putFile(file_ + "\\INSIDE.TXT", oldText_);
  {
    BoxWatcher watcher;
    write(file_);
    expectNotWrittenBox(watcher, file_, "no new file could be created");
  }
  EXPECT_EQ(fileText(file_ + "\\INSIDE.TXT"), oldText_);
  EXPECT_FALSE(leftovers());
}

TEST_F(ProfileFaults, AFileHeldOpenByAnotherProgramKeepsItsContents) {
  putFile(file_, oldText_);
  // The share mode leaves out FILE_SHARE_DELETE, so Windows refuses to rename or delete the file
  // while the handle is open. The new file can still be created, and the failure comes at the
  // replacing step.
  HANDLE held = CreateFileA(file_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  {
    BoxWatcher watcher;
    write(file_);
    expectNotWrittenBox(watcher, file_, "could not replace");
  }
  CloseHandle(held);
  EXPECT_EQ(fileText(file_), oldText_);
  EXPECT_FALSE(leftovers());
}

TEST_F(ProfileFaults, AMissingFolderIsReportedAndAWriteThatWorksLeavesNothingBehind) {
  {
    BoxWatcher watcher;
    write(dir_.file("NO SUCH FOLDER\\APP.INI"));
    ASSERT_TRUE(watcher.waitFor(1));
  }
  putFile(file_, oldText_);
  // A fresh watcher starts without the box of the failed write, so an empty list at the end speaks
  // for the successful one.
  BoxWatcher watcher;
  write(file_);
  EXPECT_NE(fileText(file_).find("Extension=NEW"), std::string::npos);
  EXPECT_FALSE(leftovers());
  EXPECT_TRUE(watcher.seen().empty());
}

TEST_F(ProfileFaults, AnEmptyPathWritesNothingAndShowsNothing) {
  BoxWatcher watcher;
  // Both ways of padding an item without a path are tried; either must end the write quietly,
  // without a box.
  for (char filler : {'\0', ' '}) {
    auto item = qv::test::pathItem("", filler);
    ApplicationProfile p = defaultProfile();
    QVE_PROF_WRITE(item.data(), &p);
  }
  EXPECT_TRUE(watcher.seen().empty());
}

}  // namespace
