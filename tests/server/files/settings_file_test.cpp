// The settings file through CFG-IO: the record number rule, reads that leave the area alone when
// they fail, a new record's defaults, and the conversion of 300-byte records, whole or not at all.
#include <gtest/gtest.h>

#include <string>

#include "tests/server/files/cio_fixture.h"

namespace qv::test {
namespace {

// With one known character in every byte, a later comparison shows whether anything was written to
// an area.
Settings filled(char c) {
  Settings s;
  std::memset(&s, c, sizeof s);
  return s;
}

class SettingsFileTest : public testing::Test {
 protected:
  SettingsFileTest() : files("qv_cio_settings_test") {}
  // An older file: records 1 and 2 of 300 bytes, as the raw table holds them.
  void olderFile(const std::string& one, const std::string& two) {
    RawDatabase raw(files.database());
    // The file program has not yet opened this database, so the tables have to be made here before
    // a row can be put in.
    raw.exec(kTablesSql);
    raw.put("SCONFIG", "1", one, true);
    raw.put("SCONFIG", "2", two, true);
  }
  // Reads past the file program, in record order, so the tests see what is stored even when the
  // open was refused.
  std::vector<std::string> storedRecords() {
    RawDatabase raw(files.database());
    return raw.column("SELECT record FROM SCONFIG ORDER BY record_number");
  }

  CioFolder files;
};

TEST_F(SettingsFileTest, RecordsByNumber) {
  Settings s = filled(' ');
  s.r1 = newSettingsRecord();
  // Only records 1 to 3 exist. For other numbers not even the open is tried, and the preset status
  // stays.
  for (int bad : {0, 4, 99}) {
    setText(files.block.CIO_FILE_STATUS, "xx");
    EXPECT_EQ(files.cfg("02", bad, s), "xx") << "record number " << bad << ": nothing is done";
  }
  ASSERT_EQ(files.cfg("02", 1, s), "00");
  ASSERT_EQ(files.cfg("10", 1, s), "00");
  ASSERT_EQ(files.cfg("03", 1, s), "00");
  // A second write of record 1 is a duplicate, 22, and does not replace it; a rewrite of record 3,
  // not yet written, is 23.
  EXPECT_EQ(files.cfg("10", 1, s), "22");
  EXPECT_EQ(files.cfg("11", 3, s), "23");

  Settings read = filled('x');
  EXPECT_EQ(files.cfg("06", 2, read), "23");
  EXPECT_EQ(bytesOf(read), bytesOf(filled('x'))) << "a failed read leaves every area as it was";
  ASSERT_EQ(files.cfg("06", 1, read), "00");
  EXPECT_EQ(bytesOf(read.r1), bytesOf(newSettingsRecord()));
  // The three areas lie side by side in Settings, so reading record 1 must not spill over into
  // area 2.
  EXPECT_EQ(bytesOf(read.r2), bytesOf(filled('x').r2)) << "only the record's own area is written";

  setText(s.r3.FARM_LAN[0].FARM_LAN_IP, "10.1.1.1");
  ASSERT_EQ(files.cfg("10", 3, s), "00");
  setText(s.r3.FARM_LAN[0].FARM_LAN_IP, "10.1.1.2");
  ASSERT_EQ(files.cfg("11", 3, s), "00");
  // "09" reads the record as "06" does, and the rewritten address shows that "11" replaced what
  // "10" had stored.
  ASSERT_EQ(files.cfg("09", 3, read), "00");
  EXPECT_EQ(trimmed(read.r3.FARM_LAN[0].FARM_LAN_IP), "10.1.1.2");
  files.cfg("05", 0, read);  // a release needs no record number
  for (const char* other : {"07", "12", "14", "17"}) {
    setText(files.block.CIO_FILE_STATUS, "xx");
    EXPECT_EQ(files.cfg(other, 1, read), "xx") << other << " is not an operation of the settings file";
  }
  files.cfg("04", 1, read);
  // After the close a read gives 47. That differs from the 23 above, where the file was open and
  // the record missing.
  EXPECT_EQ(files.cfg("06", 1, read), "47");
}

// The fields are checked by byte offset, because the record's layout is what lies in the file. A
// field that moved would fail here even if its name and value were unchanged.
TEST_F(SettingsFileTest, ANewRecordsDefaults) {
  const ServerConfigRecord r = newSettingsRecord();
  const std::string b = bytesOf(r);
  EXPECT_EQ(b.substr(0, 5), "00233");
  EXPECT_EQ(b.substr(5, 50), "UNKNOWN" + std::string(43, ' '));
  EXPECT_EQ(b.substr(55, 50), "UNKNOWN" + std::string(43, ' '));
  EXPECT_EQ(b.substr(105, 120), "UNKNOWN" + std::string(113, ' '));
  EXPECT_EQ(b.substr(240, 4), "1875");
  EXPECT_EQ(b[265], '3') << "run normally";
  for (int at : {276, 277, 278, 279, 281, 287, 288}) EXPECT_EQ(b[at], '0') << "+" << at;
  // Everything else is X'00': the listen address, the password (never set), the other flags.
  for (int at = 0; at < 387; ++at) {
    // These ranges repeat the offsets checked above and must change along with them. They cover
    // 225 + 4 + 1 + 7 = 237 bytes, which leaves 150 of the 387 that must be X'00'.
    const bool given = at < 225 || (at >= 240 && at < 244) || at == 265 || (at >= 276 && at <= 279) ||
                       at == 281 || at == 287 || at == 288;
    if (!given) {
      EXPECT_EQ(b[at], '\0') << "+" << at;
    }
  }
}

TEST_F(SettingsFileTest, OlderRecordsAreConvertedInOneTransaction) {
  std::string one(300, '1'), two(300, '2');
  // Nine characters replace nine at offset 5, where the title begins, so the record stays 300
  // bytes long and still counts as an old one.
  one.replace(5, 9, "OLD TITLE");
  olderFile(one, two);
  Settings s = filled('x');
  ASSERT_EQ(files.cfg("03", 1, s), "00");
  // Record 1 keeps its first 292 bytes and loses the last 8, and 95 bytes of X'00' bring it to
  // 387. Record 2 keeps all 300 and gains 87.
  const std::string r1 = one.substr(0, 292) + std::string(95, '\0');
  const std::string r2 = two + std::string(87, '\0');
  EXPECT_EQ(bytesOf(s.r1), r1) << "the caller's area 1 holds the converted record";
  EXPECT_EQ(bytesOf(s.r2), r2);
  // There was no record 3 to convert, so area 3 still holds its fill.
  EXPECT_EQ(bytesOf(s.r3), bytesOf(filled('x').r3));
  EXPECT_EQ(storedRecords(), (std::vector<std::string>{r1, r2}))
      << "records 1 and 2 of 387 bytes, no record 3";
  Settings read = filled(' ');
  EXPECT_EQ(files.cfg("06", 3, read), "23");
  ASSERT_EQ(files.cfg("06", 1, read), "00");
  EXPECT_EQ(std::string(read.r1.CFG_TITLE, 9), "OLD TITLE");
}

TEST_F(SettingsFileTest, AFailedConversionKeepsTheOldRecords) {
  const std::string one(300, 'a'), two(300, 'b');
  olderFile(one, two);
  {
    // The second record's insert fails after the first has been deleted and written anew.
    RawDatabase raw(files.database());
    // The trigger makes the insert of record 2 fail. By then record 1 is already converted, so the
    // old pair can only come back if both changes belong to one transaction.
    raw.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON SCONFIG WHEN NEW.record_number = 2"
        " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  }
  Settings s = filled('x');
  EXPECT_EQ(files.cfg("03", 1, s), "39");
  EXPECT_EQ(bytesOf(s), bytesOf(filled('x'))) << "the areas stay as they were";
  EXPECT_EQ(storedRecords(), (std::vector<std::string>{one, two})) << "the old values are kept";
  EXPECT_EQ(files.cfg("06", 1, s), "47") << "the file stays closed";

  {
    RawDatabase raw(files.database());
    raw.exec("DROP TRIGGER refuse");
  }
  // Opening with "01" converts as "03" does, and the failed attempt left nothing behind that
  // stands in its way.
  ASSERT_EQ(files.cfg("01", 1, s), "00") << "the next open converts";
  EXPECT_EQ(storedRecords().size(), 2u);
}

// Record 1 already has the new length and record 2 has neither length. The open is refused with
// 39, and both are left byte for byte as they were.
TEST_F(SettingsFileTest, RecordsOfAnotherLengthAreNotConverted) {
  {
    RawDatabase raw(files.database());
    raw.exec(kTablesSql);
    raw.put("SCONFIG", "1", std::string(387, 'g'), true);
    raw.put("SCONFIG", "2", std::string(200, 'h'), true);
  }
  Settings s = filled('x');
  EXPECT_EQ(files.cfg("01", 1, s), "39");
  EXPECT_EQ(storedRecords(), (std::vector<std::string>{std::string(387, 'g'), std::string(200, 'h')}));
}

}  // namespace
}  // namespace qv::test
