// Fixed-width text fields: padding, cutting and the views that trim them.
#include <gtest/gtest.h>

#include <cstring>

#include "common/fixed_text.h"

namespace {

// Checks filling, trimming, upper-casing and the presence test on small literal fields, each test
// on its own. Views are built with explicit lengths where a NUL lies inside the text, since a
// plain literal would end there.
TEST(FixedText, SetTextPadsAndCutsWithinTheField) {
  char record[12];
  std::memset(record, '#', sizeof record);
  // The field covers bytes 1 to 8, so byte 0 and bytes 9 to 11 act as guards on both sides.
  qv::setText(std::span<char>(record + 1, 8), "HELLO");
  EXPECT_EQ(std::string(record, 12), "#HELLO   ###") << "bytes beside the field stay as they were";
  qv::setText(std::span<char>(record + 1, 8), "MUCH TOO LONG");
  EXPECT_EQ(std::string(record, 12), "#MUCH TOO###");
}

TEST(FixedText, ViewsTrimBlanksAndNuls) {
  const char field[8] = {'Q', 'V', '_', '2', '0', 'P', ' ', '\0'};
  EXPECT_EQ(qv::trimmed(field), "QV_20P");
  EXPECT_EQ(qv::firstWord("QV32 REST"), "QV32");
  EXPECT_EQ(qv::untilNul("ab\0cd", 5), "ab");
  EXPECT_EQ(qv::untilNul("abcd", 3), "abc");
  // Only a to z change case: the other bytes of a path or name stay.
  EXPECT_EQ(qv::upperCase("c:\\Apps\\qvedit.exe"), "C:\\APPS\\QVEDIT.EXE");
  // The characters { | } follow z directly in ASCII and catch a range that is too wide; the z
  // behind the NUL shows that the walk does not stop there.
  EXPECT_EQ(qv::upperCase(std::string_view("\xe4{|}\0z", 6)), std::string("\xe4{|}\0Z", 6));
}

TEST(FixedText, PresenceTestLooksAtTheFirstNonSpace) {
  EXPECT_TRUE(qv::holdsText("  C:\\APPS"));
  EXPECT_TRUE(qv::holdsText(std::string_view("A\0\0", 3)));
  EXPECT_FALSE(qv::holdsText("    "));
  EXPECT_FALSE(qv::holdsText(std::string_view("\0\0\0", 3)));
  EXPECT_FALSE(qv::holdsText(std::string_view("  \0X", 4))) << "a NUL first ends the text";
  EXPECT_FALSE(qv::holdsText(std::string_view(" \t", 2))) << "a control character is no text";
  EXPECT_FALSE(qv::holdsText(""));
}

}  // namespace
