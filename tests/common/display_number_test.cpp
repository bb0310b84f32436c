// Display numerics: the signed trace form and digit fields that refuse what does not fit.
#include <gtest/gtest.h>

#include "common/display_number.h"

namespace {

// Checks the conversions between integers and fixed-width digit text with literal values; the
// tests share no state. The digit setter reports a refusal as false and the readers report it as
// nullopt, while the comma form cuts an oversized value instead.
TEST(DisplayNumber, SignedFormHasSignAndTenDigits) {
  EXPECT_EQ(qv::signedDisplay(26), "+0000000026");
  EXPECT_EQ(qv::signedDisplay(-1), "-0000000001");
  EXPECT_EQ(qv::signedDisplay(-2147483648LL), "-2147483648");
  EXPECT_EQ(qv::signedDisplayValue("-0000000001"), -1);
  EXPECT_EQ(qv::signedDisplayValue("ABCD       "), std::nullopt);
}

TEST(DisplayNumber, DigitFieldsRefuseValuesThatDoNotFit) {
  char field[5] = {'x', 'x', 'x', 'x', 'x'};
  EXPECT_TRUE(qv::setDigits(field, 520));
  EXPECT_EQ(std::string(field, 5), "00520");
  EXPECT_FALSE(qv::setDigits(field, 123456));
  EXPECT_FALSE(qv::setDigits(field, -3));
  EXPECT_EQ(std::string(field, 5), "00520") << "a refused value leaves the field as it was";
  // The low 32 bits of 2^40 are all zero, so a setter that narrowed the value first would accept
  // it and write 00000.
  EXPECT_FALSE(qv::setDigits(field, 1LL << 40));
  EXPECT_EQ(std::string(field, 5), "00520");
  char wide[18];
  EXPECT_TRUE(qv::setDigits(wide, 123456789012345678LL));
  EXPECT_EQ(std::string(wide, 18), "123456789012345678");
  // 4294967296 has ten digits: a span of ten takes it exactly, a span of nine must refuse it.
  EXPECT_TRUE(qv::setDigits(std::span<char>(wide, 10), 4294967296LL));
  EXPECT_EQ(std::string(wide, 10), "4294967296");
  EXPECT_FALSE(qv::setDigits(std::span<char>(wide, 9), 4294967296LL));
}

TEST(DisplayNumber, DigitsValueWantsOnlyDigits) {
  EXPECT_EQ(qv::digitsValue("000065535"), 65535);
  EXPECT_EQ(qv::digitsValue(""), std::nullopt);
  EXPECT_EQ(qv::digitsValue("12 4"), std::nullopt);
}

TEST(DisplayNumber, CommaGroupedShowsBlanksBeforeTheFirstDigit) {
  EXPECT_EQ(qv::commaGrouped(131068, 11), "    131,068");
  EXPECT_EQ(qv::commaGrouped(1131069, 11), "  1,131,069");
  EXPECT_EQ(qv::commaGrouped(999, 11), "        999");
  EXPECT_EQ(qv::commaGrouped(1000, 11), "      1,000");
  EXPECT_EQ(qv::commaGrouped(0, 11), "          0");
  // In full this is 1,234,567,890, thirteen characters; a width of 11 drops the leading "1,".
  EXPECT_EQ(qv::commaGrouped(1234567890, 11), "234,567,890") << "cut to the low digits that fit";
}

}  // namespace
