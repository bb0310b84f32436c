// The help-text file through QVEHLPIO: every operation code on a real file, key order and
// positioning, logical and group deletes, files that are not ours or are cut short or damaged,
// the copy that drops superseded entries, and a writer process killed in the middle of its writes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/help_text_file.h"
#include "editor/model/help_text_link.h"
#include "editor/model/menu_table.h"
#include "editor/model/panel_model.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

using namespace qv::model;
namespace op = help_operation;

// The fixture and the writer child process both set this name, so parent and child work on the
// same file once they share a folder.
constexpr const char* kFileName = "HELPTEST.DAT";

// Runs one operation and hands back the part of the block that answers it: the folder up to its
// NUL, the whole blank-filled name field, or otherwise the two status characters. The record goes
// by reference, so a read overwrites the caller's copy.
std::string io(std::string_view code, HelpTextRecord& record, std::string_view folder = {},
               std::string_view name = {}) {
  HelpIoBlock block;
  std::memset(&block, ' ', sizeof block);
  setText(block.OPERATION, code);
  setText(block.FOLDER, folder);
  setText(block.FILE_NAME, name);
  QVEHLPIO(block, record);
  if (code == op::kGetFolder) return std::string(untilNul(block.FOLDER, sizeof block.FOLDER));
  if (code == op::kGetName) return std::string(block.FILE_NAME, sizeof block.FILE_NAME);
  return std::string(block.FILE_STATUS, 2);
}

// Builds a record whose key is all characters, for example "PANEL1  01FT0003" for panel PANEL1,
// language 1, kind FT, number 3. Everything not given stays blank, including DELETED. The text
// must fit into TEXT and its length into 16 bits, because neither is checked here.
HelpTextRecord helpRecord(std::string_view panel, int language, std::string_view kind, int number,
                          std::string_view text = {}) {
  HelpTextRecord r;
  std::memset(&r, ' ', sizeof r);
  setText(r.KEY.PANEL_NAME, panel);
  setDigits(r.KEY.LANGUAGE, language);
  setText(r.KEY.KIND, kind);
  setDigits(r.KEY.NUMBER, number);
  r.TEXT_LENGTH = static_cast<std::int16_t>(text.size());
  std::memcpy(r.TEXT, text.data(), text.size());
  return r;
}

// Reads the key's adjoining character fields as one string of 16 characters: 8 for the panel, 2
// for the language, 2 for the kind and 4 for the number.
std::string keyText(const HelpTextRecord& r) {
  return std::string(reinterpret_cast<const char*>(&r.KEY), sizeof r.KEY);
}

// A negative TEXT_LENGTH counts as no text. Without the clamp the conversion to size_t would turn
// it into an enormous length.
std::string textOfRecord(const HelpTextRecord& r) {
  return std::string(r.TEXT, static_cast<std::size_t>(std::max<int>(0, r.TEXT_LENGTH)));
}

// Points the help file at a file of the scratch folder and deletes it at the end.
class HelpFileTest : public testing::Test {
 protected:
  HelpFileTest() : dir("qve_help_file_test") { useFolder(dir.path()); }
  // The body runs before the members are destroyed, so the help file is deleted while the scratch
  // folder still exists.
  ~HelpFileTest() override { io(op::kDeleteFile, scratch); }

  // The file is closed first, so nothing stays open in the previous folder. The added backslash
  // matters: a folder is cut after its last backslash, so without it the last part of the path
  // would be lost and the file would land one level higher.
  void useFolder(const std::string& folder) {
    io(op::kClose, scratch);
    io(op::kSetFolder, scratch, folder + "\\");
    io(op::kSetName, scratch, {}, kFileName);
  }
  std::string path() const { return dir.file(kFileName); }
  std::string write(std::string_view panel, int language, std::string_view kind, int number,
                    std::string_view text) {
    HelpTextRecord r = helpRecord(panel, language, kind, number, text);
    return io(op::kWrite, r);
  }
  // The keys read in order from a start key until the end, with the final status.
  std::string readAll(HelpTextRecord from, std::string_view code = op::kStart) {
    // The result starts with the status of the positioning, then has one key for each record read
    // and ends with the status that stopped the reading, as in "00 PANEL10 01FT0001 10". A start
    // that fails gives its status alone. The record is taken by value, so the caller's start key
    // survives although the reads overwrite this copy.
    std::string out = io(code, from);
    for (std::string status = out; status == "00";) {
      status = io(op::kReadNext, from);
      out += " " + (status == "00" ? std::string(trimmed(keyText(from))) : status);
    }
    return out;
  }

  ScratchDirectory dir;
  // Stands in for the record parameter in operations whose record the tests do not look at.
  HelpTextRecord scratch = helpRecord("", 0, "", 0);
};

TEST_F(HelpFileTest, FolderAndNameAreKeptAsSet) {
  HelpTextRecord r = scratch;
  io(op::kSetFolder, r, "C:\\panels\\help");
  EXPECT_EQ(io(op::kGetFolder, r), "C:\\panels\\") << "the folder ends at its last backslash";
  io(op::kSetName, r, {}, "ABCDEFGHIJKLMNOP");
  // Of the 16 characters given, 12 are kept, and the 238 blanks fill the field up to its 250
  // characters.
  EXPECT_EQ(io(op::kGetName, r), "ABCDEFGHIJKL" + std::string(238, ' '));
  HelpIoBlock block;
  // The block is filled with a visible character instead of blanks, so bytes the operation wrote
  // can be told from bytes it left alone.
  std::memset(&block, 'x', sizeof block);
  setText(block.OPERATION, op::kGetFolder);
  QVEHLPIO(block, r);
  // "C:\panels\" has 10 characters, so index 10 is the first byte behind it and 249 the last of
  // the field. Both being NUL shows that the rest of the field was filled too.
  EXPECT_EQ(block.FOLDER[10], '\0');
  EXPECT_EQ(block.FOLDER[249], '\0');
  EXPECT_EQ(std::string(block.FILE_STATUS, 2), "xx") << "codes 01 to 04 leave the file alone";
  setText(block.OPERATION, "18");
  QVEHLPIO(block, r);
  EXPECT_EQ(std::string(block.FILE_STATUS, 2), "xx") << "an unknown code does nothing";
}

// A file left open in one folder: the records written after the folder is set again go to the
// file of the new folder, not to the one still open.
TEST_F(HelpFileTest, ARecordWrittenAfterTheFolderChangesGoesToTheNewFolder) {
  // This write leaves the file open in the first folder, which is the situation the test needs.
  // The folder is then changed without a close in between.
  ASSERT_EQ(write("FIRST", 1, "AT", 0, "in the first folder"), "00");
  ScratchDirectory other("qve_help_file_other");
  io(op::kSetFolder, scratch, other.path() + "\\");
  ASSERT_EQ(write("SECOND", 1, "AT", 0, "in the other folder"), "00");
  EXPECT_TRUE(ScratchDirectory::exists(other.file(kFileName))) << "the other folder's file was made";
  HelpTextRecord first = helpRecord("FIRST", 1, "AT", 0);
  EXPECT_EQ(io(op::kRead, first), "23") << "the other folder's file holds only its own record";
  // The second file has to go while its folder is still the one set, since useFolder turns back to
  // the first folder and other is removed at the end of the test.
  io(op::kDeleteFile, scratch);
  useFolder(dir.path());
  HelpTextRecord second = helpRecord("SECOND", 1, "AT", 0);
  EXPECT_EQ(io(op::kRead, second), "23") << "the first folder's file never got the later record";
  EXPECT_EQ(io(op::kRead, first), "00");
}

// Needs a process of its own, because the folder and the name are kept between calls and the
// fixture's constructor has already replaced the defaults in the test process. The exit code
// carries the answer: 0 when both defaults are right, 1 otherwise.
QV_CHILD_CASE(HelpFileDefaults) {
  HelpTextRecord r = helpRecord("", 0, "", 0);
  char program[MAX_PATH];
  GetModuleFileNameA(nullptr, program, sizeof program);
  std::string folder(program);
  // Keeps the backslash, as a folder reported by kGetFolder ends with one.
  folder.resize(folder.find_last_of('\\') + 1);
  const bool name = io(op::kGetName, r) == "QVEHELP.DAT" + std::string(239, ' ');
  const bool place = io(op::kGetFolder, r) == folder;
  return name && place ? 0 : 1;
}

TEST_F(HelpFileTest, AtFirstTheFileIsTheDefaultNameInTheProgramsFolder) {
  EXPECT_EQ(runChild("HelpFileDefaults").exitCode, 0u);
}

TEST_F(HelpFileTest, RecordsAreWrittenReadRewrittenAndDeleted) {
  ASSERT_EQ(write("PANEL1", 1, "FT", 3, "Enter the customer number."), "00");
  EXPECT_TRUE(ScratchDirectory::exists(path())) << "the first record operation creates the file";
  // Status 22 reports the duplicate key. The read below still finds the first text, so the refused
  // write changed nothing.
  EXPECT_EQ(write("PANEL1", 1, "FT", 3, "again"), "22");

  HelpTextRecord r = helpRecord("PANEL1", 1, "FT", 3);
  // The marker bytes show how far the read writes into TEXT. The stored text has 26 characters, so
  // index 26 is the first one that must keep its 'x'.
  std::memset(r.TEXT, 'x', sizeof r.TEXT);
  ASSERT_EQ(io(op::kRead, r), "00");
  EXPECT_EQ(textOfRecord(r), "Enter the customer number.");
  EXPECT_EQ(r.TEXT[26], 'x') << "the rest of the caller's record is left as it was";

  HelpTextRecord changed = helpRecord("PANEL1", 1, "FT", 3, "Seven digits.");
  EXPECT_EQ(io(op::kRewrite, changed), "00");
  ASSERT_EQ(io(op::kRead, r), "00");
  EXPECT_EQ(textOfRecord(r), "Seven digits.");

  EXPECT_EQ(io(op::kDelete, r), "00");
  EXPECT_EQ(io(op::kRead, r), "23");
  EXPECT_EQ(io(op::kDelete, r), "23");
  // A rewrite needs an existing record: after the delete it answers 23 and does not create one.
  EXPECT_EQ(io(op::kRewrite, changed), "23");
}

// Looks at lengths that are not positive. With 0 no text comes back and the markers stay; with -5
// the five characters come back and the length is still negative. TEXT is compared directly
// because textOfRecord would give an empty string for -5.
TEST_F(HelpFileTest, ARecordIsStoredWithItsTextOnly) {
  for (int length : {0, -5}) {
    HelpTextRecord w = helpRecord("P", 1, "AT", 1, "abcde");
    w.TEXT_LENGTH = static_cast<std::int16_t>(length);
    std::memset(w.KEY_WORDS, 'k', sizeof w.KEY_WORDS);
    // The second round uses the same key as the first, so the earlier record must go or the write
    // would end in 22. In the first round there is nothing to delete and the status is ignored.
    io(op::kDelete, w);
    ASSERT_EQ(io(op::kWrite, w), "00");
    HelpTextRecord r = helpRecord("P", 1, "AT", 1);
    std::memset(r.TEXT, 'x', sizeof r.TEXT);
    ASSERT_EQ(io(op::kRead, r), "00");
    EXPECT_EQ(std::string(r.KEY_WORDS, 3), "kkk");
    EXPECT_EQ(r.TEXT_LENGTH, length);
    EXPECT_EQ(std::string(r.TEXT, 5), length == 0 ? "xxxxx" : "abcde");
    EXPECT_EQ(r.TEXT[5], 'x');
  }
}

TEST_F(HelpFileTest, RecordsAreReadInKeyOrderFromAPosition) {
  // The records are written out of order on purpose. Keys compare as characters, so PANEL10 comes
  // before PANEL2, and the blank-filled PANEL1 comes before PANEL10.
  for (const char* panel : {"PANEL2", "PANEL10", "PANEL1"})
    for (const char* kind : {"FT", "AT"}) ASSERT_EQ(write(panel, 1, kind, 1, panel), "00");
  // The start key itself is included, while the AT record of PANEL1 sorts before it and is left
  // out.
  EXPECT_EQ(readAll(helpRecord("PANEL1", 1, "FT", 1)),
            "00 PANEL1  01FT0001 PANEL10 01AT0001 PANEL10 01FT0001 PANEL2  01AT0001 PANEL2  01FT0001 10");
  // kStartPanel looks at the panel name only. Language 9, kind ZZ and number 9 would lie behind
  // both PANEL10 records in a comparison of the full key, yet reading begins at the first of them.
  EXPECT_EQ(readAll(helpRecord("PANEL10", 9, "ZZ", 9), op::kStartPanel),
            "00 PANEL10 01AT0001 PANEL10 01FT0001 PANEL2  01AT0001 PANEL2  01FT0001 10");
  EXPECT_EQ(readAll(helpRecord("PANEL3", 1, "AT", 1)), "23");
  HelpTextRecord r = helpRecord("PANEL3", 1, "AT", 1);
  EXPECT_EQ(io(op::kReadNext, r), "46") << "no position after a start that found nothing";

  HelpTextRecord key = helpRecord("PANEL10", 1, "AT", 1);
  ASSERT_EQ(io(op::kRead, key), "00");
  ASSERT_EQ(io(op::kReadNext, key), "00");
  EXPECT_EQ(trimmed(keyText(key)), "PANEL10 01FT0001")
      << "reading forward goes on behind a record read by key";
}

TEST_F(HelpFileTest, ALogicallyDeletedRecordIsStillFound) {
  ASSERT_EQ(write("PANEL1", 2, "ET", 7, "Opens the file."), "00");
  // The caller's text differs from the stored one, so the checks can show both directions: marking
  // neither writes this text to the file nor replaces it with the stored text.
  HelpTextRecord caller = helpRecord("PANEL1", 2, "ET", 7, "the caller's own text");
  EXPECT_EQ(io(op::kMarkDeleted, caller), "00");
  EXPECT_EQ(textOfRecord(caller), "the caller's own text");
  HelpTextRecord r = helpRecord("PANEL1", 2, "ET", 7);
  ASSERT_EQ(io(op::kRead, r), "00");
  EXPECT_EQ(r.DELETED, 'D');
  EXPECT_EQ(textOfRecord(r), "Opens the file.");
  // Reading in sequence must deliver the marked record as well, so code that walks the file has to
  // look at DELETED itself.
  HelpTextRecord start = helpRecord("PANEL1", 0, "", 0);
  ASSERT_EQ(io(op::kStartPanel, start), "00");
  ASSERT_EQ(io(op::kReadNext, start), "00");
  EXPECT_EQ(start.DELETED, 'D');
  HelpTextRecord missing = helpRecord("PANEL1", 2, "ET", 8);
  EXPECT_EQ(io(op::kMarkDeleted, missing), "23");
}

// PANEL1 is the beginning of the name PANEL10, so the delete has to compare the whole blank-filled
// name and not just the characters given.
TEST_F(HelpFileTest, APanelsGroupIsDeletedAndNoOtherPanels) {
  for (int n = 1; n <= 3; ++n) ASSERT_EQ(write("PANEL1", 1, "FT", n, "one"), "00");
  ASSERT_EQ(write("PANEL10", 1, "FT", 1, "ten"), "00");
  HelpTextRecord r = helpRecord("PANEL1", 0, "", 0);
  EXPECT_EQ(io(op::kDeletePanel, r), "00");
  // The delete reads forward until a record of another panel appears, and that record is left in
  // the caller's area.
  EXPECT_EQ(trimmed(keyText(r)), "PANEL10 01FT0001") << "the last record read";
  EXPECT_EQ(readAll(helpRecord("", 0, "", 0)), "00 PANEL10 01FT0001 10");
  // PANEL0 sorts before PANEL10, so the positioning succeeds and the first record read already
  // belongs to another panel. Status 00 therefore does not prove that something was deleted.
  HelpTextRecord none = helpRecord("PANEL0", 0, "", 0);
  EXPECT_EQ(io(op::kDeletePanel, none), "00") << "nothing of PANEL0; PANEL10 was read";
  HelpTextRecord last = helpRecord("PANEL10", 0, "", 0);
  // No record follows the deleted one, so the reading meets the end of the file and its status 10
  // is what the caller gets. The record is gone all the same, which the next call confirms with
  // 23.
  EXPECT_EQ(io(op::kDeletePanel, last), "10");
  HelpTextRecord after = helpRecord("PANEL9", 0, "", 0);
  EXPECT_EQ(io(op::kDeletePanel, after), "23") << "the positioning found no record at all";
}

TEST_F(HelpFileTest, TheFileOutlivesClosingAndIsDeletedWhole) {
  ASSERT_EQ(write("A", 1, "AT", 1, "kept"), "00");
  ASSERT_EQ(io(op::kClose, scratch), "00");
  HelpTextRecord r = helpRecord("A", 1, "AT", 1);
  // No open is needed after the close, because the read opens the file again by itself.
  ASSERT_EQ(io(op::kRead, r), "00");
  EXPECT_EQ(textOfRecord(r), "kept");
  EXPECT_EQ(io(op::kDeleteFile, scratch), "00");
  EXPECT_FALSE(ScratchDirectory::exists(path()));
  // The write creates a new file after the delete. The listing must show B alone, so nothing of
  // the old file's keys may linger in memory.
  ASSERT_EQ(write("B", 1, "AT", 1, "new"), "00");
  EXPECT_EQ(readAll(helpRecord("", 0, "", 0)), "00 B       01AT0001 10");
}

TEST_F(HelpFileTest, AFileThatIsNotOursIsLeftAloneWithAClearStatus) {
  const std::string foreign = "This is somebody's notes file, not a help-text file at all.\r\n";
  // Three ways of not being a help file: a longer text, a file of only 6 bytes, and 40 zero bytes.
  for (const std::string& contents : {foreign, std::string("QVEHLP"), std::string(40, '\0')}) {
    // The close makes the next operation open and examine the new contents instead of going on
    // with a file from the round before.
    io(op::kClose, scratch);
    dir.write(kFileName, contents);
    EXPECT_EQ(io(op::kOpen, scratch), "39");
    EXPECT_EQ(write("A", 1, "AT", 1, "x"), "39");
    EXPECT_EQ(io(op::kDeleteFile, scratch), "39");
    EXPECT_EQ(ScratchDirectory::read(path()), contents);
  }
  // kDeleteFile refuses this file with 39, so it is removed directly. Otherwise the fixture could
  // not clear it away either.
  DeleteFileA(path().c_str());
  useFolder(dir.file("no such folder"));
  EXPECT_EQ(io(op::kOpen, scratch), "35");
  // Goes back to the existing folder so that the destructor's delete works there.
  useFolder(dir.path());
}

TEST_F(HelpFileTest, AFileCutShortKeepsItsWholeRecords) {
  ASSERT_EQ(write("A", 1, "AT", 1, std::string(100, 'a')), "00");
  ASSERT_EQ(write("B", 1, "AT", 1, std::string(200, 'b')), "00");
  ASSERT_EQ(write("C", 1, "AT", 1, std::string(300, 'c')), "00");
  io(op::kClose, scratch);
  std::string bytes = ScratchDirectory::read(path());
  // The last entry holds 300 characters of text, so a cut of 100 bytes falls inside C and leaves A
  // and B whole.
  dir.write(kFileName, bytes.substr(0, bytes.size() - 100));
  EXPECT_EQ(io(op::kOpen, scratch), "00");
  EXPECT_EQ(readAll(helpRecord("", 0, "", 0)), "00 A       01AT0001 B       01AT0001 10");
  ASSERT_EQ(write("D", 1, "AT", 1, "d"), "00");
  // Closing forces the next listing to come from the bytes on disk. It shows that D was put where
  // a later open finds it and not behind the remains of C.
  io(op::kClose, scratch);
  EXPECT_EQ(readAll(helpRecord("", 0, "", 0)), "00 A       01AT0001 B       01AT0001 D       01AT0001 10");

  io(op::kClose, scratch);
  bytes = ScratchDirectory::read(path());
  // One changed bit is enough for status 30. Because whole records follow, the damage cannot pass
  // for a cut-off end, which would be dropped quietly as in the first half of the test.
  bytes[32 + 8 + 20] ^= 0x01;  // inside the first record, with whole records behind it
  dir.write(kFileName, bytes);
  EXPECT_EQ(io(op::kOpen, scratch), "30");
  EXPECT_EQ(write("E", 1, "AT", 1, "e"), "30");
  EXPECT_EQ(ScratchDirectory::read(path()), bytes) << "a damaged file is not written over";
}

TEST_F(HelpFileTest, SupersededEntriesAreDroppedByAFreshCopy) {
  ASSERT_EQ(write("KEEP", 1, "AT", 1, "keep me"), "00");
  // A rewrite needs an existing record, so a short first version is written before the loop.
  ASSERT_EQ(write("BUSY", 1, "AT", 1, "0"), "00");
  for (int version = 1; version <= 400; ++version) {
    HelpTextRecord r =
        helpRecord("BUSY", 1, "AT", 1, std::string(8000, static_cast<char>('a' + version % 26)));
    ASSERT_EQ(io(op::kRewrite, r), "00") << version;
  }
  // The limit is 3 * 1048576 = 3145728 bytes, while 400 texts of 8000 characters alone come to
  // 3200000. A file that kept every version could not stay below it.
  EXPECT_LT(ScratchDirectory::read(path()).size(), 3u << 20) << "400 rewrites of 8 KB would make 3.2 MB";
  EXPECT_FALSE(ScratchDirectory::exists(path() + "~new"));
  HelpTextRecord r = helpRecord("BUSY", 1, "AT", 1);
  ASSERT_EQ(io(op::kRead, r), "00");
  // 400 % 26 is 10, so the last version consists of the letter 'k'.
  EXPECT_EQ(textOfRecord(r), std::string(8000, static_cast<char>('a' + 400 % 26)));
  EXPECT_EQ(readAll(helpRecord("", 0, "", 0)), "00 BUSY    01AT0001 KEEP    01AT0001 10");
}

TEST_F(HelpFileTest, AnInterruptedReplacementIsFinishedOrUndoneOnOpening) {
  ASSERT_EQ(write("A", 1, "AT", 1, "whole"), "00");
  io(op::kClose, scratch);
  const std::string whole = ScratchDirectory::read(path());

  // Stopped after the old file went and before the copy took its name.
  MoveFileA(path().c_str(), (path() + "~new").c_str());
  // Only the copy exists now. The read has to find it, give it the proper name and then deliver
  // the record from it.
  HelpTextRecord r = helpRecord("A", 1, "AT", 1);
  ASSERT_EQ(io(op::kRead, r), "00");
  EXPECT_EQ(textOfRecord(r), "whole");
  EXPECT_FALSE(ScratchDirectory::exists(path() + "~new"));

  // Stopped while the copy was being written.
  io(op::kClose, scratch);
  // Here the old file is still present beside a copy of 20 bytes. The old file must win and the
  // fragment must disappear, and the comparison at the end shows that not one byte of the old file
  // changed.
  dir.write(std::string(kFileName) + "~new", whole.substr(0, 20));
  ASSERT_EQ(io(op::kRead, r), "00");
  EXPECT_FALSE(ScratchDirectory::exists(path() + "~new"));
  io(op::kClose, scratch);
  EXPECT_EQ(ScratchDirectory::read(path()), whole);
}

TEST_F(HelpFileTest, ADeletedMenuElementsHelpIsMarkedDeletedInEveryLanguage) {
  connectHelpTextFile();
  for (int language : {1, 2, 3}) ASSERT_EQ(write("ORDERS", language, "ET", 5, "Prints the order."), "00");
  auto model = newPanelModel();
  PanelModel& m = *model;
  initialiseEmptyPanel(m);
  setText(m.header.PHR_PANEL_NAME, "ORDERS");
  // A title in language 2 makes this a panel of two languages, and that decides how many help
  // records the deletion marks.
  StringKey second = stringKey(kClassTitle, 1, 2);
  ASSERT_EQ(QVE_STRING_PUT(m.header, m.strings, m.pool, second, "Bestellungen"), kDone);
  std::int16_t n = 0;
  ASSERT_EQ(QVE_MENU_ADD_EMPTY(m.header, m.strings, m.pool, m.menus, n), kDone);
  // Ties the new element to the ET records with number 5 written above.
  element(m.menus, n).HELP_NUMBER = 5;
  ASSERT_EQ(QVE_MENU_DEL(m.header, m.strings, m.pool, m.controls, m.definitions, m.menus, n), kDone);
  // Takes the connection down again, so that menu deletions in later tests do not reach the help
  // file.
  setHelpTextDeleter(nullptr);
  for (int language : {1, 2, 3}) {
    HelpTextRecord r = helpRecord("ORDERS", language, "ET", 5);
    ASSERT_EQ(io(op::kRead, r), "00");
    // The record of language 3 has the same panel, kind and number, but the panel has only two
    // languages, so it must stay unmarked.
    EXPECT_EQ(r.DELETED, language <= 2 ? 'D' : ' ') << "language " << language << " of a panel of two";
  }
}

// The writer of the kill test: step s writes (first round) or rewrites key s % 300 with the
// text of version s / 300 and then notes s + 1 as done, until it is killed.
constexpr int kKeys = 300;

// The text follows from key and version alone, so the parent can work out what the child wrote
// without being told. Key 1 in version 2 gives (37 + 2026) % 8000 = 2063 characters starting with
// 'D'. The length changes from version to version, so entries of different sizes replace each
// other.
std::string textFor(int key, int version) {
  const int length = (key * 37 + version * 1013) % 8000;
  std::string t(static_cast<std::size_t>(length), ' ');
  for (int i = 0; i < length; ++i) t[i] = static_cast<char>('A' + (key + version + i) % 26);
  return t;
}

// The version is also stored as eight digits in FIRST_LABEL. The parent reads it there first and
// then checks that the text belongs to the same version.
HelpTextRecord stepRecord(int key, int version) {
  HelpTextRecord r = helpRecord("KILLTEST", 1, "FT", key, textFor(key, version));
  setDigits(std::span<char>(r.FIRST_LABEL, 8), version);
  return r;
}

// Meant to be killed: exit code 1 means an operation failed, and 2 that the steps ran out. Step
// 650, for example, rewrites key 50 with version 2.
QV_CHILD_CASE(HelpFileWriter) {
  char folder[MAX_PATH] = {};
  GetEnvironmentVariableA("QV_HELP_KILL_FOLDER", folder, sizeof folder);
  HelpTextRecord r = helpRecord("", 0, "", 0);
  io(op::kSetFolder, r, std::string(folder) + "\\");
  io(op::kSetName, r, {}, kFileName);
  std::FILE* done = std::fopen((std::string(folder) + "\\done.txt").c_str(), "wb");
  for (int step = 0; step < 1000000; ++step) {
    HelpTextRecord w = stepRecord(step % kKeys, step / kKeys);
    if (io(step < kKeys ? op::kWrite : op::kRewrite, w) != "00") return 1;
    // The count is noted only after the operation returned 00, so each noted step is a finished
    // one. Writing eight digits over the old ones keeps the file at one size, and the flush hands
    // them to the system, where they outlast the killed process.
    std::fseek(done, 0, SEEK_SET);
    std::fprintf(done, "%08d", step + 1);
    std::fflush(done);
  }
  return 2;
}

// The writer's count of finished steps, read while the writer holds the file open.
int stepsDone(const std::string& file) {
  // Write sharing has to be allowed, because the writer holds the file open for writing and the
  // open would fail without it.
  HANDLE h = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return 0;
  char text[9] = {};
  DWORD n = 0;
  ReadFile(h, text, 8, &n, nullptr);
  CloseHandle(h);
  // A missing or still incomplete count reads as 0, so the waiting loop simply tries again.
  return n == 8 ? std::atoi(text) : 0;
}

TEST_F(HelpFileTest, AWriterKilledInTheMiddleOfItsWritesLosesNothingItFinished) {
  // 250 stops the writer during the first round, when keys are still being added. 1400 and 2900
  // stop it among rewrites, in versions 4 and 9 if it is caught at once.
  for (int target : {250, 1400, 2900}) {
    SCOPED_TRACE("killed after " + std::to_string(target) + " steps");
    io(op::kDeleteFile, scratch);
    // A count left from the round before would end the waiting loop before the new writer had done
    // anything.
    DeleteFileA(dir.file("done.txt").c_str());
    ChildProcess writer("HelpFileWriter", withEnvironment({{"QV_HELP_KILL_FOLDER", dir.path()}}));
    ASSERT_TRUE(writer.started());
    const DWORD until = GetTickCount() + 60000;
    while (stepsDone(dir.file("done.txt")) < target && GetTickCount() < until) Sleep(2);
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, writer.processId());
    ASSERT_NE(process, nullptr);
    // 77 is neither of the writer's own exit codes, so the check below can tell a kill from an
    // early end.
    TerminateProcess(process, 77);
    CloseHandle(process);
    const ChildResult result = writer.wait();
    ASSERT_EQ(result.exitCode, 77u) << "the writer stopped by itself";
    // The count is read again after the process has ended, since the writer went on between the
    // last look and the kill.
    const int done = stepsDone(dir.file("done.txt"));
    ASSERT_GE(done, target);

    ASSERT_EQ(io(op::kOpen, scratch), "00");
    for (int key = 0; key < kKeys; ++key) {
      HelpTextRecord r = helpRecord("KILLTEST", 1, "FT", key);
      const std::string status = io(op::kRead, r);
      // Steps count from 0, so with done steps finished the next one has the number done. It may
      // have reached the file without being noted, so both its old and its new state are accepted.
      const bool inFlight = key == done % kKeys;  // the step that may have been cut short
      if (key >= done) {
        EXPECT_TRUE(status == "23" || (inFlight && status == "00")) << "key " << key << " never written";
        continue;
      }
      ASSERT_EQ(status, "00") << "key " << key << " was written";
      const std::optional<std::int64_t> label = digitsValue(std::string_view(r.FIRST_LABEL, 8));
      ASSERT_TRUE(label.has_value()) << "key " << key << ": " << std::string(r.FIRST_LABEL, 30);
      const int version = static_cast<int>(*label);
      // Finds the last finished step of this key and from it the version. With 1400 steps done,
      // key 50 gives (1399 - 50) / 300 = 4, so step 1250 and version 4, while key 250 gives 3. Key
      // 200 is in flight and may show 3 or 4.
      const int finished = (key + kKeys * ((done - 1 - key) / kKeys)) / kKeys;
      EXPECT_TRUE(version == finished || (inFlight && version == done / kKeys))
          << "key " << key << ": version " << version << ", finished " << finished << ", steps done " << done;
      EXPECT_EQ(textOfRecord(r), textFor(key, version)) << "key " << key;
    }
    io(op::kClose, scratch);
  }
}

}  // namespace
}  // namespace qv::test
