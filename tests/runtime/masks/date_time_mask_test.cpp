// Date and time masks: numeric dates in the locale's order, dates and times through the Windows
// formats of the user's locale (the expected texts come from the same Windows calls), parsing of
// typed dates and times with their return codes, and round trips.
#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/winapi/locale_read.h"
#include "tests/runtime/masks/mask_test_support.h"
#include "tests/support/records.h"

namespace {

using qv::LocaleInfo;
using qv::test::dateTimeMask;
using qv::test::formatted;
using qv::test::Mask;
using qv::test::parsed;
using qv::test::pinnedLocale;
namespace date = qv::mask::date;
namespace time = qv::mask::time;
namespace type = qv::mask::type;

// Only the order differs from the pinned block, where '0' is month first. The cases below use '1'
// for day first, '2' for year first and '7' as an order the masks do not know.
LocaleInfo withDateOrder(char order) {
  LocaleInfo l = pinnedLocale();
  l.DATE_ORDER = order;
  return l;
}

// The weekday stays 0 whatever the date is. GetDateFormatA works out the right one from year,
// month and day, so a long date still names the correct day.
SYSTEMTIME dateOf(int year, int month, int day) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  return st;
}

// A time alone would leave month and day at 0, so a valid date goes with it. The time pictures
// used here show no part of it.
SYSTEMTIME timeOf(int hour, int minute, int second) {
  SYSTEMTIME st = dateOf(1980, 1, 1);
  st.wHour = static_cast<WORD>(hour);
  st.wMinute = static_cast<WORD>(minute);
  st.wSecond = static_cast<WORD>(second);
  return st;
}

// The user's locale as Windows formats it, computed the way the masks ask for it.
std::string windowsDate(const SYSTEMTIME& st, DWORD format) {
  char text[256] = {};
  // The null picture is what lets the DATE_ flags choose the format, and LOCALE_NOUSEROVERRIDE
  // leaves out the changes a user made to it. The zeroed buffer makes a refused date read as an
  // empty text.
  GetDateFormatA(GetUserDefaultLCID(), LOCALE_NOUSEROVERRIDE | format, &st, nullptr, text, sizeof text);
  return text;
}

// The caller gives the picture, because the 12-hour masks are compared with a picture of their own
// and not with the locale's time format.
std::string windowsTime(const SYSTEMTIME& st, DWORD flags, const char* picture) {
  char text[256] = {};
  GetTimeFormatA(GetUserDefaultLCID(), flags, &st, picture, text, sizeof text);
  return text;
}

// The locale's morning or evening marker, looked up at run time so that the typed times suit
// whatever locale the test runs under.
std::string designator(LCTYPE which) {
  char text[80] = {};
  GetLocaleInfoA(GetUserDefaultLCID(), which, text, sizeof text);
  return text;
}

// With this bit a mask arranges the digits itself in the locale's order. Without it the date goes
// through the Windows formats, so the expected text must come from windowsDate.
constexpr std::uint8_t kNumbers = date::kNumbers;
constexpr std::uint8_t kYearFirstNumbers = date::kYearFirst | date::kNumbers;

// The locale stands last and has a default, so a row names one only when its date order matters.
struct DateFormatCase {
  const char* name;
  const char* value;
  // The number of data characters: 8 with a four-digit year, 6 with a two-digit one. The value is
  // passed with no X'00' after it, so this length alone ends it.
  std::int16_t length;
  Mask mask;
  const char* expected;
  LocaleInfo locale = pinnedLocale();
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const DateFormatCase& c, std::ostream* os) {
  *os << c.name;
}

// The mask tells how the value is stored, the locale how it is shown: "31122024" with kDayFirst is
// day 31, month 12, year 2024 and comes out as "12/31/2024" under the month-first locale. A
// separator in the mask replaces the locale's '/'. A zero date is shown as zeros in the numeric
// form but gives an empty text through Windows, which has no such date.
const DateFormatCase kDateCases[] = {
    {"YearFirstEightDigits", "20241231", 8, dateTimeMask(kYearFirstNumbers), "12/31/2024"},
    {"YearFirstSixDigits", "241231", 6, dateTimeMask(kYearFirstNumbers), "12/31/24"},
    {"DayFirstValue", "31122024", 8, dateTimeMask(date::kDayFirst | kNumbers), "12/31/2024"},
    {"MonthFirstValue", "12312024", 8, dateTimeMask(kNumbers), "12/31/2024"},
    {"DayMonthYearLocale", "20241231", 8, dateTimeMask(kYearFirstNumbers), "31/12/2024", withDateOrder('1')},
    {"YearMonthDayLocale", "20241231", 8, dateTimeMask(kYearFirstNumbers), "2024/12/31", withDateOrder('2')},
    {"OwnSeparator", "20241231", 8, dateTimeMask(kYearFirstNumbers, '-'), "12-31-2024"},
    {"ZeroDateShown", "00000000", 8, dateTimeMask(kYearFirstNumbers), "00/00/0000"},
    {"ZeroDateBlank", "00000000", 8, dateTimeMask(kYearFirstNumbers | date::kBlankWhenZero), ""},
    {"NotDigitsIsEmpty", "2024AB31", 8, dateTimeMask(kYearFirstNumbers), ""},
    {"ZeroDateThroughWindowsIsEmpty", "00000000", 8, dateTimeMask(date::kYearFirst), ""},
    {"InvalidDateThroughWindowsIsEmpty", "20241345", 8, dateTimeMask(date::kYearFirst), ""},
};

class DateFormat : public testing::TestWithParam<DateFormatCase> {};

TEST_P(DateFormat, ShowsTheDate) {
  const DateFormatCase& c = GetParam();
  EXPECT_MASK_TEXT(formatted(c.value, type::kDate, c.length, c.mask, c.locale), c.expected);
}

// The names become part of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, DateFormat, testing::ValuesIn(kDateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whole buffers are compared, so the test also fails if the mask only puts an X'00' after the
// value.
TEST(DateFormat, AnOrderTheMasksDoNotKnowLeavesTheText) {
  const auto r = formatted("20241231", type::kDate, 8, dateTimeMask(kYearFirstNumbers), withDateOrder('7'));
  EXPECT_EQ(r.after, r.before);
}

TEST(DateFormat, ThroughTheWindowsFormatsOfTheUsersLocale) {
  const SYSTEMTIME d = dateOf(2024, 12, 31);
  EXPECT_MASK_TEXT(formatted("20241231", type::kDate, 8, dateTimeMask(date::kYearFirst)),
                   windowsDate(d, DATE_SHORTDATE));
  // The picker type takes the same path as the plain date type, here with the long format.
  EXPECT_MASK_TEXT(
      formatted("20241231", type::kPickerDate, 8, dateTimeMask(date::kYearFirst | date::kLongDate)),
      windowsDate(d, DATE_LONGDATE));
  // Six digits: the year is taken in this century, in the long format as in the short one.
  EXPECT_MASK_TEXT(formatted("123124", type::kDate, 6, dateTimeMask(0)), windowsDate(d, DATE_SHORTDATE));
  // Day first, so "311224" is 31 December 2024, the same date that "123124" gives above with month
  // first.
  EXPECT_MASK_TEXT(formatted("311224", type::kDate, 6, dateTimeMask(date::kDayFirst | date::kLongDate)),
                   windowsDate(d, DATE_LONGDATE));
  // An empty text from Windows would equal an empty result of the mask, and the comparisons above
  // would prove nothing.
  EXPECT_FALSE(windowsDate(d, DATE_LONGDATE).empty());
}

struct TimeFormatCase {
  const char* name;
  const char* value;
  std::int16_t length;
  Mask mask;
  const char* expected;
};

void PrintTo(const TimeFormatCase& c, std::ostream* os) {
  *os << c.name;
}

// Unlike a date, a value that is not all digits counts as midnight: "13x507" shows "00:00:00", or
// nothing with kBlankWhenZero. Digits that form no time, such as hour 25, give an empty text.
const TimeFormatCase kTimeCases[] = {
    {"HoursMinutes24", "1345", 4, dateTimeMask(time::k24Hour), "13:45"},
    {"WithSeconds24", "134507", 6, dateTimeMask(time::k24Hour), "13:45:07"},
    {"OwnSeparator", "1345", 4, dateTimeMask(time::k24Hour, '.'), "13.45"},
    {"MidnightShown", "000000", 6, dateTimeMask(time::k24Hour), "00:00:00"},
    {"MidnightBlank", "000000", 6, dateTimeMask(time::k24Hour | time::kBlankWhenZero), ""},
    {"NotDigitsIsMidnight", "13x507", 6, dateTimeMask(time::k24Hour), "00:00:00"},
    {"NotDigitsBlankWhenZero", "13x507", 6, dateTimeMask(time::k24Hour | time::kBlankWhenZero), ""},
    {"InvalidTimeIsEmpty", "2500", 4, dateTimeMask(time::k24Hour), ""},
};

class TimeFormat : public testing::TestWithParam<TimeFormatCase> {};

TEST_P(TimeFormat, ShowsTheTime) {
  const TimeFormatCase& c = GetParam();
  EXPECT_MASK_TEXT(formatted(c.value, type::kTime, c.length, c.mask), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeFormat, testing::ValuesIn(kTimeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without k24Hour the hour runs from 1 to 12 and the locale's marker follows: "0005" is five
// minutes past twelve with the morning marker. A length of 4 leaves the seconds out of the
// picture.
TEST(TimeFormat, TwelveHourClockWithTheLocalesMarker) {
  EXPECT_MASK_TEXT(formatted("134507", type::kTime, 6, dateTimeMask(0)),
                   windowsTime(timeOf(13, 45, 7), 0, "hh':'mm':'ss' 'tt"));
  EXPECT_MASK_TEXT(formatted("0005", type::kTime, 4, dateTimeMask(0)),
                   windowsTime(timeOf(0, 5, 0), TIME_NOSECONDS, "hh':'mm' 'tt"));
}

// The order of the two calls matters. The first builds a picture with '.', and the second shows
// "10.11.12" although neither its mask nor the pinned locale asks for '.'. The picture also
// outlives QV_MASK_INIT, which formatted calls before each entry call.
TEST(TimeFormat, NoPictureOfItsOwnUsesThePictureBuiltLast) {
  EXPECT_MASK_TEXT(formatted("134507", type::kTime, 6, dateTimeMask(time::k24Hour, '.')), "13.45.07");
  EXPECT_MASK_TEXT(formatted("101112", type::kTime, 6, dateTimeMask(time::kNoPicture)), "10.11.12");
}

TEST(TimeFormat, PickerTimesAndHexFieldsAreLeftAsTheyAre) {
  // 'Z' stands for a type the masks do not handle. Both directions are tried, since formatting and
  // parsing are separate entries.
  for (std::uint8_t t : {type::kPickerTime, type::kHexadecimal, std::uint8_t{'Z'}}) {
    const auto shown = formatted("134507", t, 6, dateTimeMask(time::k24Hour));
    EXPECT_EQ(shown.after, shown.before) << t;
    const auto typed = parsed("13:45", t, 6, dateTimeMask(time::k24Hour));
    EXPECT_EQ(typed.after, typed.before) << t;
  }
}

// The return code comes before the locale, so a row that sets its own locale must also write out a
// return code of 0.
struct DateParseCase {
  const char* name;
  const char* typed;
  std::int16_t length;
  Mask mask;
  const char* value;
  std::int32_t rc = 0;
  LocaleInfo locale = pinnedLocale();
};

void PrintTo(const DateParseCase& c, std::ostream* os) {
  *os << c.name;
}

// This must stay above kDateParseCases. Objects of one source file are initialised in the order
// they are defined, and the table copies this mask.
const Mask kYearFirst = dateTimeMask(date::kYearFirst);
constexpr std::int32_t kInvalid = qv::mask::kInvalidDateTime;

// Typed text is read in the locale's order and stored in the mask's: "1/5/24" is month 1, day 5,
// year 2024 and is stored as "20240105". The separators typed need not be the locale's '/'. A text
// that is no date stores zeros and returns kInvalid; 02/29/2024 passes because 2024 is a leap
// year.
const DateParseCase kDateParseCases[] = {
    {"ShortTypingTakesThisCentury", "1/5/24", 8, kYearFirst, "20240105"},
    {"Slashes", "12/31/2024", 8, kYearFirst, "20241231"},
    {"DigitsOnly", "12312024", 8, kYearFirst, "20241231"},
    {"DayFirstValue", "12/31/2024", 8, dateTimeMask(date::kDayFirst), "31122024"},
    {"MonthFirstValue", "12/31/2024", 8, dateTimeMask(0), "12312024"},
    {"SixDigits", "12/31/24", 6, kYearFirst, "241231"},
    // The Windows short date shows four year digits also for a 6-digit field.
    {"SixDigitsFromAFourDigitYear", "12/31/2024", 6, kYearFirst, "241231"},
    {"DayMonthYear", "31.12.2024", 8, kYearFirst, "20241231", 0, withDateOrder('1')},
    {"YearMonthDay", "2024-12-31", 8, kYearFirst, "20241231", 0, withDateOrder('2')},
    {"YearMonthDayShort", "24-12-31", 8, kYearFirst, "20241231", 0, withDateOrder('2')},
    {"TrailingBlank", "12/31/2024 ", 8, kYearFirst, "20241231"},
    {"Nothing", "", 8, kYearFirst, "00000000", kInvalid},
    {"NoSuchMonth", "13/45/2024", 8, kYearFirst, "00000000", kInvalid},
    {"NoSuchDay", "02/30/2024", 8, kYearFirst, "00000000", kInvalid},
    {"LeapDay", "02/29/2024", 8, kYearFirst, "20240229"},
    {"UnknownOrder", "12/31/2024", 8, kYearFirst, "00000000", kInvalid, withDateOrder('7')},
};

class DateParse : public testing::TestWithParam<DateParseCase> {};

TEST_P(DateParse, StoresTheDate) {
  const DateParseCase& c = GetParam();
  const auto r = parsed(c.typed, type::kDate, c.length, c.mask, c.locale);
  EXPECT_MASK_TEXT(r, c.value);
  EXPECT_EQ(r.rc, c.rc);
}

INSTANTIATE_TEST_SUITE_P(Cases, DateParse, testing::ValuesIn(kDateParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The typed text is a std::string because some cases append a marker that is known only at run
// time.
struct TimeParseCase {
  const char* name;
  std::string typed;
  std::int16_t length;
  const char* value;
  std::int32_t rc = 0;
};

void PrintTo(const TimeParseCase& c, std::ostream* os) {
  *os << c.name;
}

class TimeParse : public testing::TestWithParam<TimeParseCase> {};

TEST_P(TimeParse, StoresTheTime) {
  const TimeParseCase& c = GetParam();
  const auto r = parsed(c.typed, type::kTime, c.length, dateTimeMask(0));
  EXPECT_MASK_TEXT(r, c.value);
  EXPECT_EQ(r.rc, c.rc);
}

// Missing seconds are stored as 00, so "13:45" in six characters is "134500". The marker turns the
// 12-hour clock into the stored 24-hour one: 01:45:30 in the afternoon is 134530, twelve at night
// becomes hour 00 and twelve at noon stays 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeParse,
    testing::Values(TimeParseCase{"HoursMinutes", "13:45", 6, "134500"},
                    TimeParseCase{"WithSeconds", "13:45:30", 6, "134530"},
                    TimeParseCase{"FourDigits", "13:45", 4, "1345"},
                    TimeParseCase{"NoSuchHour", "25:00", 6, "000000", kInvalid},
                    TimeParseCase{"Nothing", "", 6, "000000", kInvalid},
                    TimeParseCase{"NothingInFour", "", 4, "0000", kInvalid},
                    TimeParseCase{"AfternoonMarker", "01:45:30 " + designator(LOCALE_S2359), 6, "134530"},
                    TimeParseCase{"MidnightMarker", "12:05 " + designator(LOCALE_S1159), 4, "0005"},
                    TimeParseCase{"NoonMarker", "12:05 " + designator(LOCALE_S2359), 4, "1205"},
                    TimeParseCase{"MorningMarker", "09:05 " + designator(LOCALE_S1159), 4, "0905"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the date and time masks show, parsing reads back, for the locale the runtime reads at start-up.
TEST(DateTimeRoundTrip, FormatThenParseGivesTheValue) {
  LocaleInfo locale = pinnedLocale();
  // From here the date order, separators and signs can be those of this machine, so the trips
  // compare only stored values and expect no fixed shown text.
  qv::readLocaleInfo(locale, qv::test::programBlock("MASKTEST"));
  struct Trip {
    std::uint8_t dataType;
    const char* value;
    Mask mask;
  };
  // The rows cover the numeric form, the Windows short date and both clocks. "000507" and "1205"
  // are the hours a 12-hour clock could mix up, as both are shown with hour 12.
  const Trip trips[] = {
      {type::kDate, "20241231", dateTimeMask(kYearFirstNumbers)},
      {type::kDate, "241231", dateTimeMask(kYearFirstNumbers)},
      {type::kDate, "31122024", dateTimeMask(date::kDayFirst | kNumbers)},
      {type::kDate, "20240105", dateTimeMask(date::kYearFirst)},
      {type::kPickerDate, "12312024", dateTimeMask(0)},
      {type::kDate, "240105", dateTimeMask(date::kYearFirst)},
      {type::kDate, "311224", dateTimeMask(date::kDayFirst)},
      {type::kTime, "134507", dateTimeMask(time::k24Hour)},
      {type::kTime, "1345", dateTimeMask(time::k24Hour)},
      {type::kTime, "134507", dateTimeMask(0)},
      {type::kTime, "000507", dateTimeMask(0)},
      {type::kTime, "1205", dateTimeMask(0)},
      {type::kTime, "0905", dateTimeMask(0)},
  };
  for (const Trip& t : trips) {
    // The field is as long as the value, so a six-digit date must come back with six digits even
    // if Windows showed four for the year.
    const auto length = static_cast<std::int16_t>(std::strlen(t.value));
    const auto shown = formatted(t.value, t.dataType, length, t.mask, locale);
    const auto back = parsed(shown.text, t.dataType, length, t.mask, locale);
    EXPECT_EQ(back.text, t.value) << "shown as \"" << shown.text << "\"";
    EXPECT_EQ(back.rc, 0) << t.value;
  }
}

}  // namespace
