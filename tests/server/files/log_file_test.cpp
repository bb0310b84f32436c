// The log file through LOG-IO: its name with and without the member's two digits, a missing file
// made by the open, lines appended as they are given, bytes that could break a line replaced.
#include <gtest/gtest.h>

#include <string>

#include "tests/server/files/cio_fixture.h"

namespace qv::test {
namespace {

// The memset blanks the whole record first, so bytes that neither setText call writes reach the
// log as spaces, not as whatever the stack held.
LogLine logLine(std::string_view time, std::string_view text) {
  LogLine l;
  std::memset(&l, ' ', sizeof l);
  setText(l.LOG_TIME, time);
  setText(l.LOG_TEXT, text);
  return l;
}

// Both prefix bytes must be digits for the file's name to carry them. Spaces, X'00' and the
// half-filled "7 " fall back to the plain SERVER.LOG.
TEST(LogFileTest, NamesWithAndWithoutTheMembersDigits) {
  CioFolder files("qv_cio_log_test");
  struct Case {
    const char* what;
    std::string prefix;
    const char* name;
  };
  const Case cases[] = {
      {"member 07", "07", "07SERVER.LOG"},
      {"spaces", "  ", "SERVER.LOG"},
      {"X'00'", std::string(2, '\0'), "SERVER.LOG"},
      {"one digit", "7 ", "SERVER.LOG"},
  };
  for (const Case& c : cases) {
    // Two raw bytes are copied so that the X'00' case arrives as it stands.
    std::memcpy(files.block.CIO_LOG_PREFIX, c.prefix.data(), 2);
    // Three of the four cases share SERVER.LOG. Without the delete, the next open would find the
    // earlier case's line, and neither the check for a missing file nor the exact comparison below
    // would hold.
    DeleteFileA(files.dir.file(c.name).c_str());
    LogLine l = logLine("09:05:07", std::string("entry of ") + c.what);
    ASSERT_EQ(files.io("02", l), "00") << c.what << ": a missing log is made";
    ASSERT_EQ(files.io("10", l), "00");
    files.io("04", l);
    // The record's text is padded with blanks, but the line ends right after its last character:
    // trailing blanks are not written.
    EXPECT_EQ(ScratchDirectory::read(files.dir.file(c.name)),
              std::string("09:05:07 entry of ") + c.what + "\r\n")
        << c.what;
  }
}

TEST(LogFileTest, LinesAreAppendedAndKeptOnOneLine) {
  CioFolder files("qv_cio_log_lines_test");
  files.dir.write("SERVER.LOG", "earlier line\r\n");
  LogLine l = logLine("10:00:00", "");
  setText(files.block.CIO_FILE_STATUS, "xx");
  EXPECT_EQ(files.io("10", l), "48") << "not open";
  for (const char* other : {"01", "03", "06"}) {
    // "xx" is no status the program gives, so finding it unchanged after the call shows that the
    // operation was ignored, not answered with an error.
    setText(files.block.CIO_FILE_STATUS, "xx");
    EXPECT_EQ(files.io(other, l), "xx") << other << " is not an operation of the log";
  }
  ASSERT_EQ(files.io("02", l), "00");
  l = logLine("10:00:01", "user \"ALICE\r\n10:00:02 FORGED\" from 10.0.0.1");
  // The text is 43 characters long and fills places 0 to 42. These two bytes at 50 and 51
  // therefore leave seven blanks between, which are kept because something follows them.
  l.LOG_TEXT[50] = '\x01';
  l.LOG_TEXT[51] = '\xC9';
  ASSERT_EQ(files.io("10", l), "00");
  l = logLine("10:00:03", std::string(191, 'z'));
  ASSERT_EQ(files.io("10", l), "00");
  files.io("04", l);
  const std::string expected =
      "earlier line\r\n"
      "10:00:01 user \"ALICE??10:00:02 FORGED\" from 10.0.0.1" +
      std::string(7, ' ') +
      "??\r\n"
      "10:00:03 " +
      std::string(191, 'z') + "\r\n";
  EXPECT_EQ(ScratchDirectory::read(files.dir.file("SERVER.LOG")), expected);
}

// The open makes a missing file but not a missing folder. A write after the failed open gets 48,
// the same as on a log that was not opened.
TEST(LogFileTest, AFolderThatIsMissing) {
  CioFolder files("qv_cio_log_missing_test");
  setText(files.block.CIO_DIRECTORY, files.dir.path() + "\\NOT-THERE\\");
  LogLine l = logLine("10:00:00", "");
  EXPECT_EQ(files.io("02", l), "35");
  EXPECT_EQ(files.io("10", l), "48");
}

}  // namespace
}  // namespace qv::test
