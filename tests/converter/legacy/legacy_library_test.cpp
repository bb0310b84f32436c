// The legacy panel library's reader over libraries the tests' writer composes: records of any order
// read in key order, from a key on and by key, and every way a file can lie about being a library
// refused as a whole with the record and the fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "converter/legacy/legacy_library.h"
#include "tests/support/legacy_application.h"
#include "tests/support/scratch_directory.h"

namespace qv::test {
namespace {

using legacy::LegacyLibrary;
using legacy::LibraryOpen;

// The key is the record's first 13 bytes with its padding, so expected keys must carry their
// blanks: a bare "CUSTLOOK" would not equal the header's key.
std::string keyOf(const LegacyLibrary::Record& r) {
  return std::string(r.data(), legacy::kKeyLength);
}

class LegacyLibraryTest : public testing::Test {
 protected:
  LegacyLibraryTest() : dir("qv-legacy-library") {}
  // Every call writes the same PANELS.SOR and opens it with the same reader, so one test can try
  // several libraries in turn. A failed write is reported but does not stop the open.
  LibraryOpen open(const LegacyLibraryWriter& w) {
    EXPECT_TRUE(w.write(dir.file("PANELS.SOR")));
    return library.open(dir.file("PANELS.SOR"));
  }
  ScratchDirectory dir;
  // Declared after the directory, so it is destroyed before it.
  LegacyLibrary library;
};

TEST_F(LegacyLibraryTest, ReadsRecordsOfAnyOrderInKeyOrderFromAKeyAndByKey) {
  const LegacyLibraryWriter w = orderEntryLibrary();
  ASSERT_EQ(open(w), LibraryOpen::Opened) << library.fault().text;
  EXPECT_EQ(library.size(), w.records().size());
  LegacyLibrary::Record r;
  std::vector<std::string> keys;
  // An empty key places the reader before the first record. Blank sorts before '$', and "$C"
  // before "$T", which gives the order expected below.
  ASSERT_TRUE(library.start(""));
  while (library.readNext(r)) keys.push_back(keyOf(r));
  // The end-of-file status shows that the loop ran out of records and did not stop on another
  // failure.
  EXPECT_EQ(library.status(), "10");
  ASSERT_EQ(keys.size(), w.records().size());
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << "the file holds them backwards";
  EXPECT_EQ(keys.front(), "CUSTLOOK     ") << "a panel's header first";
  EXPECT_EQ(keys[1], "CUSTLOOK$C001") << "then its screen rows, colours before texts";
  EXPECT_EQ(keys[2], "CUSTLOOK$T001");

  // Nine of the key's 13 characters are enough: the start goes to the first key not below them.
  // The 0420 found is row 04, column 20.
  ASSERT_TRUE(library.start("CUSTMAIN&"));
  ASSERT_TRUE(library.readNext(r));
  EXPECT_EQ(keyOf(r), "CUSTMAIN&0420") << "its first field";

  // The short name matches the blank-padded key, so it finds the panel's header.
  ASSERT_TRUE(library.read("ORDCONF", r));
  EXPECT_EQ(keyOf(r), "ORDCONF      ");
  ASSERT_TRUE(library.readNext(r)) << "the next read goes on from a read by key";
  EXPECT_EQ(keyOf(r), "ORDCONF $C001");

  // NOPANEL sorts before ORDCONF. Had the failed read moved the place, the next read would not
  // return $C002, the record after the last one read.
  EXPECT_FALSE(library.read("NOPANEL", r));
  EXPECT_EQ(library.status(), "23");
  ASSERT_TRUE(library.readNext(r)) << "a failed read by key keeps the place";
  EXPECT_EQ(keyOf(r), "ORDCONF $C002");
  EXPECT_FALSE(library.start("ZZZ"));
  EXPECT_EQ(library.status(), "23");
}

TEST_F(LegacyLibraryTest, AFileNotThereIsMissingWithItsStatus) {
  EXPECT_EQ(library.open(dir.file("NONE.SOR")), LibraryOpen::Missing);
  EXPECT_EQ(library.status(), "35");
  EXPECT_FALSE(library.isOpen());
}

// A field record of CUSTMAIN as the writer makes it, then changed at one place.
std::string changed(std::size_t at, std::string_view bytes) {
  // Byte 8 holds the record's kind, 9 the row and 11 the column. The replacement is as long as
  // what it overwrites, so the record keeps its length and only the chosen place differs.
  LegacyLibraryWriter w;
  w.field("CUSTMAIN", {.row = 4, .column = 20, .length = 6, .type = '9', .dataName = "CUST-NUMBER"});
  std::string record = w.records()[0];
  record.replace(at, bytes.size(), bytes);
  return record;
}

TEST_F(LegacyLibraryTest, ALibraryThatLiesIsRefusedWholeWithTheRecordAndTheFault) {
  struct Case {
    const char* name;
    std::vector<std::string> records;  // after the whole order-entry library
    std::size_t record;                // the refused record's number in the file, 0 the file
    const char* fault;
  };
  LegacyLibraryWriter dummy;
  dummy.valueList("CUSTMAIN", 12, 0, ',', '-', "A,B");
  const std::string badValueList = dummy.records()[0];
  // The field is 6 long: from column 76 it would end at 76 + 6 - 1 = 81, one past the edge. The
  // repeated key changes byte 13, just behind the key, so CUSTMAIN&0420 occurs twice in records
  // that differ.
  const Case cases[] = {
      {"a size no multiple of 200", {std::string(150, ' ')}, 0, "no multiple of the 200 bytes"},
      {"a row of letters", {changed(9, "AB")}, 1, "its row \"AB\" is not two digits"},
      {"a column of blanks", {changed(11, "  ")}, 1, "its column \"  \" is not two digits"},
      {"a row below the screen", {changed(9, "51")}, 1, "its row 51 lies outside the 50 rows"},
      {"a column right of it", {changed(11, "81")}, 1, "its column 81 lies outside the 80 columns"},
      {"a field running off it", {changed(11, "76")}, 1, "its 6 characters from column 76 run past column 80"},
      {"a value list at column 0", {badValueList}, 1, "value list record of panel CUSTMAIN: its column 0"},
      {"a repeated key", {changed(13, "09")}, 0, "is already the key of record"},
  };
  for (const Case& c : cases) {
    LegacyLibraryWriter w = orderEntryLibrary();
    for (const std::string& r : c.records) w.raw(r);
    ASSERT_EQ(open(w), LibraryOpen::Refused) << c.name;
    EXPECT_NE(library.fault().text.find(c.fault), std::string::npos) << c.name << ": " << library.fault().text;
    // The writer puts the records made last first into the file.
    if (c.record != 0) {
      // Cases with record 0 are judged by their fault text alone.
      EXPECT_EQ(library.fault().record, c.record) << c.name;
    }
    EXPECT_FALSE(library.isOpen()) << c.name;
  }
}

TEST_F(LegacyLibraryTest, RecordsOfOtherKindsArePassedOverUnchecked) {
  LegacyLibraryWriter w = orderEntryLibrary();
  // The letters in the row would refuse a field record; under kind 'X' they must not matter.
  std::string other = changed(9, "XY");
  other[8] = 'X';
  w.raw(other);
  EXPECT_EQ(open(w), LibraryOpen::Opened) << library.fault().text;
}

TEST_F(LegacyLibraryTest, AFileLargerThanAnyLibraryIsRefusedUnread) {
  // One record's length over the limit. The fault must name the limit, so a refusal for the
  // content would not pass.
  std::string big(legacy::kLibraryLimit + legacy::kRecordLength, ' ');
  dir.write("BIG.SOR", big);
  EXPECT_EQ(library.open(dir.file("BIG.SOR")), LibraryOpen::Refused);
  EXPECT_NE(library.fault().text.find("64 MiB"), std::string::npos);
}

}  // namespace
}  // namespace qv::test
