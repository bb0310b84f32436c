// The current date from the system clock, and the month-name table. The clock is read through the
// language's own library, as the routine has always taken the date from its language's runtime.
#include "editor/base/date_routines.h"

#include <array>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "common/display_number.h"
#include "common/fixed_text.h"

namespace {

constexpr std::array<std::string_view, 13> kMonthNames = {
    "JANUARY", "FEBRUARY",  "MARCH",   "APRIL",    "MAY",      "JUNE",    "JULY",
    "AUGUST",  "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER", "UNKNOWN",
};
constexpr std::size_t kUnknown = 12;

void currentDate(char* date) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_s(&local, &now);
  const std::string text = qv::zeroPadded(local.tm_year + 1900, 4) + qv::zeroPadded(local.tm_mon + 1, 2) +
                           qv::zeroPadded(local.tm_mday, 2);
  std::memcpy(date, text.data(), 8);
}

// Only the first two characters count, compared as text from "01" to "12".
void monthName(const char* date, char* name) {
  const std::string_view month(date, 2);
  const auto number = qv::digitsValue(month);
  const std::size_t entry =
      number && *number >= 1 && *number <= 12 ? static_cast<std::size_t>(*number - 1) : kUnknown;
  qv::setText(std::span<char>(name, 9), kMonthNames[entry]);
}

// CCYYMMDD as MMDDCCYY.
void monthNameOfYmd(const char* date, char* name) {
  char mdy[8];
  std::memcpy(mdy, date + 4, 4);
  std::memcpy(mdy + 4, date, 4);
  monthName(mdy, name);
}

}  // namespace

extern "C" void KDR8100(char* date) {
  currentDate(date);
}
extern "C" void KDR_DATE(char* date) {
  currentDate(date);
}
extern "C" void KDR1225(const char* date, char* name) {
  monthNameOfYmd(date, name);
}
extern "C" void KDRC_MONTH_NAME_YMD(const char* date, char* name) {
  monthNameOfYmd(date, name);
}
extern "C" void KDR1220(const char* date, char* name) {
  monthName(date, name);
}
extern "C" void KDRC_MONTH_NAME(const char* date, char* name) {
  monthName(date, name);
}
