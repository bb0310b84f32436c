// Parsing a typed time: digit groups read from the right as hour, minute and second, the locale's
// AM/PM marker applied, checked by Windows and stored as HHMMSS or HHMM.
#include <windows.h>

#include <algorithm>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win_system.h"
#include "runtime/masks/date_time_fields.h"
#include "runtime/masks/mask_call.h"

namespace qv::mask {
namespace {

struct TimeTexts {
  std::string_view hour = "00", minute = "00", second = "00";
};

std::string_view withoutBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

bool sameLetters(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

// True when the marker is the locale's designator of the given kind (LOCALE_S1159 or LOCALE_S2359).
bool isDesignator(const MaskCall& call, std::string_view marker, std::int32_t kind) {
  const std::int32_t locale = win::getUserDefaultLcid(call.trace.block());
  char designator[80] = {};
  win::getLocaleInfo(call.trace.block(), locale, kind, designator, sizeof designator - 1);
  const std::string_view text = withoutBlanks(untilNul(designator, sizeof designator));
  return !text.empty() && sameLetters(text, marker);
}

// The hour of a 12-hour time shown with its marker ("01:45 PM") on the 24-hour clock.
int twentyFourHour(const MaskCall& call, int hour, std::string_view tail) {
  const std::string_view marker = withoutBlanks(tail);
  if (marker.empty() || hour > 12) return hour;
  if (hour < 12 && isDesignator(call, marker, LOCALE_S2359)) return hour + 12;
  if (hour == 12 && isDesignator(call, marker, LOCALE_S1159)) return 0;
  return hour;
}

}  // namespace

std::int32_t parseTime(const MaskCall& call) {
  const DigitGroups<3> groups = timeGroups(untilNul(call.text, kTextSize));
  const bool seconds = timeHasSeconds(call.length);
  TimeTexts t;
  const bool threeGroups = seconds && groups.complete(0);
  t.hour = groups.text(threeGroups ? 0 : 1);
  t.minute = groups.text(threeGroups ? 1 : 2);
  if (threeGroups) t.second = groups.text(2);

  const auto hour = twoDigits(t.hour.data()), minute = twoDigits(t.minute.data());
  const auto second = twoDigits(t.second.data());
  bool valid = hour && minute && second;
  int hour24 = 0;
  if (valid) {
    hour24 = twentyFourHour(call, *hour, groups.tail);
    SYSTEMTIME st{};
    st.wYear = 1980;
    st.wMonth = 1;
    st.wDay = 1;
    st.wHour = static_cast<WORD>(hour24);
    st.wMinute = static_cast<WORD>(*minute);
    st.wSecond = static_cast<WORD>(*second);
    FILETIME ft;
    valid = win::systemTimeToFileTime(call.trace.block(), &st, &ft);
  }
  char value[6] = {'0', '0', '0', '0', '0', '0'};
  if (valid) {
    putDigits(value, hour24, 2);
    putDigits(value + 2, *minute, 2);
    putDigits(value + 4, *second, 2);
  }
  call.setResult(std::string_view(value, seconds ? 6 : 4));
  return valid ? kDone : kInvalidDateTime;
}

}  // namespace qv::mask
