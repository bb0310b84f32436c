// Formatting a date value: as numbers in the locale's order with a separator, or through the
// Windows short or long date format of the user's locale.
#include <windows.h>

#include <algorithm>

#include "runtime/entries.h"
#include "runtime/entries/internal/win_system.h"
#include "runtime/masks/date_time_fields.h"
#include "runtime/masks/mask_call.h"

namespace qv::mask {
namespace {

constexpr std::int32_t kFormatBufferSize = 1024;

struct Date {
  int year, month, day;
};

// Sunday 0 to Saturday 6.
int dayOfWeek(int year, int month, int day) {
  static constexpr int kMonthOffset[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 1 || month > 12) return 0;
  if (month < 3) --year;
  return (year + year / 4 - year / 100 + year / 400 + kMonthOffset[month - 1] + day) % 7;
}

void formatAsNumbers(const MaskCall& call, const Date& d, const DateLayout& layout, char separator) {
  const auto& mask = call.maskAs<DateTimeMask>();
  if (d.year == 0 && d.month == 0 && d.day == 0 && (mask.OPTIONS_1 & date::kBlankWhenZero)) {
    call.setResult({});
    return;
  }
  const int yearWidth = layout.longYear ? 4 : 2;
  char out[10];
  const auto part = [&](char* p, char which) {
    if (which == 'Y') {
      putDigits(p, d.year, yearWidth);
      return p + yearWidth;
    }
    putDigits(p, which == 'M' ? d.month : d.day, 2);
    return p + 2;
  };
  const char* order;
  switch (call.locale.DATE_ORDER) {
    case '0':
      order = "MDY";
      break;
    case '1':
      order = "DMY";
      break;
    case '2':
      order = "YMD";
      break;
    default:
      return;  // an order the masks do not know leaves TEXT as it is
  }
  char* p = out;
  for (int k = 0; k < 3; ++k) {
    if (k > 0) *p++ = separator;
    p = part(p, order[k]);
  }
  call.setResult(std::string_view(out, p - out));
}

void formatThroughWindows(const MaskCall& call, const Date& d) {
  const auto& mask = call.maskAs<DateTimeMask>();
  SYSTEMTIME st{};
  // A 2-digit year is taken in this century, for the long format as for the short one.
  st.wYear = static_cast<WORD>(d.year < 100 ? d.year + 2000 : d.year);
  st.wMonth = static_cast<WORD>(d.month);
  st.wDay = static_cast<WORD>(d.day);
  st.wDayOfWeek = static_cast<WORD>(dayOfWeek(st.wYear, d.month, d.day));
  const auto flags = static_cast<std::int32_t>(
      LOCALE_NOUSEROVERRIDE | ((mask.OPTIONS_1 & date::kLongDate) ? DATE_LONGDATE : DATE_SHORTDATE));
  const std::int32_t locale = win::getUserDefaultLcid(call.trace.block());
  char text[kFormatBufferSize + 1] = {};
  win::getDateFormat(call.trace.block(), locale, flags, &st, nullptr, text, kFormatBufferSize);
  // A failed call leaves the zeroed buffer: the text is empty.
  call.setResult(text);
}

}  // namespace

void formatDate(const MaskCall& call) {
  const auto& mask = call.maskAs<DateTimeMask>();
  const char separator = mask.SEPARATOR ? mask.SEPARATOR : call.locale.DATE_SEPARATOR;
  const DateLayout layout = dateLayout(mask.OPTIONS_1, call.length);
  // The value's digits, and those the layout reads even when the field is shorter than it.
  const int checked = std::min(std::max(call.length, layout.size()), kTextSize);
  if (!allDigits(std::string_view(call.text, checked))) {
    call.setResult({});
    return;
  }
  const char* v = call.text;
  Date d{};
  d.year = layout.longYear ? *twoDigits(v + layout.yearAt) * 100 + *twoDigits(v + layout.yearAt + 2)
                           : *twoDigits(v + layout.yearAt);
  d.month = *twoDigits(v + layout.monthAt);
  d.day = *twoDigits(v + layout.dayAt);
  if (mask.OPTIONS_1 & date::kNumbers) {
    formatAsNumbers(call, d, layout, separator);
  } else {
    formatThroughWindows(call, d);
  }
}

}  // namespace qv::mask
