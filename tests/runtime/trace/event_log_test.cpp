// The event log: header lines of a new and of an appended log, numbered 167-character lines,
// hexadecimal values, the switch markers, and silence when logging is off.
#include <gtest/gtest.h>

#include <regex>

#include "runtime/entries.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/records.h"

namespace {

using qv::test::ChildOptions;
using qv::test::EventLogCursor;

// The values are chosen to tell the formats apart: a positive number, plain text, a number left in
// decimal and a negative number.
void writeSampleLine() {
  LogRecord r = qv::test::blankLogRecord();
  qv::setText(r.CALLER_ID, "CALLER");
  qv::setText(r.ROUTINE_ID, "ROUTINE");
  qv::setText(r.LABEL, "Sample line");
  qv::setText(r.VALUE_1, "+0000000026");
  qv::setText(r.VALUE_2, "ABCD");
  qv::setText(r.VALUE_3, "+0000000005");
  qv::setText(r.VALUE_4, "-0000000001");
  qv::setText(r.VERSION_TEXT, "0.1.007 DEC 21, 2026 10.20");
  // One flag for each of the five values. Here 1, 2 and 4 are to be shown in hexadecimal, while 3
  // and 5 stay as written.
  std::memcpy(r.FORMAT_FLAGS, "HH H ", 5);
  QX_DB_LOG(&r);
}

QV_CHILD_CASE(new_log) {
  QX_DB_SET_LOG_SWITCH("3Y");
  writeSampleLine();
  LogRecord after = qv::test::blankLogRecord();
  qv::setText(after.LABEL, "kept");
  // Switching off comes before the second record is passed, so that record must come back
  // untouched. A record that is written comes back blank.
  QX_DB_SET_LOG_SWITCH("0N");
  QX_DB_LOG(&after);
  return after.LABEL[0] == 'k' ? 0 : 1;  // not written, so not blanked
}

TEST(EventLog, ANewLogHasHeaderCaptionsAndNumberedLines) {
  const auto r = qv::test::runChild("new_log", qv::test::withEnvironment({{"QV", ""}}));
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u);
  const auto lines = EventLogCursor().newLinesFromStart();
  // The row of asterisks, two caption lines, the "Log enabled" marker, the sample, the "Log
  // disabled" marker and two blank lines. The row of asterisks has no number, so from there on the
  // index of a line equals its number.
  ASSERT_EQ(lines.size(), 8u);
  for (const auto& l : lines) EXPECT_EQ(l.raw.size(), 167u) << l.raw;

  EXPECT_EQ(lines[0].raw, std::string(167, '*'));
  EXPECT_EQ(lines[1].raw.substr(0, 34), "00001 Calling |Called  | Event log");
  // Date and time change from run to run, so their shape is matched: 11 blanks and 14 characters
  // fill columns 34 to 58.
  EXPECT_TRUE(std::regex_match(lines[1].raw.substr(34, 25), std::regex(" {11}\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d")))
      << lines[1].raw;
  EXPECT_EQ(lines[1].raw.substr(59, 20), "|Created new file...");
  EXPECT_TRUE(std::regex_match(lines[2].raw.substr(0, 68),
                               std::regex("00002 program \\|routine \\|QV_LOG   1\\.1\\.\\d{3} [A-Z]{3} \\d\\d, "
                                          "\\d{4} \\d\\d\\.\\d\\d\\|\\(32-bit\\)")))
      << lines[2].raw;
  // 5 digits, 19 dashes, 11 letters, 24 blanks and 108 dashes add up to the 167 characters of a
  // line.
  EXPECT_EQ(lines[3].raw, "00003" + std::string(19, '-') + "Log enabled" + std::string(24, ' ') +
                              std::string(108, '-'));

  const auto& sample = lines[4];
  EXPECT_EQ(sample.number, "00004");
  EXPECT_EQ(sample.raw.substr(5, 19), " CALLER  |ROUTINE |");
  EXPECT_EQ(sample.label, "Sample line" + std::string(24, ' '));
  // +26 becomes 1Ah, padded to eight digits in two groups. Value 1 has a field of 20 characters,
  // the others have 15.
  EXPECT_EQ(sample.value(1), " 0000 001Ah         ");
  // Text that is not a number is shown as its character codes: A to D are 41 to 44.
  EXPECT_EQ(sample.value(2), " 4142 4344h    ");
  EXPECT_EQ(sample.value(3), "+0000000005    ") << "no flag, shown as written";
  // A negative number appears in two's complement, so -1 is FFFF FFFFh.
  EXPECT_EQ(sample.value(4), " FFFF FFFFh    ");
  EXPECT_EQ(sample.version, "0.1.007 DEC 21, 2026 10.20 ");

  EXPECT_EQ(lines[5].raw.substr(0, 36), "00005" + std::string(19, '-') + "Log disabled");
  EXPECT_EQ(lines[6].raw, "00006" + std::string(162, ' '));
  EXPECT_EQ(lines[7].raw, "00007" + std::string(162, ' '));
}

QV_CHILD_CASE(append_log) {
  DebugBlock block = qv::test::programBlock("QVTEST2");
  // No call of QX_DB_SET_LOG_SWITCH is needed here, since registration itself takes the switch
  // from the environment.
  QX_DB(&block);  // QV=3F: logging on, appending
  writeSampleLine();
  LogRecord r = qv::test::blankLogRecord();
  // A record without content still takes a numbered line, the "00004" that the parent expects.
  QX_DB_LOG(&r);
  return qv::isBlank(std::string_view(reinterpret_cast<const char*>(&r), sizeof r)) ? 0 : 1;
}

TEST(EventLog, AppendModeAsksTheUserAndAppendsWithNewNumbers) {
  ASSERT_EQ(qv::test::runChild("new_log", qv::test::withEnvironment({{"QV", ""}})).exitCode, 0u);  // the log exists
  // Placed after the first run, so that newLines returns what the second run appends and nothing
  // of the existing log.
  EventLogCursor cursor;
  qv::test::ChildProcess child("append_log", qv::test::withEnvironment({{"QV", "3F"}}));
  qv::test::BoxWatcher watcher(child.processId());
  const auto r = child.wait();
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0u) << "a written record is blanked";

  const auto boxes = watcher.seen();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].title, "Initializing Event Log");
  EXPECT_NE(boxes[0].text.find("Event logging is enabled!"), std::string::npos) << boxes[0].text;
  EXPECT_NE(boxes[0].text.find("EVENT.LOG"), std::string::npos);
  EXPECT_NE(boxes[1].text.find("data will be APPENDED to the existing file:"), std::string::npos) << boxes[1].text;

  const auto lines = cursor.newLines();
  // Asterisks, two captions, the sample and the blank record. No "Log enabled" marker is expected
  // on this path, and the numbers start again at 00001.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].raw, std::string(167, '*'));
  EXPECT_EQ(lines[1].raw.substr(0, 47), "00001 Calling |Called  | Event logging file    ");
  EXPECT_EQ(lines[1].raw.substr(61, 30), "|Appending to existing file...");
  EXPECT_EQ(lines[2].number, "00002");
  EXPECT_EQ(lines[3].number, "00003");
  EXPECT_EQ(lines[3].label.substr(0, 11), "Sample line");
  EXPECT_EQ(lines[4].number, "00004");
}

QV_CHILD_CASE(trace_without_switch) {
  DebugBlock block = qv::test::programBlock("QVTEST3");
  QX_DB(&block);
  writeSampleLine();
  // Sets the switch directly, so silence is checked both for the environment's value and for an
  // explicit "2N".
  QX_DB_SET_LOG_SWITCH("2N");
  writeSampleLine();
  return 0;
}

TEST(EventLog, NothingIsWrittenUnlessLoggingIsSwitchedOn) {
  // Both characters count: "3" lacks the second one and "2Y" has a different first one, whereas
  // "3Y" and "3F" do produce lines in the tests above.
  for (const char* qv : {"", "3", "2Y"}) {
    EventLogCursor cursor;
    const auto r = qv::test::runChild("trace_without_switch", qv::test::withEnvironment({{"QV", qv}}));
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(cursor.newLines().empty()) << "QV=" << qv;
  }
}

}  // namespace
