// The locale read of the display manager's start-up: what each locale item gives, the defaults of
// items that Windows does not give, and the user's own settings as Windows reports them.
#include "runtime/records/locale_info.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "runtime/winapi/locale_read.h"
#include "tests/runtime/masks/mask_test_support.h"
#include "tests/support/records.h"

namespace {

using qv::LocaleInfo;
using qv::test::hexBytes;

const qv::DebugBlock kCaller = qv::test::programBlock("LOCTEST");

// Every byte 'S', so that the bytes a read leaves alone show.
LocaleInfo untouched() {
  LocaleInfo l;
  std::memset(&l, 'S', sizeof l);
  return l;
}

std::string bytesOf(const char (&field)[16]) {
  return hexBytes(field, 16);
}
std::string single(char c) {
  return hexBytes(&c, 1);
}

TEST(LocaleInfo, ItemsTheLocaleDoesNotGiveTakeTheirDefaults) {
  LocaleInfo l = untouched();
  qv::readLocaleInfoOf(l, 0x12345, kCaller);  // no such locale
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&l), 6), "/0:0.,");
  EXPECT_EQ(bytesOf(l.NEGATIVE_SIGN), "2D 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(bytesOf(l.POSITIVE_SIGN), "2B 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(bytesOf(l.CURRENCY_SYMBOL), "24 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(std::string(&l.PANEL3_BYTE_1, 6), "SSSSSS") << "the sign bytes come from the main panel";
}

TEST(LocaleInfo, ALocaleOfItsOwn) {
  LocaleInfo l = untouched();
  qv::readLocaleInfoOf(l, 0x040C, kCaller);  // French (France)
  EXPECT_EQ(l.DECIMAL_SEPARATOR, ',');
  EXPECT_EQ(l.THOUSANDS_SEPARATOR, ' ') << "the no-break space is kept as a blank";
  EXPECT_EQ(l.DATE_ORDER, '1');
  EXPECT_EQ(l.TIME_FORMAT, '1');
  // Most locales give no positive sign.
  EXPECT_EQ(bytesOf(l.POSITIVE_SIGN), "2B 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

// The user's own settings, set for the test and put back after it.
class UserSettings : public testing::Test {
 protected:
  void set(LCTYPE item, const char* value) {
    char old[80] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, item, old, sizeof old);
    saved_.emplace_back(item, old);
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, item, value));
  }
  void TearDown() override {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      SetLocaleInfoA(LOCALE_USER_DEFAULT, it->first, it->second.c_str());
  }

 private:
  std::vector<std::pair<LCTYPE, std::string>> saved_;
};

TEST_F(UserSettings, AreReadFromTheUsersDefaultLocale) {
  set(LOCALE_SNEGATIVESIGN, "-+");
  set(LOCALE_SCURRENCY, "ABCDEFGHIJKLMNOPQRST");
  set(LOCALE_STHOUSAND, "\xA0");
  set(LOCALE_SDATE, "-");
  LocaleInfo l = untouched();
  qv::readLocaleInfo(l, kCaller);
  EXPECT_EQ(bytesOf(l.NEGATIVE_SIGN), "2D 2B 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
      << "a two-character sign and its terminator";
  EXPECT_EQ(std::string(l.CURRENCY_SYMBOL, 16), "ABCDEFGHIJKLMNOP") << "the first 16 bytes, no terminator";
  EXPECT_EQ(single(l.THOUSANDS_SEPARATOR), "20");
  EXPECT_EQ(l.DATE_SEPARATOR, '-');
  EXPECT_EQ(std::string(&l.PANEL3_BYTE_1, 6), "SSSSSS");
}

}  // namespace
