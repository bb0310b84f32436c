// Bit, logic and block utilities and the non-fatal box, through the DLL's exports.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "runtime/entries.h"
#include "runtime/records/window_cell.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/records.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::ChildOptions;

const DebugBlock kCaller = qv::test::programBlock("UTILTEST");

// The binary operations share one signature: pattern in, value changed in place. The numbers are
// unsigned so that constants such as 0x80000001 fit without a cast; the test converts them to the
// signed items the entries take and compares as unsigned again.
struct LogicCase {
  void (*entry)(const DebugBlock*, const std::int32_t*, std::int32_t*);
  std::uint32_t pattern;
  std::uint32_t value;
  std::uint32_t expected;
};

class Logic : public testing::TestWithParam<LogicCase> {};

TEST_P(Logic, AppliesTheOperation) {
  const LogicCase& c = GetParam();
  const auto pattern = static_cast<std::int32_t>(c.pattern);
  auto value = static_cast<std::int32_t>(c.value);
  c.entry(&kCaller, &pattern, &value);
  EXPECT_EQ(static_cast<std::uint32_t>(value), c.expected);
}

// The patterns touch half of the value, so the untouched half is checked too: 0x12345678 with
// 0x0000FF00 keeps just the byte 56, and with 0xFFFF0000 under XOR its upper half 1234 turns into
// EDCB while 5678 stays.
INSTANTIATE_TEST_SUITE_P(Operations, Logic,
                         testing::Values(LogicCase{QX_AND, 0x0000FF00, 0x12345678, 0x00005600},
                                         LogicCase{QX_AND, 0xFFFFFFFF, 0x80000001, 0x80000001},
                                         LogicCase{QX_OR, 0x10000001, 0x00000100, 0x10000101},
                                         LogicCase{QX_XOR, 0xFFFF0000, 0x12345678, 0xEDCB5678},
                                         LogicCase{QX_XOR, 0x5A5A5A5A, 0x5A5A5A5A, 0}));

TEST(Logic, NotInvertsEveryBit) {
  std::int32_t value = 0x0F0F0F0F;
  QX_NOT(&kCaller, &value);
  EXPECT_EQ(static_cast<std::uint32_t>(value), 0xF0F0F0F0u);
}

TEST(Logic, AndTestNeedsEveryBitOfThePattern) {
  // The result is 1 when value AND pattern equals the pattern. 0x30 in 0x10 leaves 0x10 and gives
  // 0; 0x30 in 0x31 leaves 0x30 and gives 1. A pattern of 0 asks for no bit and so gives 1. The
  // last two rows test the sign bit.
  struct {
    std::int32_t pattern, value, result;
  } cases[] = {{0x30, 0x10, 0}, {0x30, 0x31, 1}, {0x30, 0x30, 1}, {0, 0x1234, 1},
               {static_cast<std::int32_t>(0x80000000), -1, 1}, {static_cast<std::int32_t>(0x80000000), 0x7FFFFFFF, 0}};
  for (const auto& c : cases) {
    std::int32_t result = -7;
    QX_ANDT(&kCaller, &c.pattern, &c.value, &result);
    EXPECT_EQ(result, c.result) << std::hex << c.pattern << " in " << c.value;
  }
}

// Blocks larger than 64 KiB, with guard bytes after them to catch an overrun.
TEST(Blocks, FillAndMoveExactlyTheirLength) {
  // 70000 doesn't fit into 16 bits: a length cut to them would be 4464, and the count below would
  // show it. The 16 bytes behind the block must keep their dots.
  constexpr std::int32_t kLength = 70000;
  std::vector<char> target(kLength + 16, '.');
  QX_BIGFILL(&kCaller, &kLength, "*", target.data());
  EXPECT_EQ(std::count(target.begin(), target.begin() + kLength, '*'), kLength);
  EXPECT_EQ(std::string(target.begin() + kLength, target.end()), std::string(16, '.'));

  std::vector<char> source(100000);
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>(i * 7);
  std::vector<char> copy(source.size() + 16, '.');
  const auto moveLength = static_cast<std::int32_t>(source.size());
  QX_BIGMOVE(&kCaller, &moveLength, source.data(), copy.data());
  EXPECT_TRUE(std::equal(source.begin(), source.end(), copy.begin()));
  EXPECT_EQ(std::string(copy.end() - 16, copy.end()), std::string(16, '.'));
}

TEST(Blocks, LengthsOfZeroOrLessTouchNothing) {
  char target[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  // A negative length must count as nothing to do. Read as an unsigned number, -5 would be a block
  // of almost 4 GiB.
  for (std::int32_t length : {0, -5}) {
    QX_BIGFILL(&kCaller, &length, "*", target);
    QX_BIGMOVE(&kCaller, &length, "12345678", target);
  }
  EXPECT_EQ(std::string(target, 8), "abcdefgh");
}

TEST(Blocks, OverlappingMovesCopyAsThroughABuffer) {
  char data[] = "0123456789";
  const std::int32_t length = 6;
  // Source and target overlap by four bytes. The six characters 012345 must arrive unchanged at
  // offset 2; a plain copy from the front would read bytes it had already overwritten and give
  // "0101010189".
  QX_BIGMOVE(&kCaller, &length, data, data + 2);
  EXPECT_STREQ(data, "0101234589");
}

TEST(BitPacking, PacksEightFlagsToAByteFirstFlagHighest) {
  char flags[10] = {};
  // A flag counts as set when it is not zero, whether 'Y' or 1. Flag 0 becomes the highest bit of
  // the first byte, 0x80; flag 9 is the second of the second byte, 0x40. Unpacking writes 'X' for
  // each set bit and a NUL for the others.
  flags[0] = 'Y';
  flags[9] = '\x01';
  unsigned char packed[3] = {0xEE, 0xEE, 0xEE};
  const std::int16_t count = 10;
  QX_BITPACK(&kCaller, &count, flags, reinterpret_cast<char*>(packed));
  EXPECT_EQ(packed[0], 0x80);
  EXPECT_EQ(packed[1], 0x40);
  EXPECT_EQ(packed[2], 0xEE) << "two bytes for ten flags";

  char unpacked[11];
  std::memset(unpacked, '#', sizeof unpacked);
  QX_BITUNPACK(&kCaller, &count, unpacked, reinterpret_cast<char*>(packed));
  EXPECT_EQ(std::string(unpacked, 11), std::string("X") + std::string(8, '\0') + "X#");

  QK_BITPACK(&count, flags, reinterpret_cast<char*>(packed));
  EXPECT_EQ(packed[0], 0x80);
}

TEST(BitPacking, TheQuietFormsIgnoreACountOfZero) {
  char flags[2] = {'X', 'X'};
  char packed[2] = {'p', 'q'};
  const std::int16_t zero = 0;
  QK_BITPACK(&zero, flags, packed);
  QK_BITUNPACK(&zero, flags, packed);
  EXPECT_EQ(std::string(packed, 2), "pq");
  EXPECT_EQ(std::string(flags, 2), "XX");
}

QV_CHILD_CASE(bitpack_zero) {
  const std::int16_t zero = 0;
  char flags[1] = {};
  char packed[1] = {};
  QX_BITPACK(&kCaller, &zero, flags, packed);
  return 0;  // not reached: the program ends after the box
}

TEST(BitPacking, ACountOfZeroStopsTheProgramAfterABox) {
  qv::test::ChildProcess child("bitpack_zero", qv::test::withEnvironment({{"QV", ""}}));
  // The box holds the child until it is answered, so the watcher is started before the wait.
  qv::test::BoxWatcher watcher(child.processId());
  const auto r = child.wait();
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 16u);
  const auto boxes = watcher.seen();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "QX_API detected a (Fatal) Internal Error");
  EXPECT_NE(boxes[0].text.find(" called QX_BITPACK"), std::string::npos) << boxes[0].text;
  EXPECT_NE(boxes[0].text.find("BIT-COUNT was zero!"), std::string::npos) << boxes[0].text;
}

QV_CHILD_CASE(traced_utilities) {
  const DebugBlock caller = qv::test::programBlock("UTILTEST", '9');
  const std::int32_t pattern = 0x0000FF00;
  std::int32_t value = 0x12345678;
  QX_AND(&caller, &pattern, &value);
  const std::int32_t length = 70000;
  std::vector<char> target(length);
  QX_BIGFILL(&caller, &length, " ", target.data());
  return 0;
}

TEST(Logic, TracingShowsPatternBeforeAndAfterInHexadecimal) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_utilities");
  ASSERT_TRUE(traced.result.finished);
  const auto lines = traced.lines;
  const auto pre = qv::test::withLabel(lines, "QX_AND ");
  ASSERT_EQ(pre.size(), 1u);
  EXPECT_EQ(pre[0].value(1), "Pre-Call            ");
  EXPECT_EQ(pre[0].caller, "UTILTEST");
  EXPECT_EQ(pre[0].routine, "QV_API  ");
  const auto result = qv::test::withLabel(lines, "AND         (Pattern/Before/After) ");
  ASSERT_EQ(result.size(), 1u);
  // The operation overwrites its value, so the wrapper must save 0x12345678 beforehand to show it
  // next to the result 0x00005600. Numbers appear as two groups of four digits with an h.
  EXPECT_EQ(result[0].values.substr(0, 50), " 0000 FF00h          1234 5678h     0000 5600h    ");
  const auto fill = qv::test::withLabel(lines, "BigFill              (Bytes moved) ");
  ASSERT_EQ(fill.size(), 1u);
  EXPECT_EQ(fill[0].value(1), "+0000070000         ");
}

TEST(NonfatalBox, NamesTheProgramAndTheActiveWindow) {
  qv::WindowCell cell{};
  qv::setText(cell.WC_PANEL_NAME, "PQVEEDIT");
  cell.WC_WORKING_SET = 3;
  const std::int32_t owner = 0;
  // The box is modal and blocks this thread inside the call below, so the watcher must exist
  // before it.
  qv::test::BoxWatcher watcher;
  QX_NONFATALMESSAGEBOX(&kCaller, &owner, &cell, "Control table is damaged");
  const auto boxes = watcher.seen();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "QV32 detected a (Nonfatal) Internal Error in program UTILTEST");
  EXPECT_EQ(boxes[0].text,
            "Control table is damaged\rThe active window is:  PQVEEDIT, set 00003.\r\r"
            "Please contact the application developer with details.");
}

TEST(NonfatalBox, ALongTextIsCutAndLeavesTheWindowLineOut) {
  qv::WindowCell cell{};
  qv::setText(cell.WC_PANEL_NAME, "MAIN");
  const std::int32_t owner = 0;
  const std::string text(1500, 'e');
  qv::test::BoxWatcher watcher;
  QX_NONFATALMESSAGEBOX(&kCaller, &owner, &cell, text.c_str());
  const auto boxes = watcher.seen();
  ASSERT_EQ(boxes.size(), 1u);
  // The text alone uses up the 1023 characters that the message may have, so neither the window
  // line nor the closing request is appended.
  EXPECT_EQ(boxes[0].text, std::string(1023, 'e'));
}

}  // namespace
