// Insertion masks (left to right) and symbolic masks (right to left): formatting with their option
// bits, parsing the insertion characters out again, and round trips.
#include <gtest/gtest.h>

#include "tests/runtime/masks/mask_test_support.h"

namespace {

using qv::test::formatted;
using qv::test::Mask;
using qv::test::parsed;
using qv::test::patternMask;
namespace insertion = qv::mask::insertion;
namespace symbolic = qv::mask::symbolic;
namespace type = qv::mask::type;

// Checks masks in which a placeholder character marks the positions that take a value character
// and the other characters are inserted around them. The data type of a row selects the rules:
// kSymbolic fills the pattern from its right end, the other types from its left. One table covers
// showing and one covers parsing with its return code. The last test feeds the shown text back to
// the parser and expects the stored value again.
struct PatternCase {
  const char* name;
  std::uint8_t dataType;
  // A string_view because a value may contain X'00': the row that tests this passes the length 5,
  // where a plain literal would end after AB.
  std::string_view value;
  std::int16_t length;
  Mask mask;
  const char* expected;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
  *os << c.name;
}

// Objects at namespace scope are initialized from top to bottom within a file, so these masks must
// stay above the tables that copy them.
const Mask kPhone = patternMask(0, '9', "(999) 999-9999");
const Mask kZip = patternMask(0, '9', "99999-9999");
const Mask kThreeTwo = patternMask(0, 'X', "XXX-XX");

// Left to right, an insertion character that follows the value is shown even if no data comes
// after it, so ABC gives ABC- unless kNothingAfterValue is set. Dropped leading blanks still use
// up their positions: under XX-XXX two blanks take the XX and the hyphen goes with them, leaving
// ABC and not AB-C. Right to left, 5551234 reaches the blank of the phone pattern, which is shown
// while the parenthesis beyond it is not. Characters that outrun the pattern are added at the
// right or, for kSymbolic, at the left.
const PatternCase kFormatCases[] = {
    {"FillsThePattern", type::kAnyCharacters, "ABCDE", 5, kThreeTwo, "ABC-DE"},
    {"ShortValueKeepsTheRestOfThePattern", type::kAnyCharacters, "ABC", 3, kThreeTwo, "ABC-"},
    {"ShortValueWithoutTrailingInsertions", type::kAnyCharacters, "ABC", 3,
     patternMask(insertion::kNothingAfterValue, 'X', "XXX-XX"), "ABC"},
    {"LongValueFollowsThePattern", type::kAnyCharacters, "ABCDEFG", 7, kThreeTwo, "ABC-DEFG"},
    {"ValueEndsAtItsNul", type::kAlphabetic, std::string_view("AB\0DE", 5), 5, kThreeTwo, "AB-"},
    {"NothingBeforeTheValue", type::kAlphanumeric, "ABC", 3,
     patternMask(insertion::kNothingBeforeValue, 'X', "(XXX)"), "ABC)"},
    {"LeadingBlanksDropped", type::kAnyCharacters, "  ABC", 5,
     patternMask(insertion::kDropLeadingBlanks, 'X', "XX-XXX"), "ABC"},
    {"StopWhenTheRestIsBlank", type::kAnyCharacters, "AB   ", 5,
     patternMask(insertion::kStopAtBlankRest, 'X', "X-X-X-X-X"), "A-B"},
    {"DigitsPattern", type::kDigits, "123456789", 9, patternMask(0, '9', "999-99-9999"), "123-45-6789"},
    {"NoMaskShowsTheValue", type::kAnyCharacters, "HELLO", 5, {}, "HELLO"},
    {"PhoneTenDigits", type::kSymbolic, "5551234567", 10, kPhone, "(555) 123-4567"},
    {"PhoneSevenDigits", type::kSymbolic, "5551234", 7, kPhone, " 555-1234"},
    {"PhoneSevenDigitsWithoutLeftPart", type::kSymbolic, "5551234", 7,
     patternMask(symbolic::kNothingLeftOfValue, '9', "(999) 999-9999"), "555-1234"},
    {"ZipNineDigits", type::kSymbolic, "566490000", 9, kZip, "56649-0000"},
    {"ZipTrailingZerosDropped", type::kSymbolic, "566490000", 9,
     patternMask(symbolic::kDropTrailingZeros, '9', "99999-9999"), "56649"},
    {"ZipTrailingGroupKeptWhenNotZero", type::kSymbolic, "566490001", 9,
     patternMask(symbolic::kDropTrailingZeros, '9', "99999-9999"), "56649-0001"},
    {"LeadingZerosDropped", type::kSymbolic, "0001234567", 10,
     patternMask(symbolic::kDropLeadingZeros, '9', "(999) 999-9999"), "123-4567"},
    {"ValueLongerThanThePattern", type::kSymbolic, "12345678901", 11, kPhone, "1(234) 567-8901"},
};

class PatternFormat : public testing::TestWithParam<PatternCase> {};

TEST_P(PatternFormat, ShowsTheValue) {
  const PatternCase& c = GetParam();
  EXPECT_MASK_TEXT(formatted(c.value, c.dataType, c.length, c.mask), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternFormat, testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PatternParseCase {
  const char* name;
  std::uint8_t dataType;
  const char* typed;
  std::int16_t length;
  Mask mask;
  const char* value;
  std::int32_t rc = 0;
};

void PrintTo(const PatternParseCase& c, std::ostream* os) {
  *os << c.name;
}

// Symbolic data goes to the right end of the field with zeros before it, matching the direction of
// formatting. kDropTrailingZeros turns this round: 56649 stands for a value shown without its last
// four zeros, so it goes to the left and the zeros are added behind it. Data that is too long
// keeps its beginning, unlike the integer digits under a numeric mask, which keep their end.
const PatternParseCase kParseCases[] = {
    {"InsertionCharactersRemoved", type::kAnyCharacters, "ABC-DE", 5, kThreeTwo, "ABCDE"},
    {"TypedBlanksAreData", type::kAnyCharacters, "A B-C", 5, kThreeTwo, "A BC"},
    {"BlanksOfThePatternAreRemoved", type::kSymbolic, "(555) 123-4567", 10, kPhone, "5551234567"},
    {"ShortTypingRightAligned", type::kSymbolic, "1234567", 10, kPhone, "0001234567"},
    {"LeftAlignedWhenTrailingZerosDrop", type::kSymbolic, "56649", 9,
     patternMask(symbolic::kDropTrailingZeros, '9', "99999-9999"), "566490000"},
    {"EmptyTypingIsZeros", type::kSymbolic, "", 4, kZip, "0000"},
    // More data than the field holds: the first LENGTH characters, and the cut is reported.
    {"InsertionCut", type::kAnyCharacters, "ABC-DEFG", 5, kThreeTwo, "ABCDE", qv::mask::kCut},
    {"SymbolicCut", type::kSymbolic, "12345-67890", 9, kZip, "123456789", qv::mask::kCut},
};

class PatternParse : public testing::TestWithParam<PatternParseCase> {};

TEST_P(PatternParse, StoresTheValue) {
  const PatternParseCase& c = GetParam();
  const auto r = parsed(c.typed, c.dataType, c.length, c.mask);
  EXPECT_MASK_TEXT(r, c.value);
  EXPECT_EQ(r.rc, c.rc);
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternParse, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PatternRoundTrip, FormatThenParseGivesTheValue) {
  struct Trip {
    std::uint8_t dataType;
    const char* value;
    Mask mask;
  };
  const Trip trips[] = {
      {type::kAnyCharacters, "ABCDE", kThreeTwo},
      {type::kDigits, "123456789", patternMask(0, '9', "999-99-9999")},
      {type::kSymbolic, "5551234567", kPhone},
      {type::kSymbolic, "0005551234", kPhone},
      {type::kSymbolic, "566490000", kZip},
      {type::kSymbolic, "566490000", patternMask(symbolic::kDropTrailingZeros, '9', "99999-9999")},
  };
  for (const Trip& t : trips) {
    // strlen suits these values because none contains X'00'. Both calls get this length of the
    // stored value; the shown text can be longer or shorter, as 566490000 shown as 56649 is.
    const auto length = static_cast<std::int16_t>(std::strlen(t.value));
    const auto shown = formatted(t.value, t.dataType, length, t.mask);
    const auto back = parsed(shown.text, t.dataType, length, t.mask);
    EXPECT_EQ(back.text, t.value) << "shown as \"" << shown.text << "\"";
  }
}

}  // namespace
