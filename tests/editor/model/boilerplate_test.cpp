// Boilerplate files on real files: whole 1024-byte records, a file replaced only when written
// whole, files that hold no whole block, a read beyond the file, cancelled dialogs, and a block
// of three languages pasted from a file into a panel of one.
#include "editor/model/boilerplate.h"

#include <gtest/gtest.h>

#include "editor/model/store_results.h"
#include "tests/editor/model/box_check.h"
#include "tests/editor/model/clip_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

// Puts blocks into files of a scratch directory through the three boilerplate entries, then
// compares the bytes on disk, the return codes and the message boxes. The helpers turn a path into
// the fixed-size name the entries take. A block goes out with putFile, sizeOfFile learns its
// length from the header inside the file, and that length tells readFile how much to ask for.
// Where a failure is expected, the BoxWatcher has to exist before the entry is called, since the
// box comes up during the call.
const EditorSessionBlock kOwner{};

// A controls block of the size: its header and a pattern after it.
std::vector<std::uint8_t> blockOfSize(std::size_t size) {
  std::vector<std::uint8_t> block(size);
  // The step of 31 makes the pattern repeat after 256 bytes and no sooner, so bytes that moved by
  // less than that show up in a comparison.
  for (std::size_t i = 0; i < size; ++i) block[i] = static_cast<std::uint8_t>(i * 31 + 7);
  ClipboardBlockHeader h{{'Q', 'V', 'C', 'L'}, static_cast<std::int32_t>(size), 0, 1, 0, 0};
  // Laid over the start of the pattern, so the size must be at least the 24 bytes of the header; a
  // size of 24 gives a bare header.
  std::memcpy(block.data(), &h, sizeof h);
  return block;
}

void nameFile(BoilerplateName& name, const std::string& path) {
  // The copy brings no terminator, so these zeros are what ends the path. The path has to fit the
  // array, because its whole length is copied.
  std::memset(name, 0, sizeof name);
  std::memcpy(name, path.data(), path.size());
}

std::int16_t putFile(const std::vector<std::uint8_t>& block, const std::string& path) {
  BoilerplateName name;
  nameFile(name, path);
  return QVE_PUT_BOILERPLATE(block, static_cast<std::int32_t>(block.size()), name, kOwner);
}

std::int32_t sizeOfFile(const std::string& path) {
  BoilerplateName name;
  nameFile(name, path);
  // Starts at -1, so a 0 seen by a test was set by the entry.
  std::int32_t size = -1;
  QVE_SIZE_BOILERPLATE(size, name, kOwner);
  return size;
}

std::vector<std::uint8_t> readFile(const std::string& path, std::int32_t size, std::int16_t& rc) {
  BoilerplateName name;
  nameFile(name, path);
  // Filled with 0xEE, so bytes the entry leaves alone differ from the zeros of a cleared block.
  std::vector<std::uint8_t> block(static_cast<std::size_t>(size), 0xEE);
  rc = QVE_GET_BOILERPLATE(block, size, name, kOwner);
  return block;
}

TEST(BoilerplateFiles, ABlockGoesIntoWholeRecordsAndComesBackByItsLength) {
  ScratchDirectory dir("qvb_records");
  // 1500 bytes need two records with 548 bytes of filler, 1024 fill one record exactly and must
  // not add an empty second one, and a bare header of 24 still takes a full record.
  for (auto [size, onDisk] : {std::pair{1500u, 2048u}, std::pair{1024u, 1024u}, std::pair{24u, 1024u}}) {
    const std::string path = dir.file("block" + std::to_string(size) + ".qvb");
    const std::vector<std::uint8_t> block = blockOfSize(size);
    ASSERT_EQ(putFile(block, path), kBoilerplateDone) << size;
    const std::string file = ScratchDirectory::read(path);
    EXPECT_EQ(file.size(), onDisk) << size;
    EXPECT_EQ(file.substr(0, size), std::string(block.begin(), block.end())) << size;
    EXPECT_EQ(file.substr(size), std::string(onDisk - size, '\0')) << "filler of " << size;
    ASSERT_EQ(sizeOfFile(path), static_cast<std::int32_t>(size));
    std::int16_t rc = -1;
    EXPECT_EQ(readFile(path, static_cast<std::int32_t>(size), rc), block) << size;
    EXPECT_EQ(rc, kBoilerplateDone);
  }
}

TEST(BoilerplateFiles, SavingOverAFileReplacesItWithoutAQuestion) {
  ScratchDirectory dir("qvb_replace");
  const std::string path = dir.file("old.qvb");
  // Longer than the 2048 bytes that replace it: a write in place that kept the old tail would show
  // in the size.
  dir.write("old.qvb", std::string(5000, 'o'));
  ASSERT_EQ(putFile(blockOfSize(1500), path), kBoilerplateDone);
  EXPECT_EQ(ScratchDirectory::read(path).size(), 2048u);
  EXPECT_FALSE(ScratchDirectory::exists(path + "~new"));
  EXPECT_FALSE(ScratchDirectory::exists(path + "~old"));
}

TEST(BoilerplateFiles, AWriteThatFailsIsReportedAndLeavesNoHalfFile) {
  ScratchDirectory dir("qvb_failed");
  const std::string held = dir.file("held.qvb");
  const std::string blocked = dir.file("blocked.qvb");
  const std::string missing = dir.file("no folder\\new.qvb");
  dir.write("held.qvb", "the old contents");
  dir.write("blocked.qvb", "the old contents");
  ASSERT_TRUE(CreateDirectoryA((blocked + "~new").c_str(), nullptr));  // no new file can be made there
  // Another program has the file open, so the new one cannot take its place.
  HANDLE other = CreateFileA(held.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  // Three ways to fail: held cannot be replaced while a handle without FILE_SHARE_DELETE is open
  // on it, blocked has a directory under the name of its new file, and missing lies in a folder
  // that does not exist. The watcher is made anew for each path, as expectOneBox wants exactly one
  // box.
  for (const std::string& path : {held, blocked, missing}) {
    BoxWatcher watcher;
    EXPECT_EQ(putFile(blockOfSize(1500), path), kBoilerplateFileFailed) << path;
    expectOneBox(watcher, "QVEDIT CANNOT COMPLY", "The boilerplate file could not be written:");
  }
  CloseHandle(other);
  EXPECT_EQ(ScratchDirectory::read(held), "the old contents");
  EXPECT_FALSE(ScratchDirectory::exists(held + "~new"));
  EXPECT_FALSE(ScratchDirectory::exists(held + "~old"));
  EXPECT_EQ(ScratchDirectory::read(blocked), "the old contents");
  EXPECT_FALSE(ScratchDirectory::exists(missing));
}

TEST(BoilerplateFiles, AFileThatHoldsNoWholeBlockHasNoSize) {
  ScratchDirectory dir("qvb_sizes");
  auto withHeader = [](const char* magic, std::int32_t total, std::size_t length) {
    std::string bytes(length, '\0');
    ClipboardBlockHeader h{{magic[0], magic[1], magic[2], magic[3]}, total, 0, 1, 0, 0};
    // Copies no more than the string holds. The 20-byte case therefore gets the magic and the
    // length but loses the last field of the header.
    std::memcpy(bytes.data(), &h, std::min(length, sizeof h));
    return bytes;
  };
  // Two of the lengths sit right at an edge: 2049 is one more than the 2048 bytes of its file, and
  // 23 is one less than a header.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a menu block", withHeader("QVMN", 100, 1024)},
      {"a length beyond the file", withHeader("QVCL", 2049, 2048)},
      {"a length below a header", withHeader("QVCL", 23, 1024)},
      {"a length beyond any panel", withHeader("QVCL", kBoilerplateLimit + 1, 1024)},
      {"less than a header", withHeader("QVCL", 24, 20)},
      {"an empty file", ""},
  };
  for (const auto& k : cases) {
    dir.write("case.qvb", k.bytes);
    BoxWatcher watcher;
    EXPECT_EQ(sizeOfFile(dir.file("case.qvb")), 0) << k.what;
    expectOneBox(watcher, "QVEDIT CANNOT COMPLY", "This is not a whole boilerplate file:");
  }
  BoxWatcher watcher;
  // A file that does not exist gives size 0 as well, but its message differs from that of a file
  // that opens and holds no whole block.
  EXPECT_EQ(sizeOfFile(dir.file("none.qvb")), 0);
  expectOneBox(watcher, "QVEDIT CANNOT COMPLY", "The boilerplate file could not be opened:");
}

TEST(BoilerplateFiles, AReadOfMoreThanTheFileHoldsFailsWithTheBlockCleared) {
  ScratchDirectory dir("qvb_short");
  const std::string path = dir.file("short.qvb");
  ASSERT_EQ(putFile(blockOfSize(1500), path), kBoilerplateDone);
  BoxWatcher watcher;
  std::int16_t rc = -1;
  // The file has 2048 bytes on disk, so part of the 3000 could have been read. Neither those bytes
  // nor the 0xEE filling may be left in the block.
  EXPECT_EQ(readFile(path, 3000, rc), std::vector<std::uint8_t>(3000, 0));
  EXPECT_EQ(rc, kBoilerplateFileFailed);
  expectOneBox(watcher, "QVEDIT CANNOT COMPLY", "The boilerplate file could not be read whole:");
}

// With no file named, each entry asks in its dialog; here the user cancels every dialog.
QV_CHILD_CASE(CancelledBoilerplateDialogs) {
  BoxWatcher cancel(0, IDCANCEL);
  BoilerplateName name{};
  const std::vector<std::uint8_t> block = blockOfSize(100);
  // The name must stay all zero from call to call, since a path left in it by one entry would stop
  // the next from asking. The exit codes 2 to 5 tell which step went wrong.
  if (QVE_PUT_BOILERPLATE(block, 100, name, kOwner) != kNoFileChosen) return 2;
  std::int32_t size = -1;
  QVE_SIZE_BOILERPLATE(size, name, kOwner);
  if (size != 0) return 3;
  std::vector<std::uint8_t> into(100, 0xEE);
  if (QVE_GET_BOILERPLATE(into, 100, name, kOwner) != kNoFileChosen) return 4;
  return std::all_of(std::begin(name), std::end(name), [](char c) { return c == '\0'; }) ? 0 : 5;
}

TEST(BoilerplateFiles, CancelledDialogsChooseNothing) {
  ChildOptions options;
  // A dialog that nobody answers ends as an unfinished child after 60 seconds instead of holding
  // up the whole test run.
  options.timeoutMs = 60000;
  const ChildResult child = runChild("CancelledBoilerplateDialogs", options);
  ASSERT_TRUE(child.finished) << "a file dialog was left open";
  EXPECT_EQ(child.exitCode, 0u);
}

TEST_F(ClipTest, AFileOfThreeLanguagesPastedIntoAPanelOfOneGivesItThree) {
  const int label = selected(kTypeStaticText, 4, 4);
  const char* texts[] = {"Yes", "Oui", "Ja"};
  for (int l = 1; l <= 3; ++l) ASSERT_EQ(put(kClassLabel, label, texts[l - 1], l), kDone);
  ScratchDirectory dir("qvb_languages");
  const std::string path = dir.file("three.qvb");
  const std::vector<std::uint8_t> block = copyControls(m);
  ASSERT_EQ(putFile(block, path), kBoilerplateDone);
  const std::int32_t size = sizeOfFile(path);
  // The buffer from copyControls is a little longer than the block in it, and putFile hands over
  // the whole buffer. The size must still come back as TOTAL_LENGTH, without the spare bytes.
  ASSERT_EQ(size, headerOf(block).TOTAL_LENGTH);
  std::int16_t rc = -1;
  const std::vector<std::uint8_t> read = readFile(path, size, rc);
  ASSERT_EQ(rc, kBoilerplateDone);
  ASSERT_EQ(paste(target, read), kDone);
  EXPECT_EQ(target.header.P2_LANGUAGE_COUNT, 3);
  for (int l = 1; l <= 3; ++l) EXPECT_EQ(text(target, kClassLabel, 1, l), texts[l - 1]);
  // The label's X of 4 is also the smallest X of the block, so a paste at 0 puts it at 4 - 4 + 0 =
  // 0.
  EXPECT_EQ(control(target.controls, 1).P2_C_X, 0u);
}

}  // namespace
}  // namespace qv::test
