// Server files that are missing, damaged or badly named: each gets a status and a trace line, and
// nothing is made, cut or overwritten. The file program traces from the start of this test program
// (state 9: the event log opens without its boxes).
#include <gtest/gtest.h>

#include <string>

#include "tests/server/files/cio_fixture.h"
#include "tests/support/event_log_reader.h"

namespace qv::test {
namespace {

const bool traced = SetEnvironmentVariableA("QVCIO", "9F") != FALSE;

// The status of the file program's failure lines since the cursor, with their entry and operation.
std::vector<std::string> failures(const EventLogCursor& cursor) {
  std::vector<std::string> out;
  for (const test::LogLine& l : withLabel(cursor.newLines(), "QVCIO operation failed"))
    out.push_back(std::string(trimmed(l.value(1))) + " " + std::string(trimmed(l.value(2))));
  return out;
}

TEST(BadInputTest, NoDatabase) {
  ASSERT_TRUE(traced);
  CioFolder files("qv_cio_no_database");
  EventLogCursor cursor;
  UserRecord u = user("ALICE");
  EXPECT_EQ(files.io("01", u), "35");
  EXPECT_EQ(files.io("03", u), "35");
  EXPECT_FALSE(ScratchDirectory::exists(files.database()));
  EXPECT_EQ(failures(cursor), (std::vector<std::string>{"USR-IO 01 35", "USR-IO 03 35"}));
}

TEST(BadInputTest, AStoredRecordOfTheWrongLength) {
  CioFolder files("qv_cio_wrong_length");
  const std::string shortRecord = bytesOf(user("BADLEN")).substr(0, 1000);
  {
    RawDatabase raw(files.database());
    raw.exec(kTablesSql);
    for (const char* id : {"ALICE", "CAROL"})
      raw.put("SUSERS", bytesOf(user(id)).substr(0, 20), bytesOf(user(id)));
    raw.put("SUSERS", shortRecord.substr(0, 20), shortRecord);
  }
  EventLogCursor cursor;
  UserRecord u = user("BADLEN", "KEPT");
  ASSERT_EQ(files.io("03", u), "00");
  EXPECT_EQ(files.io("06", u), "39");
  EXPECT_EQ(trimmed(u.USR_LAST_NAME), "KEPT") << "the area is not overwritten";
  EXPECT_EQ(files.io("09", u), "39");
  // A scan reports the record and goes on beyond it.
  u = user(std::string(20, '\0'));
  ASSERT_EQ(files.io("16", u), "00");
  std::string seen;
  for (int i = 0; i < 5; ++i) {
    const std::string status = files.io("07", u);
    seen += status == "00" ? std::string(trimmed(u.USR_ID)) + " " : status + " ";
    if (status == "10") break;
  }
  EXPECT_EQ(seen, "ALICE 39 CAROL 10 ");
  files.io("04", u);
  RawDatabase raw(files.database());
  EXPECT_EQ(raw.column("SELECT record FROM SUSERS WHERE length(record) = 1000"),
            std::vector<std::string>{shortRecord});
  EXPECT_EQ(failures(cursor), (std::vector<std::string>{"USR-IO 06 39", "USR-IO 09 39", "USR-IO 07 39"}));
  const auto lines = withLabel(cursor.newLines(), "QVCIO operation failed");
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].values.find("stored record of 1000 bytes"), std::string::npos) << lines[0].raw;
}

TEST(BadInputTest, AFolderNameThatCannotBeUsed) {
  CioFolder files("qv_cio_long_folder");
  // A real folder whose name is longer than 160 characters: cut, it would name another folder.
  std::string folder = files.dir.path() + "\\";
  folder += std::string(161 - folder.size() - 1, 'F') + "\\";
  ASSERT_EQ(folder.size(), 161u);
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  EventLogCursor cursor;
  setText(files.block.CIO_DIRECTORY, folder);
  UserRecord u = user("ALICE");
  EXPECT_EQ(files.io("02", u), "31");
  files::LogLine l;
  std::memset(&l, ' ', sizeof l);
  EXPECT_EQ(files.io("02", l), "31");
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((folder + "*.*").c_str(), &found);
  int entries = 0;
  if (h != INVALID_HANDLE_VALUE) {
    do {
      if (std::string(found.cFileName) != "." && std::string(found.cFileName) != "..") ++entries;
    } while (FindNextFileA(h, &found));
    FindClose(h);
  }
  EXPECT_EQ(entries, 0) << "nothing is made in the folder";
  setText(files.block.CIO_DIRECTORY, files.dir.path() + "\\A\x01\\");
  EXPECT_EQ(files.io("02", u), "31") << "a control byte inside the name";
  EXPECT_EQ(failures(cursor), (std::vector<std::string>{"USR-IO 02 31", "LOG-IO 02 31", "USR-IO 02 31"}));
}

TEST(BadInputTest, AFileThatIsNotADatabase) {
  CioFolder files("qv_cio_not_a_database");
  const std::string garbage(8192, 'G');
  files.dir.write("SERVER.DB", garbage);
  EventLogCursor cursor;
  UserRecord u = user("ALICE");
  EXPECT_EQ(files.io("01", u), "30");
  EXPECT_EQ(files.io("02", u), "30") << "not even emptied";
  Settings s;
  std::memset(&s, ' ', sizeof s);
  EXPECT_EQ(files.cfg("03", 1, s), "30");
  EXPECT_EQ(ScratchDirectory::read(files.database()), garbage);
  EXPECT_EQ(failures(cursor), (std::vector<std::string>{"USR-IO 01 30", "USR-IO 02 30", "CFG-IO 03 30"}));
}

}  // namespace
}  // namespace qv::test
