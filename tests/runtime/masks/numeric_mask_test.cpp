// Numeric masks: formatting values with separators, zero handling, signs, parentheses and currency;
// parsing typed numbers back with their return codes; overpunched signs in both sign modes.
#include <gtest/gtest.h>

#include "tests/runtime/masks/mask_test_support.h"

namespace {

using qv::LocaleInfo;
using qv::test::alternateSigns;
using qv::test::formatted;
using qv::test::Mask;
using qv::test::numericMask;
using qv::test::parsed;
using qv::test::pinnedLocale;
namespace numeric = qv::mask::numeric;

// Table-driven checks that turn stored digits into display text and typed text back into digits.
// Rows of the first table go through formatted, rows of the second through parsed, which fills a
// field of fixed length and gives a return code. The last test chains the two: the text that
// formatted shows is the input of parsed, which must restore the stored value exactly. Rows share
// no changing state, since each brings its own mask and locale.
struct FormatCase {
  const char* name;
  const char* value;
  // Counted within length, not added to it. More decimals than digits means that all digits are
  // decimals: "123" with 9 decimals shows as 0.123.
  std::uint8_t decimals;
  // Counts the stored characters. A minus takes no place of its own because the last digit carries
  // it, so -12.50 is "00125 " with length 6.
  std::int16_t length;
  Mask mask;
  const char* expected;
  LocaleInfo locale = pinnedLocale();
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.name;
}

// A custom text in the symbol pool: its length byte at `slot` (5 positive, 6 negative, 7 currency).
Mask withPool(Mask m, std::uint8_t positive, std::uint8_t negative, std::uint8_t currency,
              std::string_view pool) {
  // The texts lie in the pool in the order positive, negative, currency, and each starts where the
  // lengths before it end: 3, 2 and 3 over "POSDBEUR" give POS, DB and EUR. A slot can also hold
  // the character itself instead of a length, as the row with '~' shows.
  return m.at(5, positive).at(6, negative).at(7, currency).at(8, pool);
}

LocaleInfo withNegativeSign(std::string_view sign) {
  LocaleInfo l = pinnedLocale();
  // Copies the characters without a closing X'00'; the bytes after them keep what pinnedLocale()
  // put there. The sign must therefore fit NEGATIVE_SIGN; the longest one used here has 16
  // characters.
  std::memcpy(l.NEGATIVE_SIGN, sign.data(), sign.size());
  return l;
}

// A locale without a thousands separator character: X'00' where the separator goes.
LocaleInfo withThousandsX00() {
  LocaleInfo l = pinnedLocale();
  l.THOUSANDS_SEPARATOR = '\0';
  return l;
}

// -12.50 in six characters with two decimals: the last digit 0 becomes ' ' (minus zero).
constexpr const char* kMinus1250 = "00125 ";
// No separate bit says "before": the currency goes in front while kCurrencyAfter is not set. A '%'
// as currency is the exception and goes after the value with this same bit.
constexpr std::uint8_t kCurrencyBefore = numeric::kShowCurrency;

// at() sets single mask bytes: 2 is the decimal separator, 3 the thousands separator (X'01' for
// none), 4 the treatment of leading zeros. There X'02' keeps them, X'01' hides even a zero integer
// part, and a character such as '*' replaces them together with their separators: "00000100" with
// two decimals is 000,001.00 in full, and its first six characters become stars, giving
// ******1.00.
const FormatCase kFormatCases[] = {
    {"ThousandsAndDecimals", "000123456", 2, 9, {}, "1,234.56"},
    {"ZeroShowsZero", "000000000", 2, 9, {}, "0.00"},
    {"ZeroIntegerShowsNothing", "000000000", 2, 9, numericMask().at(4, '\x01'), ".00"},
    {"BlankWhenZero", "000000000", 2, 9, numericMask(0, numeric::kBlankWhenZero), ""},
    {"BlankWhenZeroKeepsOtherValues", "000000001", 2, 9, numericMask(0, numeric::kBlankWhenZero), "0.01"},
    {"FillCharacter", "00000100", 2, 8, numericMask().at(4, '*'), "******1.00"},
    {"FillCharacterNeverTakesTheLastPosition", "00000000", 2, 8, numericMask().at(4, '*'), "******0.00"},
    {"LeadingZeros", "00000100", 2, 8, numericMask().at(4, '\x02'), "000,001.00"},
    {"LeadingZerosWithoutSeparators", "00000100", 2, 8, numericMask().at(3, '\x01').at(4, '\x02'),
     "000001.00"},
    {"NoThousandsSeparator", "000123456", 2, 9, numericMask().at(3, '\x01'), "1234.56"},
    {"OwnSeparators", "000123456", 2, 9, numericMask().at(2, ',').at(3, '.'), "1.234,56"},
    {"EighteenDigits", "123456789012345678", 0, 18, {}, "123,456,789,012,345,678"},
    {"NoDecimalsNoSeparator", "0000042", 0, 7, {}, "42"},
    {"AllDecimals", "123", 3, 3, {}, "0.123"},
    {"DecimalsBeyondTheLengthAreTheLength", "123", 9, 3, {}, "0.123"},
    {"Parentheses", kMinus1250, 2, 6, numericMask(numeric::kParentheses), "(12.50)"},
    {"SignAfterWithBlank", kMinus1250, 2, 6, numericMask(numeric::kSignAfter | numeric::kBlankAfterSign),
     "12.50 -"},
    {"SignBeforeCurrency", kMinus1250, 2, 6, numericMask(0, kCurrencyBefore), "-$12.50"},
    {"SignAfterCurrency", kMinus1250, 2, 6, numericMask(numeric::kSignAfterCurrency, kCurrencyBefore),
     "$-12.50"},
    {"BlankFollowsTheWholePrefix", kMinus1250, 2, 6, numericMask(numeric::kBlankAfterSign, kCurrencyBefore),
     "-$ 12.50"},
    {"CurrencyAfterWithBlank", "001250", 2, 6,
     numericMask(0, numeric::kShowCurrency | numeric::kCurrencyAfter | numeric::kBlankAfterCurrency),
     "12.50 $"},
    {"PercentGoesAfter", "001250", 2, 6, numericMask(0, numeric::kShowCurrency).at(7, '%'), "12.50%"},
    {"SignAndCurrencyAfterCurrencyFirst", kMinus1250, 2, 6,
     numericMask(numeric::kSignAfter | numeric::kSignAfterCurrency,
                 numeric::kShowCurrency | numeric::kCurrencyAfter),
     "12.50$-"},
    {"NoSignShown", kMinus1250, 2, 6, numericMask(numeric::kNoSign), "12.50"},
    {"PlusOnlyWhenAsked", "001250", 2, 6, {}, "12.50"},
    {"PlusShown", "001250", 2, 6, numericMask(numeric::kShowPlus), "+12.50"},
    {"PlusShownAfter", "001250", 2, 6, numericMask(numeric::kShowPlus | numeric::kSignAfter), "12.50+"},
    {"DropTrailingZeros", "00010", 2, 5, numericMask(0, numeric::kDropTrailingZeros), "0.1"},
    {"DropTrailingZerosKeepsTheSeparator", "00100", 2, 5, numericMask(0, numeric::kDropTrailingZeros), "1."},
    {"GroupedDecimals", "123456789", 6, 9, numericMask(numeric::kGroupDecimals), "123.456,789"},
    {"GroupedDecimalsLoseTheLastSeparator", "1123456", 6, 7, numericMask(numeric::kGroupDecimals),
     "1.123,456"},
    {"CustomNegativeText", kMinus1250, 2, 6, withPool(numericMask(numeric::kSignAfter), 0, 2, 0, "CR"),
     "12.50CR"},
    {"CustomSignsAndCurrencyShareThePool", "001250", 2, 6,
     withPool(numericMask(numeric::kShowPlus, kCurrencyBefore), 3, 2, 3, "POSDBEUR"), "POSEUR12.50"},
    {"CustomNegativeAfterPositiveInThePool", kMinus1250, 2, 6,
     withPool(numericMask(0, kCurrencyBefore), 3, 2, 3, "POSDBEUR"), "DBEUR12.50"},
    {"SingleCharacterSigns", kMinus1250, 2, 6, withPool(numericMask(), 0, '~', 0, ""), "~12.50"},
    // A length beyond the 16-character sign field shows 16 characters; the pool still moves on by
    // the stated length, so the currency text after it is found where it was stored.
    {"LongCustomSignIsCut", kMinus1250, 2, 6,
     withPool(numericMask(0, kCurrencyBefore), 0, 20, 3, "ABCDEFGHIJKLMNOPQRSTUSD"),
     "ABCDEFGHIJKLMNOPUSD12.50"},
    {"LocaleSignFillsItsField",
     kMinus1250,
     2,
     6,
     {},
     "NNNNNNNNNNNNNNNN12.50",
     withNegativeSign("NNNNNNNNNNNNNNNN")},
    {"NotNumericShowsZero", "00A125", 2, 6, numericMask(numeric::kShowPlus), "+0.00"},
    {"NotNumericNegativeShowsZeroWithoutSign", "0A125 ", 2, 6, {}, "0.00"},
    {"LastCharacterOfNoClass", "00125X", 2, 6, numericMask(numeric::kShowPlus), "0.00"},
    // The overpunched last digit: "1 )109" makes ')' minus nine and the digits the plus range.
    {"MinusNine", "00012)", 2, 6, {}, "-1.29"},
    {"PlusRange", "000129", 2, 6, numericMask(numeric::kShowPlus), "+1.29"},
    {"AlternateMinusZero", "0012}", 0, 5, {}, "-120", alternateSigns()},
    {"AlternatePlusZero", "0012{", 0, 5, numericMask(numeric::kShowPlus), "+120", alternateSigns()},
    {"AlternateMinusOne", "0012J", 0, 5, {}, "-121", alternateSigns()},
    {"AlternatePlusNineIsPositive", "0012I", 0, 5, numericMask(numeric::kShowPlus), "+129", alternateSigns()},
    {"AlternatePlainDigitIsUnsigned", "00129", 0, 5, numericMask(numeric::kShowPlus), "129",
     alternateSigns()},
    {"LongerThanTheWorkFieldShowsTheLast18", "99123456789012345678", 0, 20, {}, "123,456,789,012,345,678"},
    // A digit as thousands separator: separator and digit positions are told apart by their place.
    {"DigitAsThousandsSeparator", "400", 2, 3, numericMask().at(3, '4'), "4.00"},
    {"FillStopsAtTheFirstDigitBesideADigitSeparator", "4000", 0, 4, numericMask().at(3, '4').at(4, '*'),
     "44000"},
    {"FillTakesTheSeparatorsAmongTheLeadingZeros", "0001234", 0, 7, numericMask().at(4, '*'), "****1,234"},
    // Every part of the text counts up to its first X'00': the integer part ends at the first separator.
    {"SeparatorX00EndsTheIntegerPart", "000123456", 2, 9, {}, "1.56", withThousandsX00()},
    {"GroupedDecimalsKeepADigitLikeTheSeparator", "0125", 3, 4,
     numericMask(numeric::kGroupDecimals).at(3, '5'), "0.125"},
};

class NumericFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(NumericFormat, ShowsTheValue) {
  const FormatCase& c = GetParam();
  const auto r = formatted(c.value, c.decimals, c.length, c.mask, c.locale);
  EXPECT_MASK_TEXT(r, c.expected);
  // Rows with characters that are not numeric, or with more digits than the 18 that are shown,
  // expect 0 as well, so this code does not tell whether the value was shown in full.
  EXPECT_EQ(r.rc, 0);
}

// The row's name becomes part of the test name, so it must be unique in its table and consist of
// letters, digits or underscores, or googletest refuses to register the tests.
INSTANTIATE_TEST_SUITE_P(Cases, NumericFormat, testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
  const char* name;
  const char* typed;
  std::uint8_t decimals;
  // The size of the field to fill, whatever the length of the typed text; an empty text still
  // gives seven zeros in a field of seven.
  std::int16_t length;
  Mask mask;
  const char* value;
  // Stands before locale, so a row with its own locale has to spell out the 0. Lost integer digits
  // give another code, but surplus decimals are dropped with 0: 1.2399 is stored as 0000123.
  std::int32_t rc = 0;
  LocaleInfo locale = pinnedLocale();
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.name;
}

const ParseCase kParseCases[] = {
    {"ThousandsAndDecimals", "1,234.5", 2, 7, {}, "0123450"},
    {"LeadingMinus", "-12", 2, 7, {}, "000120 "},
    {"Parentheses", "(12)", 2, 7, {}, "000120 "},
    {"TrailingMinus", "12-", 2, 7, {}, "000120 "},
    {"TrailingMinusAfterBlank", "12.50 -", 2, 7, {}, "000125 "},
    {"MinusAfterASignificantDigitIsNoLeadingSign", "1-2", 2, 7, {}, "0001200"},
    {"CurrencyAndBlanksIgnored", " $ 1,234.56 ", 2, 7, {}, "0123456"},
    {"FixedDecimals", "12345", 2, 7, numericMask(numeric::kFixedDecimals), "0012345"},
    {"FixedDecimalsWithSeparatorTyped", "123.4", 2, 7, numericMask(numeric::kFixedDecimals), "0012340"},
    {"FixedDecimalsFewerDigits", "5", 2, 7, numericMask(numeric::kFixedDecimals), "0000005"},
    {"LeadingDigitsCut", "123456.7", 1, 4, {}, "4567", qv::mask::kIntegerCut},
    {"ExtraDecimalsDropped", "1.2399", 2, 7, {}, "0000123"},
    {"Empty", "", 2, 7, {}, "0000000"},
    {"OwnDecimalSeparator", "1.234,5", 2, 7, numericMask().at(2, ','), "0123450"},
    {"CustomNegativeText", "12.50CR", 2, 7, withPool(numericMask(numeric::kSignAfter), 0, 2, 0, "CR"),
     "000125 "},
    {"CustomNegativeBefore", "DB12.50", 2, 7, withPool(numericMask(), 0, 2, 0, "DB"), "000125 "},
    // Only the first character of the locale's sign is looked for; the 2 becomes minus base + 2.
    {"LocaleSignTakesOneCharacter", "~12", 0, 4, {}, "001\"", 0, withNegativeSign("~~")},
    {"NoSignStored", "-12", 2, 7, numericMask(numeric::kNoSign), "0001200"},
    {"NoSignButPlusStoresTheSign", "-12", 2, 7, numericMask(numeric::kNoSign | numeric::kShowPlus),
     "000120 "},
    {"NegativeNine", "-1.29", 2, 6, {}, "00012)"},
    {"NegativeZero", "-0", 0, 3, {}, "00 "},
    {"AlternateNegativeZero", "-120", 0, 4, {}, "012}", 0, alternateSigns()},
    {"AlternatePositiveZero", "120", 0, 4, {}, "012{", 0, alternateSigns()},
    {"AlternateNegativeOne", "-121", 0, 4, {}, "012J", 0, alternateSigns()},
    {"AlternatePositiveNine", "129", 0, 4, {}, "012I", 0, alternateSigns()},
    {"AlternateTrailingMinusOnZero", "0-", 0, 4, {}, "000}", 0, alternateSigns()},
};

class NumericParse : public testing::TestWithParam<ParseCase> {};

TEST_P(NumericParse, StoresTheValue) {
  const ParseCase& c = GetParam();
  const auto r = parsed(c.typed, c.decimals, c.length, c.mask, c.locale);
  EXPECT_MASK_TEXT(r, c.value);
  EXPECT_EQ(r.rc, c.rc);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericParse, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the format shows, parsing gives back: every format case whose mask keeps the value.
TEST(NumericRoundTrip, FormatThenParseGivesTheValue) {
  struct Trip {
    const char* value;
    std::uint8_t decimals;
    std::int16_t length;
    Mask mask;
    LocaleInfo locale = pinnedLocale();
  };
  // A row belongs here only if its mask loses nothing; kNoSign, for one, would bring -12.50 back
  // as 12.50. Zero under kBlankWhenZero is shown as an empty text and still returns, because
  // parsing an empty text stores zeros.
  const Trip trips[] = {
      {"000123456", 2, 9, {}},
      {"000000000", 2, 9, numericMask(0, numeric::kBlankWhenZero)},
      {"00000100", 2, 8, numericMask().at(4, '*')},
      {"00000100", 2, 8, numericMask().at(4, '\x02')},
      {"123456789012345678", 0, 18, {}},
      {kMinus1250, 2, 6, numericMask(numeric::kParentheses)},
      {kMinus1250, 2, 6, numericMask(numeric::kSignAfter | numeric::kBlankAfterSign)},
      {kMinus1250, 2, 6, numericMask(numeric::kSignAfterCurrency, kCurrencyBefore)},
      {kMinus1250, 2, 6, numericMask(numeric::kBlankAfterSign, kCurrencyBefore)},
      {kMinus1250, 2, 6, withPool(numericMask(numeric::kSignAfter), 0, 2, 0, "CR")},
      {"001250", 2, 6, withPool(numericMask(numeric::kShowPlus, kCurrencyBefore), 3, 2, 3, "POSDBEUR")},
      {"00100", 2, 5, numericMask(0, numeric::kDropTrailingZeros)},
      {"123456789", 6, 9, numericMask(numeric::kGroupDecimals).at(2, ',').at(3, '.')},
      {"00012)", 2, 6, {}},
      {"000129", 2, 6, numericMask(numeric::kShowPlus)},
      {"0012}", 0, 5, {}, alternateSigns()},
      {"0012{", 0, 5, {}, alternateSigns()},
      {"0012J", 0, 5, {}, alternateSigns()},
      {"0012R", 0, 5, {}, alternateSigns()},
      {"0012I", 0, 5, {}, alternateSigns()},
      {"0012A", 0, 5, numericMask(numeric::kShowPlus), alternateSigns()},
  };
  for (const Trip& t : trips) {
    const auto shown = formatted(t.value, t.decimals, t.length, t.mask, t.locale);
    // Mask and locale must be the ones used for showing, since separators and sign texts are told
    // from data through them. The trip shown as 123,456.789 has ',' as its decimal separator and
    // would be split in the wrong place under a default mask.
    const auto back = parsed(shown.text, t.decimals, t.length, t.mask, t.locale);
    // Compares characters, not amounts, so the sign in the last digit must return in the same
    // form: 0012{ may not come back as 00120.
    EXPECT_EQ(back.text, t.value) << "shown as \"" << shown.text << "\"";
    EXPECT_EQ(back.rc, 0) << t.value;
  }
}

}  // namespace
