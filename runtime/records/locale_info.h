// LOCALE-INFO: the separators, signs and formats of the user's locale that the edit masks format and
// parse with; runtime/winapi/locale_read.h fills it from Windows at start-up.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)
struct LocaleInfo {
  char DATE_SEPARATOR;       // '/'
  char DATE_ORDER;           // '0' month-day-year, '1' day-month-year, '2' year-month-day
  char TIME_SEPARATOR;       // ':'
  char TIME_FORMAT;          // '0' 12-hour, '1' 24-hour
  char DECIMAL_SEPARATOR;    // '.'
  char THOUSANDS_SEPARATOR;  // ','; a no-break space is kept as a blank
  char NEGATIVE_SIGN[16];    // NUL-ended unless it fills the field
  char POSITIVE_SIGN[16];
  char CURRENCY_SYMBOL[16];
  // The first six bytes of the main panel's panel-3 area: how the last digit of a numeric value
  // carries its sign (see runtime/panel/sign_tables.h).
  char PANEL3_BYTE_1;  // not read by the masks
  char MINUS_ZERO;
  char MINUS_NINE;
  char PANEL3_BYTE_4;  // not read by the masks
  char PLUS_ZERO;
  char PLUS_NINE;
};
#pragma pack(pop)
QV_RECORD_SIZE(LocaleInfo, 60);
QV_FIELD_AT(LocaleInfo, THOUSANDS_SEPARATOR, 5);
QV_FIELD_AT(LocaleInfo, NEGATIVE_SIGN, 6);
QV_FIELD_AT(LocaleInfo, POSITIVE_SIGN, 22);
QV_FIELD_AT(LocaleInfo, CURRENCY_SYMBOL, 38);
QV_FIELD_AT(LocaleInfo, PANEL3_BYTE_1, 54);
QV_FIELD_AT(LocaleInfo, MINUS_ZERO, 55);
QV_FIELD_AT(LocaleInfo, PLUS_NINE, 59);

}  // namespace qv
