// The server's log writer on a clock the test sets: the line's form, the console's ten lines, the
// banners of logging on and off with the version, a log that cannot be opened, the members' own
// files and the clock step's entries before the one being written.
#include "server/files/server_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display_number.h"
#include "tests/server/files/cio_fixture.h"

namespace qv::test {
namespace {

std::string consoleLine(const ConsoleLogList& list, int n) {
  return std::string(trimmed(std::string_view(list.LOG_LIST_LINE[n - 1], kConsoleLogWidth)));
}

// Splits at CR LF only, so a lone CR or LF would stay visible inside a line. For "a\r\nb\r\n" the
// start moves from 0 to 3 to 6 and gives two lines, with no empty one after the last break.
std::vector<std::string> fileLines(const std::string& path) {
  const std::string data = ScratchDirectory::read(path);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < data.size();) {
    const std::size_t end = data.find("\r\n", at);
    // When no further break is found, end is npos and the length is larger than what remains;
    // substr then takes the rest, so an unfinished last line is not lost.
    lines.push_back(data.substr(at, end - at));
    at = end == std::string::npos ? data.size() : end + 2;
  }
  return lines;
}

class ServerLogTest : public testing::Test {
 protected:
  // The list starts full of 'x', so blank lines seen later must have been blanked by the log
  // itself.
  ServerLogTest() : files("qv_server_log_test") { std::memset(&list, 'x', sizeof list); }
  ServerLog make() {
    // The clock reads the fixture's member at the time of the call, so a test that changes now
    // sets the time of the next entry. The log works on the fixture's list and refresh flag, which
    // the tests read directly.
    return ServerLog(files.block, list, refresh, [this] { return now; });
  }

  CioFolder files;
  ConsoleLogList list;
  char refresh = 'Y';
  LogTime now{2024, 3, 1, 9, 5, 7};
  // A banner's text is the date as yyyymmdd, the title and the version. The time in front is added
  // as for other entries, so the file shows "09:05:07 20240301====".
  const std::string started = "20240301============ LOGGING STARTED =============06.7.186";
  const std::string stopped = "20240301============ LOGGING STOPPED ===============06.7.186";
};

TEST_F(ServerLogTest, LoggingOnMakesTheLogAndWritesTheBanner) {
  ServerLog log = make();
  EXPECT_EQ(list.LOG_LIST_COUNT, 10);
  ASSERT_TRUE(log.loggingOn());
  EXPECT_TRUE(log.fileLogging());
  EXPECT_EQ(refresh, '\0') << "the console is told its list changed";
  now.second = 8;
  log.write("Syncing Job List");
  now.hour = 23;
  // The text is 250 characters long: the 150 a's and the first 41 b's make up the 191 that are
  // kept.
  log.write(std::string(150, 'a') + std::string(100, 'b'));  // 191 characters reach the log
  log.loggingOff();
  EXPECT_FALSE(log.fileLogging());
  // With file logging off the entry still reaches the console, but the file ends with the stopped
  // banner.
  log.write("after logging off");
  const std::vector<std::string> expected = {
      "09:05:07 " + started,
      "09:05:08 Syncing Job List",
      "23:05:08 " + std::string(150, 'a') + std::string(41, 'b'),
      "23:05:08 " + stopped,
  };
  EXPECT_EQ(fileLines(files.dir.file("SERVER.LOG")), expected);
  EXPECT_EQ(consoleLine(list, 10), "23:05:08 after logging off");
  EXPECT_EQ(consoleLine(list, 9), "23:05:08 " + stopped);
  // The time and its blank take 9 of the 80 places, so 71 of the a's show.
  EXPECT_EQ(consoleLine(list, 8), ("23:05:08 " + std::string(150, 'a')).substr(0, 80))
      << "80 characters show";
  EXPECT_TRUE(isBlank(std::string_view(list.LOG_LIST_LINE[0], kConsoleLogWidth)))
      << "lines not yet used are blank";
  EXPECT_TRUE(isBlank(std::string_view(log.pending().data(), kPendingTextSize)))
      << "the pending text is cleared after each entry";
}

TEST_F(ServerLogTest, TheConsoleKeepsTheLastTenEntries) {
  ServerLog log = make();
  for (int i = 1; i <= 12; ++i) {
    now.second = i;
    // Here the text is placed in the pending area and write is called without an argument, the
    // other way to log an entry.
    setText(log.pending(), "entry " + std::to_string(i));
    log.write();
  }
  EXPECT_FALSE(log.fileLogging());
  EXPECT_FALSE(ScratchDirectory::exists(files.dir.file("SERVER.LOG"))) << "file logging is off";
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(consoleLine(list, n), "09:05:" + zeroPadded(n + 2, 2) + " entry " + std::to_string(n + 2));
}

TEST_F(ServerLogTest, ALogThatCannotBeOpenedLeavesFileLoggingOff) {
  setText(files.block.CIO_DIRECTORY, files.dir.path() + "\\MISSING\\");
  ServerLog log = make();
  EXPECT_FALSE(log.loggingOn());
  EXPECT_FALSE(log.fileLogging());
  EXPECT_TRUE(isBlank(std::string_view(list.LOG_LIST_LINE[9], kConsoleLogWidth))) << "no entry is written";
  // The failed start wrote no banner, yet switching off writes one to the console even though no
  // file was open.
  log.loggingOff();
  EXPECT_EQ(consoleLine(list, 10), "09:05:07 " + stopped) << "the stopped banner reaches the console";
}

TEST_F(ServerLogTest, TextThatCouldForgeALineIsReplaced) {
  ServerLog log = make();
  ASSERT_TRUE(log.loggingOn());
  // Each of the five bytes CR, LF, tab, X'7F' and X'E9' becomes one question mark, so the text
  // keeps its length.
  log.write(std::string("login rejected: user \"EVE\r\n09:05:07 login accepted\"") + "\t\x7F\xE9");
  log.loggingOff();
  const auto lines = fileLines(files.dir.file("SERVER.LOG"));
  // Two banners and one entry: had the CR LF gone through, there would be a fourth line that looks
  // like a genuine login.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "09:05:07 login rejected: user \"EVE??09:05:07 login accepted\"???");
  EXPECT_EQ(consoleLine(list, 9), lines[1]);
}

TEST_F(ServerLogTest, MembersOfAFarmWriteTheirOwnFiles) {
  for (const char* member : {"01", "02"}) {
    // Each member gets its own copy of the block, so its prefix does not carry over to the other
    // or to the fixture.
    CioControlBlock block = files.block;
    std::memcpy(block.CIO_LOG_PREFIX, member, 2);
    ServerLog log(block, list, refresh, [this] { return now; });
    ASSERT_TRUE(log.loggingOn());
    log.write(std::string("member ") + member);
    log.loggingOff();
  }
  for (const char* member : {"01", "02"}) {
    const auto lines = fileLines(files.dir.file(std::string(member) + "SERVER.LOG"));
    ASSERT_EQ(lines.size(), 3u) << member;
    EXPECT_EQ(lines[1], std::string("09:05:07 member ") + member);
  }
  EXPECT_FALSE(ScratchDirectory::exists(files.dir.file("SERVER.LOG")));
}

TEST_F(ServerLogTest, TheClockStepWritesItsEntriesFirst) {
  ServerLog log = make();
  bool dayChanged = false;
  // The step writes through the same log while "the entry" is still waiting to be written.
  // dayChanged is set before that inner write, so if the step is entered again it returns at once
  // and does not call itself without end.
  log.setClockStep([&] {
    if (dayChanged) return;
    dayChanged = true;
    now.day = 2;
    log.write("date changed");
  });
  log.write("the entry");
  EXPECT_EQ(consoleLine(list, 9), "09:05:07 date changed");
  EXPECT_EQ(consoleLine(list, 10), "09:05:07 the entry") << "the pending text is kept across the step";
}

}  // namespace
}  // namespace qv::test
