// The date routines under both of their names: the current local date and the month names.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "editor/base/date_routines.h"

namespace {

// Gives the local date as eight digits, so 5 January 2026 becomes "20260105"; the zero padding
// keeps month and day at two digits.
std::string localDate() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  char text[9];
  std::snprintf(text, sizeof text, "%04u%02u%02u", t.wYear, t.wMonth, t.wDay);
  return text;
}

TEST(DateRoutines, TheCurrentDateIsTheLocalDate) {
  for (auto* today : {&KDR8100, &KDR_DATE}) {
    // Four guard bytes follow the eight date characters; they must still be '#' afterwards, so the
    // routine may add no terminating NUL.
    char date[8 + 4];
    std::memset(date, '#', sizeof date);
    // The clock is read on both sides of the call, so a run that crosses midnight still matches
    // one of the two dates.
    const std::string before = localDate();
    today(date);
    const std::string after = localDate();
    const std::string got(date, 8);
    EXPECT_TRUE(got == before || got == after) << got << " against " << before;
    EXPECT_EQ(std::string(date + 8, 4), "####");
  }
}

// The 9 characters written, and '#' for the guard byte behind them.
std::string nameOf(void (*program)(const char*, char*), const char* date) {
  char name[9 + 1];
  std::memset(name, '#', sizeof name);
  program(date, name);
  return std::string(name, sizeof name);
}

TEST(DateRoutines, MonthNamesComeFromTheFirstTwoCharacters) {
  // The short "12" shows that two characters are enough, and "09XXXXXX" that the rest has no
  // influence on the name.
  const struct {
    const char* date;  // MMDDCCYY
    const char* name;
  } cases[] = {{"01012026", "JANUARY  #"}, {"05312026", "MAY      #"}, {"09XXXXXX", "SEPTEMBER#"},
               {"12", "DECEMBER #"},       {"00012026", "UNKNOWN  #"}, {"13012026", "UNKNOWN  #"},
               {" 1012026", "UNKNOWN  #"}, {"1A012026", "UNKNOWN  #"}};
  for (auto* program : {&KDR1220, &KDRC_MONTH_NAME}) {
    for (const auto& c : cases) EXPECT_EQ(nameOf(program, c.date), c.name) << c.date;
  }
}

TEST(DateRoutines, MonthNamesOfYearMonthDayDates) {
  for (auto* program : {&KDR1225, &KDRC_MONTH_NAME_YMD}) {
    // Here the month is the fifth and sixth character: "20261225" gives 12, and "20260015" gives
    // 00, which has no name.
    EXPECT_EQ(nameOf(program, "20261225"), "DECEMBER #");
    EXPECT_EQ(nameOf(program, "19990101"), "JANUARY  #");
    EXPECT_EQ(nameOf(program, "20260015"), "UNKNOWN  #");
  }
}

}  // namespace
