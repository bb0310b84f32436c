// The keyed files through their entries on a real SERVER.DB: open modes and the statuses callers
// test, reads by key and in key order from each kind of start, relative positions of text and digit
// keys both ways, and the address entries that keep to their own type letter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display_number.h"
#include "tests/server/files/cio_fixture.h"

namespace qv::test {
namespace {

class KeyedFilesTest : public testing::Test {
 protected:
  KeyedFilesTest() : files("qv_cio_keyed_test") {}

  // Makes the users file with the given IDs and leaves it open for update.
  void users(const std::vector<std::string>& ids) {
    UserRecord u = user("");
    ASSERT_EQ(files.io("02", u), "00");
    for (const std::string& id : ids) {
      UserRecord w = user(id, "LAST-" + id);
      ASSERT_EQ(files.io("10", w), "00") << id;
    }
    ASSERT_EQ(files.io("03", u), "00");
  }

  // The IDs read by a start and then "07" or "08" until a status other than "00", and that status.
  std::string scan(std::string_view start, const std::string& key, std::string_view read) {
    UserRecord u = user("");
    std::memcpy(u.USR_ID, key.data(), std::min(key.size(), sizeof u.USR_ID));
    std::string status = files.io(start, u), out = status;
    for (int i = 0; i < 10 && status == "00"; ++i) {
      status = files.io(read, u);
      out += " " + (status == "00" ? std::string(trimmed(u.USR_ID)) : status);
    }
    return out;
  }

  CioFolder files;
};

TEST_F(KeyedFilesTest, OpenModesAndTheStatusesCallersTest) {
  UserRecord u = user("ALICE");
  EXPECT_EQ(files.io("01", u), "35") << "no database yet";
  EXPECT_FALSE(ScratchDirectory::exists(files.database())) << "opening for reading makes nothing";

  struct Case {
    const char* what;
    const char* operation;
    const char* status;  // "--": no status is reported
  };
  const Case cases[] = {
      {"closed: a read", "06", "47"},
      {"closed: a write", "10", "48"},
      {"closed: a delete", "12", "49"},
      {"closed: a start", "16", "47"},
      {"closed: close", "04", "--"},
      {"create", "02", "00"},
      {"output: a write", "10", "00"},
      {"output: a read", "06", "47"},
      {"output: a rewrite", "11", "49"},
      {"output: release", "05", "--"},
      {"an unknown code", "13", "--"},
      {"another unknown code", "99", "--"},
      {"input", "01", "00"},
      {"input again: closes first", "01", "00"},
      {"input: a read", "06", "00"},
      {"input: a write", "10", "48"},
      {"input: a rewrite", "11", "49"},
      {"input: a delete", "12", "49"},
      {"update", "03", "00"},
      {"update: a duplicate", "10", "22"},
      {"update: a rewrite", "11", "00"},
      {"update: a delete", "12", "00"},
      {"update: read the deleted", "06", "23"},
      {"update: rewrite the deleted", "11", "23"},
      {"update: delete the deleted", "12", "23"},
      {"close", "04", "--"},
      {"closed again: a read", "06", "47"},
  };
  for (const Case& c : cases) {
    u = user("ALICE");
    setText(files.block.CIO_FILE_STATUS, "xx");
    const std::string expected = std::string(c.status) == "--" ? "xx" : c.status;
    EXPECT_EQ(files.io(c.operation, u), expected) << c.what << " (" << c.operation << ")";
  }
  ApplicationArea a = application("0001");
  EXPECT_EQ(files.io("01", a), "35") << "a missing table is a missing file";
}

TEST_F(KeyedFilesTest, ReadsByKeyAndFromEachStart) {
  users({"CAROL", "ALICE", "BOB"});
  UserRecord u = user("BOB", "CHANGED");
  ASSERT_EQ(files.io("11", u), "00");
  u = user("BOB", "");
  ASSERT_EQ(files.io("06", u), "00");
  EXPECT_EQ(trimmed(u.USR_LAST_NAME), "CHANGED");
  UserRecord missing = user("ZED", "KEPT");
  EXPECT_EQ(files.io("06", missing), "23");
  EXPECT_EQ(trimmed(missing.USR_ID), "ZED");
  EXPECT_EQ(trimmed(missing.USR_LAST_NAME), "KEPT") << "a failed read leaves the area as it was";

  const std::string low(20, '\0'), high(20, '\xFF');
  struct Case {
    const char* what;
    const char* start;
    std::string key;
    const char* read;
    const char* expected;
  };
  const Case cases[] = {
      {"16 at X'00', ascending", "16", low, "07", "00 ALICE BOB CAROL 10"},
      {"16 at X'FF', descending", "16", high, "08", "00 CAROL BOB ALICE 10"},
      {"16 at X'FF', ascending", "16", high, "07", "00 10"},
      {"14 at a key, ascending", "14", "BOB", "07", "00 BOB CAROL 10"},
      {"14 at a key, descending", "14", "BOB", "08", "00 BOB ALICE 10"},
      {"14 at a missing key", "14", "BOBBY", "07", "23"},
      {"15 before a key", "15", "B", "07", "00 BOB CAROL 10"},
      {"15 after the last key", "15", "D", "07", "23"},
  };
  for (const Case& c : cases) EXPECT_EQ(scan(c.start, c.key, c.read), c.expected) << c.what;

  // After a read by key, the next and previous records follow from it.
  u = user("BOB");
  ASSERT_EQ(files.io("06", u), "00");
  ASSERT_EQ(files.io("07", u), "00");
  EXPECT_EQ(trimmed(u.USR_ID), "CAROL");
  u = user("BOB");
  ASSERT_EQ(files.io("06", u), "00");
  ASSERT_EQ(files.io("08", u), "00");
  EXPECT_EQ(trimmed(u.USR_ID), "ALICE");
}

// Reads in order meet the file as this run's own writes, rewrites and deletes left it, whichever
// way they turn, however many rows one statement read before.
TEST_F(KeyedFilesTest, ReadsInOrderMeetEachChangeMadeBetweenThem) {
  users({"ALICE", "BOB", "CAROL", "DAVE"});
  UserRecord u = user(std::string(20, '\0'));
  ASSERT_EQ(files.io("16", u), "00");
  ASSERT_EQ(files.io("07", u), "00");
  EXPECT_EQ(trimmed(u.USR_ID), "ALICE");
  UserRecord changed = user("BOB", "CHANGED");
  ASSERT_EQ(files.io("11", changed), "00");
  UserRecord gone = user("CAROL");
  ASSERT_EQ(files.io("12", gone), "00");
  UserRecord added = user("BRUCE", "NEW");
  ASSERT_EQ(files.io("10", added), "00");
  std::string met;
  for (const char* read : {"07", "07", "07", "08", "08", "07"}) {
    const std::string status = files.io(read, u);
    met += " " + (status == "00" ? std::string(trimmed(u.USR_ID)) + "/" + std::string(trimmed(u.USR_LAST_NAME))
                                 : status);
  }
  EXPECT_EQ(met, " BOB/CHANGED BRUCE/NEW DAVE/LAST-DAVE BRUCE/NEW BOB/CHANGED BRUCE/NEW");
}

// A block of reads at one call answers each read as the same reads one call each do: statuses,
// positions and records, both ways, across the rows one statement reads ahead, and to an end.
TEST_F(KeyedFilesTest, ABlockOfReadsAtOneCallAnswersAsTheReadsOneByOne) {
  std::vector<std::string> ids;
  for (int i = 0; i < 300; ++i) ids.push_back("USER" + zeroPadded(i * 2, 4));
  users(ids);
  struct Case {
    const char* start;
    std::string key;
    const char* read;
    int most;
  };
  const Case cases[] = {
      {"16", std::string(20, '\0'), "07", 290},  // beyond 64 and 128 rows read ahead
      {"14", "USER0200", "07", 120},
      {"14", "USER0200", "08", 150},             // down to the first record, then "10"
      {"16", std::string(20, '\xFF'), "08", 5},  // from the last
      {"15", "USER0591", "07", 10},              // the last record, then "10"
      {"16", "USER0201", "07", 3},               // from a key between two records
  };
  for (const Case& c : cases) {
    UserRecord one = user(""), block = user("");
    std::memcpy(one.USR_ID, c.key.data(), std::min(c.key.size(), sizeof one.USR_ID));
    block = one;
    ASSERT_EQ(files.io(c.start, one), "00") << c.key;
    const std::string expected = files.readsOneByOne(c.read, one, c.most);
    ASSERT_EQ(files.io(c.start, block), "00") << c.key;
    EXPECT_EQ(files.readsAtOneCall(c.read, block, c.most), expected) << c.start << " " << c.key << " " << c.read;
    EXPECT_EQ(bytesOf(block), bytesOf(one)) << "the last read's area";
  }

  // The address entries' type letter ends a block as it ends single reads.
  SubnetRecord s = address('N', "");
  ASSERT_EQ(files.sub("02", s), "00");
  for (const char* text : {"10.0.0.1", "10.0.0.2", "10.0.0.3"}) {
    SubnetRecord w = address('N', text);
    ASSERT_EQ(files.sub("10", w), "00");
  }
  SubnetRecord reserved = address('S', "10.0.0.1");
  ASSERT_EQ(files.ser("10", reserved), "00");
  ASSERT_EQ(files.sub("03", s), "00");
  for (const char* read : {"07", "08"}) {
    SubnetRecord one = address('N', "10.0.0.2"), block = one;
    ASSERT_EQ(files.sub("14", one), "00");
    const std::string expected = files.readsOneByOne(read, one, 10);
    ASSERT_EQ(files.sub("14", block), "00");
    EXPECT_EQ(files.readsAtOneCall(read, block, 10), expected) << read;
  }
}

// Rows a statement read ahead give way at once to a commit of another connection: a record
// changed or deleted there is read, started at and passed as it now stands.
TEST_F(KeyedFilesTest, RowsReadAheadGiveWayToACommitOfAnotherConnection) {
  users({"ALICE", "BOB", "CAROL", "DAVE", "ERIN"});
  RawDatabase raw(files.database());
  raw.exec("PRAGMA synchronous=OFF");
  const auto key = [](std::string id) { return id.append(20 - id.size(), ' '); };
  UserRecord u = user(std::string(20, '\0'));
  ASSERT_EQ(files.io("16", u), "00");
  ASSERT_EQ(files.io("07", u), "00");
  ASSERT_EQ(trimmed(u.USR_ID), "ALICE");
  raw.put("SUSERS", key("BOB"), bytesOf(user("BOB", "CHANGED")));
  ASSERT_EQ(files.io("07", u), "00");
  EXPECT_EQ(trimmed(u.USR_LAST_NAME), "CHANGED");

  ASSERT_TRUE(raw.exec("DELETE FROM SUSERS WHERE record_key = CAST('" + key("DAVE") + "' AS BLOB)"));
  u = user("DAVE");
  EXPECT_EQ(files.io("14", u), "23") << "a start at the deleted record";
  u = user("CAROL");
  ASSERT_EQ(files.io("14", u), "00");
  const std::string block = files.readsAtOneCall("07", u, 4);
  EXPECT_NE(block.find(":CAROL"), std::string::npos) << block;
  EXPECT_EQ(block.find(":DAVE"), std::string::npos) << block;
  EXPECT_NE(block.find(":ERIN"), std::string::npos) << block;
  u = user("CAROL");
  ASSERT_EQ(files.io("14", u), "00");
  std::string met;
  while (files.io("07", u) == "00") met += " " + std::string(trimmed(u.USR_ID));
  EXPECT_EQ(met, " CAROL ERIN");
}

TEST_F(KeyedFilesTest, RelativePositionsOfTextKeys) {
  // Keys whose numbers are far apart: (K - first) x 100000000 needs more than 64 bits.
  users({"AAAAAAAA", "BAAAAAAA", "CAAAAAAA", "CAAAAAAAZ"});
  struct Case {
    const char* id;
    const char* position;
  };
  const Case cases[] = {
      {"AAAAAAAA", "000000000"},
      {"BAAAAAAA", "050000000"},
      {"CAAAAAAA", "100000000"},
      {"CAAAAAAAZ", "100000000"},  // the same first eight bytes as the last key
  };
  for (const Case& c : cases) {
    UserRecord u = user(c.id);
    ASSERT_EQ(files.io("06", u), "00") << c.id;
    EXPECT_EQ(positionOf(files.block), c.position) << c.id;
  }

  // "17" from a position to the key there: the first, the middle, the last and between.
  struct Start {
    const char* position;
    const char* status;
    const char* next;      // the ID "07" reads after the start
    const char* previous;  // and "08" after the same start
  };
  const Start starts[] = {
      {"000000000", "00", "AAAAAAAA", "AAAAAAAA"},
      {"050000000", "00", "BAAAAAAA", "BAAAAAAA"},
      {"025000000", "00", "BAAAAAAA", "AAAAAAAA"},
      {"100000000", "00", "CAAAAAAA", "CAAAAAAA"},
  };
  for (const Start& s : starts) {
    for (const char* read : {"07", "08"}) {
      UserRecord u = user("");
      setText(files.block.CIO_POSITION, s.position);
      ASSERT_EQ(files.io("17", u), s.status) << s.position;
      const std::string status = files.io(read, u);
      const std::string got = status == "00" ? std::string(trimmed(u.USR_ID)) : status;
      EXPECT_EQ(got, std::string(read) == "07" ? s.next : s.previous) << s.position << " then " << read;
    }
  }
  for (const char* bad : {"100000001", "ABCDEFGHI", "99999999 "}) {
    UserRecord u = user("");
    setText(files.block.CIO_POSITION, bad);
    EXPECT_EQ(files.io("17", u), "24") << bad;
  }
}

TEST_F(KeyedFilesTest, PositionsOfAnEmptyFileAndOfOneRecord) {
  users({});
  UserRecord u = user("");
  setText(files.block.CIO_POSITION, "123456789");
  EXPECT_EQ(files.io("07", u), "10");
  EXPECT_EQ(positionOf(files.block), "000000000") << "an empty file has a range of 0";
  u = user("ONLY");
  ASSERT_EQ(files.io("10", u), "00");
  ASSERT_EQ(files.io("06", u), "00");
  EXPECT_EQ(positionOf(files.block), "000000000") << "a single record is at position 0, not 100000000";
}

TEST_F(KeyedFilesTest, ApplicationsByItemNumber) {
  ApplicationArea a = application("");
  ASSERT_EQ(files.io("02", a), "00");
  for (const char* item : {"0001", "0003", "0005"}) {
    ApplicationArea w = application(item, std::string("APP ") + item);
    ASSERT_EQ(files.io("10", w), "00");
  }
  ASSERT_EQ(files.io("03", a), "00");
  struct Case {
    const char* item;
    const char* position;
  };
  for (const Case& c : {Case{"0001", "000000000"}, Case{"0003", "050000000"}, Case{"0005", "100000000"}}) {
    a = application(c.item, "");
    ASSERT_EQ(files.io("06", a), "00");
    EXPECT_EQ(positionOf(files.block), c.position) << c.item;
    EXPECT_EQ(trimmed(a.APP_RECORD.APP_NAME), std::string("APP ") + c.item);
    EXPECT_EQ(a.APP_AREA_FILLER, ' ') << "every read sets the filler byte";
  }
  a = application("0009");
  EXPECT_EQ(files.io("06", a), "23");
  EXPECT_EQ(a.APP_AREA_FILLER, ' ') << "a failed read as well";
  // The highest item number, as the tool finds it: "16" at X'FF', then "08".
  a = application("\xFF\xFF\xFF\xFF");
  ASSERT_EQ(files.io("16", a), "00");
  ASSERT_EQ(files.io("08", a), "00");
  EXPECT_EQ(std::string(a.APP_RECORD.APP_ITEM, 4), "0005");
  // "17" lands on the item at the middle's number.
  setText(files.block.CIO_POSITION, "050000000");
  ASSERT_EQ(files.io("17", a), "00");
  ASSERT_EQ(files.io("07", a), "00");
  EXPECT_EQ(std::string(a.APP_RECORD.APP_ITEM, 4), "0003");
}

TEST_F(KeyedFilesTest, AddressEntriesKeepToTheirTypeLetter) {
  SubnetRecord s = address('N', "");
  ASSERT_EQ(files.sub("02", s), "00");
  for (const char* text : {"10.0.0.1", "10.0.0.2", "192.168.*"}) {
    SubnetRecord w = address('X', text);  // SUB-IO writes type 'N' whatever the area holds
    ASSERT_EQ(files.sub("10", w), "00") << text;
    EXPECT_EQ(w.SUB_TYPE, 'N');
  }
  for (const char* text : {"10.0.0.1", "7.7.7.7"}) {
    SubnetRecord w = address('S', text, "RESERVED");
    ASSERT_EQ(files.ser("10", w), "00") << text;
  }
  ASSERT_EQ(files.sub("03", s), "00");

  // A scan from the first address ends at the reserved records with "10" and 100000000.
  s = address('S', std::string(15, '\0'));
  ASSERT_EQ(files.sub("16", s), "00");
  std::string seen;
  std::string status;
  while ((status = files.sub("07", s)) == "00") seen += std::string(trimmed(s.SUB_ADDRESS)) + " ";
  EXPECT_EQ(seen, "10.0.0.1 10.0.0.2 192.168.* ");
  EXPECT_EQ(status, "10");
  EXPECT_EQ(positionOf(files.block), "100000000");
  s = address('N', "10.0.0.1");
  ASSERT_EQ(files.sub("06", s), "00");
  EXPECT_EQ(positionOf(files.block), "000000000") << "positions are measured between the address records";
  EXPECT_EQ(files.sub("08", s), "10");
  EXPECT_EQ(positionOf(files.block), "000000000");
  s = address('N', "192.168.*");
  ASSERT_EQ(files.sub("06", s), "00");
  EXPECT_EQ(positionOf(files.block), "100000000");

  // "06" with an 'S' key still reads the 'N' record; "12" with an 'S' key deletes the reserved one.
  s = address('S', "10.0.0.1");
  ASSERT_EQ(files.sub("06", s), "00");
  EXPECT_EQ(s.SUB_TYPE, 'N');
  EXPECT_TRUE(isBlank(std::string_view(s.SUB_USER_ID, 20)));
  s = address('S', "10.0.0.1");
  ASSERT_EQ(files.sub("12", s), "00");
  s = address('S', "10.0.0.1");
  EXPECT_EQ(files.ser("06", s), "23") << "the reserved record is gone";
  s = address('N', "10.0.0.1");
  EXPECT_EQ(files.sub("06", s), "00") << "the address record stays";
  s = address('S', "7.7.7.7");
  ASSERT_EQ(files.ser("06", s), "00");
  EXPECT_EQ(trimmed(s.SUB_USER_ID), "RESERVED");

  // SER-IO shares the file and its open flag.
  files.ser("04", s);
  s = address('N', "10.0.0.1");
  EXPECT_EQ(files.sub("06", s), "47") << "closed through SER-IO";
}

}  // namespace
}  // namespace qv::test
