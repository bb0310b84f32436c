// Parsing a typed date: digit groups read from the right, taken as month, day and year in the
// locale's order, checked by Windows, and stored in the value order of the mask.
#include <windows.h>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win_system.h"
#include "runtime/masks/date_time_fields.h"
#include "runtime/masks/mask_call.h"

namespace qv::mask {
namespace {

struct DateTexts {
  std::string_view century = "00", year = "00", month = "00", day = "00";
};

// Which group is which. Four complete groups mean that the year was typed with its century; the
// month and day then stand in the first two groups whatever the field's length, so that a 6-digit
// field reads back the 4-digit year that the Windows short date shows for it.
bool assignParts(const MaskCall& call, const DigitGroups<4>& g, DateTexts& d) {
  const bool longYear = call.length == 8;
  const bool fourGroups = g.complete(0);
  switch (call.locale.DATE_ORDER) {
    case '0':
    case '1': {
      std::string_view& first = call.locale.DATE_ORDER == '0' ? d.month : d.day;
      std::string_view& second = call.locale.DATE_ORDER == '0' ? d.day : d.month;
      first = g.text(fourGroups ? 0 : 1);
      second = g.text(fourGroups ? 1 : 2);
      if (longYear) d.century = fourGroups ? g.text(2) : "20";
      d.year = g.text(3);
      return true;
    }
    case '2':
      if (longYear) d.century = fourGroups ? g.text(0) : "20";
      d.year = g.text(1);
      d.month = g.text(2);
      d.day = g.text(3);
      return true;
    default:
      return false;
  }
}

bool validDate(const MaskCall& call, const DateTexts& d) {
  const auto century = twoDigits(d.century.data()), year = twoDigits(d.year.data());
  const auto month = twoDigits(d.month.data()), day = twoDigits(d.day.data());
  if (!century || !year || !month || !day) return false;
  int fullYear = *century * 100 + *year;
  if (fullYear < 100) fullYear += 2000;
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(fullYear);
  st.wMonth = static_cast<WORD>(*month);
  st.wDay = static_cast<WORD>(*day);
  FILETIME ft;
  return win::systemTimeToFileTime(call.trace.block(), &st, &ft);
}

}  // namespace

std::int32_t parseDate(const MaskCall& call) {
  const DigitGroups<4> groups = dateGroups(untilNul(call.text, kTextSize));
  DateTexts d;
  if (!assignParts(call, groups, d)) call.trace.line("Masker Fail (LocaleData)");
  std::int32_t rc = kDone;
  if (!validDate(call, d)) {
    rc = kInvalidDateTime;
    d = DateTexts{};
  }
  const auto& mask = call.maskAs<DateTimeMask>();
  const DateLayout layout = dateLayout(mask.OPTIONS_1, call.length);
  char value[8];
  if (layout.longYear) {
    value[layout.yearAt] = d.century[0];
    value[layout.yearAt + 1] = d.century[1];
    value[layout.yearAt + 2] = d.year[0];
    value[layout.yearAt + 3] = d.year[1];
  } else {
    value[layout.yearAt] = d.year[0];
    value[layout.yearAt + 1] = d.year[1];
  }
  value[layout.monthAt] = d.month[0];
  value[layout.monthAt + 1] = d.month[1];
  value[layout.dayAt] = d.day[0];
  value[layout.dayAt + 1] = d.day[1];
  call.setResult(std::string_view(value, layout.size()));
  return rc;
}

}  // namespace qv::mask
