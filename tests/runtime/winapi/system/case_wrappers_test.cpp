// Case conversion in place through the DLL, in both forms: exactly the counted characters, NULs
// among them, the failure of a count of 0 kept always, and the trace lines of a traced child.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/entries.h"
#include "tests/runtime/winapi/system/system_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/traced_run.h"

namespace {

using qv::test::keptError;
using qv::test::labelled;
using qv::test::numberShown;
using qv::test::padded;

// The trace test expects CASETEST in the caller field of its lines, so this name and those checks
// must change together.
const DebugBlock kCaller = qv::test::programBlock("CASETEST", '9');

using Conversion = void (*)(char*, const std::int32_t*, std::int32_t*);

// Binds the block argument, so that an entry which takes a caller block gets the three-argument
// shape of Conversion and can share one table with the QK_ entries, which take none.
void upperWithBlock(char* text, const std::int32_t* count, std::int32_t* result) {
  QX_CHARUPPERBUFF(&kCaller, text, count, result);
}
void lowerWithBlock(char* text, const std::int32_t* count, std::int32_t* result) {
  QX_CHARLOWERBUFF(&kCaller, text, count, result);
}

struct Form {
  const char* name;
  Conversion convert;
  bool upper;
};
// The upper flag chooses the expected column of each case, so a wrong flag here would compare an
// entry with the other direction's text.
constexpr Form kForms[] = {{"QX_CHARUPPERBUFF", upperWithBlock, true},
                           {"QK_CHARUPPERBUFF", QK_CHARUPPERBUFF, true},
                           {"QX_CHARLOWERBUFF", lowerWithBlock, false},
                           {"QK_CHARLOWERBUFF", QK_CHARLOWERBUFF, false}};

// The count is independent of the text's length. "abcDEF" with 3 must stay "abcDEF" in lower case,
// because a conversion that ran on to DEF would give "abcdef".
struct CaseCase {
  std::string text;
  std::int32_t count;
  std::string upper;  // the text after an upper-case conversion
  std::string lower;
  // The characters converted: the count itself when it is accepted, and 0 for the counts 0, -1 and
  // 40000, which leave the text as it was.
  std::int32_t result;
};

std::string withTail(std::string text) {
  return text + "~tail~";
}

// Each text is followed by a tail that no conversion may reach.
const CaseCase kCases[] = {
    {"Panel Name", 10, "PANEL NAME", "panel name", 10},
    {"abcDEF", 3, "ABCDEF", "abcDEF", 3},
    {std::string("ab\0Cd", 5), 5, std::string("AB\0CD", 5), std::string("ab\0cd", 5), 5},
    {"NoCount", 0, "NoCount", "NoCount", 0},
    {"Negative", -1, "Negative", "Negative", 0},
    {"Too long", 40000, "Too long", "Too long", 0},
};

TEST(CaseConversion, ConvertsExactlyTheCountedCharactersInBothForms) {
  for (const Form& form : kForms) {
    for (const CaseCase& c : kCases) {
      // As large as the greatest count in the table, so that the row with 40000 stays inside the
      // buffer even if an entry did convert that many.
      std::vector<char> text(40000, '~');
      const std::string given = withTail(c.text);
      std::memcpy(text.data(), given.data(), given.size());
      // Starts at a value that no case expects, so an entry that left the result unwritten would
      // be noticed.
      std::int32_t result = -1;
      form.convert(text.data(), &c.count, &result);
      const std::string expected = withTail(form.upper ? c.upper : c.lower);
      // Built with an explicit length, so the comparison goes on past the NUL inside the third
      // text and takes in the tail.
      EXPECT_EQ(std::string(text.data(), expected.size()), expected) << form.name << " " << c.count;
      EXPECT_EQ(result, c.result) << form.name << " " << c.count;
    }
  }
}

TEST(CaseConversion, AFailureIsKeptUntracedInBothForms) {
  const DebugBlock quiet = qv::test::programBlock("QUIET");
  // Windows itself supplies the expected code: the last error is cleared, a count of 0 is tried
  // directly, and whatever that leaves is what the entries must keep.
  SetLastError(0);
  char probe[] = "x";
  CharUpperBuffA(probe, 0);
  const DWORD windowsCode = GetLastError();
  for (const Form& form : kForms) {
    // Another error is kept before each form, so a code left over from the form before cannot
    // satisfy the checks.
    qv::test::keepPathNotFound(quiet);
    char text[] = "abc";
    const std::int32_t zero = 0;
    std::int32_t result = -1;
    form.convert(text, &zero, &result);
    EXPECT_EQ(result, 0) << form.name;
    EXPECT_EQ(keptError().code, static_cast<std::int32_t>(windowsCode)) << form.name;
    // The conversion was given kCaller or no block at all, yet the code read with the quiet block
    // must be the same one.
    EXPECT_EQ(qv::test::lastErrorCode(quiet), static_cast<std::int32_t>(windowsCode)) << form.name;
  }
}

// 32767 must be taken in full, while the table above has 40000 refused.
TEST(CaseConversion, ALongestTextIsConvertedWhole) {
  std::vector<char> text(32767, 'q');
  const std::int32_t count = 32767;
  std::int32_t result = 0;
  QK_CHARUPPERBUFF(text.data(), &count, &result);
  EXPECT_EQ(result, 32767);
  EXPECT_EQ(std::count(text.begin(), text.end(), 'Q'), 32767);
}

// The order matters: the text goes up, comes back down through the entry without a block, and the
// count of 0 comes last so that its result decides the exit code.
QV_CHILD_CASE(traced_case) {
  char text[] = "abc def ghi jkl mno pqr stu";
  const std::int32_t count = 27, zero = 0;
  std::int32_t result = 0;
  QX_CHARUPPERBUFF(&kCaller, text, &count, &result);
  QK_CHARLOWERBUFF(text, &count, &result);
  QX_CHARLOWERBUFF(&kCaller, text, &zero, &result);
  return result == 0 ? 0 : 1;
}

TEST(CaseConversionTrace, TextBeforeAndAfterAndTheCount) {
  const qv::test::TracedRun traced = qv::test::runTraced("traced_case");
  ASSERT_EQ(traced.result.exitCode, 0u);
  const auto lines = traced.lines;
  // The short label selects the Pre-Call line alone; the line with the values has the longer label
  // looked up below.
  EXPECT_EQ(labelled(lines, "CharUpperBuff").size(), 1u);
  EXPECT_EQ(labelled(lines, "CharLowerBuff").size(), 1u) << "only the QX_ form writes a Pre-Call line";

  const auto upper = labelled(lines, "CharUpperBuff       (In/OUT/Count)");
  ASSERT_EQ(upper.size(), 1u);
  // The first field shows 20 characters and the second 15, so the 27 characters of the text are
  // cut at different places.
  EXPECT_EQ(upper[0].value(1), "abc def ghi jkl mno ");
  EXPECT_EQ(upper[0].value(2), "ABC DEF GHI JKL");
  EXPECT_EQ(upper[0].value(3), numberShown(27));
  EXPECT_EQ(upper[0].caller, "CASETEST");
  const auto lower = labelled(lines, "CharLowerBuff       (In/OUT/Count)");
  ASSERT_EQ(lower.size(), 1u) << "the QK_ form writes its result line under the caller copy";
  EXPECT_EQ(lower[0].value(2), "abc def ghi jkl");
  // The QK_ call passed no block, so this name has to be carried over from the QX_ call before it.
  EXPECT_EQ(lower[0].caller, "CASETEST");

  const auto failed = labelled(lines, ">CharLowerBuff      (In/OUT/Count)");
  ASSERT_EQ(failed.size(), 1u) << "the values line";
  EXPECT_EQ(failed[0].value(1), std::string(20, ' ')) << "no character counted";
  EXPECT_EQ(failed[0].value(3), numberShown(0));
  const auto errorLines = labelled(lines, ">CharLowerBuff");
  ASSERT_EQ(errorLines.size(), 1u) << "the system text line names the entry by the label's first word";
  // The code takes the first 11 places of the field, so the mark after it begins at offset 11.
  EXPECT_EQ(errorLines[0].value(5).substr(11, 4), "(Rc)");
}

}  // namespace
