// FIELD-MASK: the 1024-byte mask of a panel field, read by the mask kind that its data-type code
// selects, with the data-type codes and every option bit of each kind.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::mask {

constexpr int kMaskSize = 1024;
constexpr int kTextSize = 5000;   // the TEXT item of QV_MASK and QV_DEMASK
constexpr int kMaxDecimals = 18;  // data-type codes 0 to 18 are numeric fields

// Data-type codes other than the numeric ones.
namespace type {
constexpr std::uint8_t kDate = 'N';        // date in an edit field
constexpr std::uint8_t kPickerDate = 'D';  // date in a date-time control
constexpr std::uint8_t kTime = 'U';        // time in an edit field
constexpr std::uint8_t kPickerTime = 'T';  // time in a date-time control: no mask
constexpr std::uint8_t kAnyCharacters = 'A';
constexpr std::uint8_t kAlphabetic = 'B';
constexpr std::uint8_t kAlphanumeric = 'C';
constexpr std::uint8_t kDigits = '9';
constexpr std::uint8_t kSymbolic = 'S';     // phone numbers, postal codes
constexpr std::uint8_t kHexadecimal = 'H';  // no mask
}  // namespace type

#pragma pack(push, 1)

// The mask as the runtime keeps it for a field; the kind structs below read the same bytes.
struct FieldMask {
  std::uint8_t BYTES[1024];
};
QV_RECORD_SIZE(FieldMask, kMaskSize);

// Numeric kinds (codes 0 to 18).
struct NumericMask {
  std::uint8_t OPTIONS_1;
  std::uint8_t OPTIONS_2;
  char DECIMAL_SEPARATOR;        // X'00': LOCALE-INFO's
  char THOUSANDS_SEPARATOR;      // X'00': LOCALE-INFO's; X'01': none
  char ZERO_HANDLING;            // X'00' "0", X'01' nothing, X'02' leading zeros, else a fill character
  std::uint8_t POSITIVE_SIGN;    // X'00': LOCALE-INFO's; 1..16: that many pool characters; else itself
  std::uint8_t NEGATIVE_SIGN;    // likewise
  std::uint8_t CURRENCY_SYMBOL;  // likewise; the single character '%' also goes after the value
  char SYMBOL_POOL[252];         // the custom texts of the three bytes above, in their order
  char FILLER[764];
};
QV_RECORD_SIZE(NumericMask, kMaskSize);
QV_FIELD_AT(NumericMask, SYMBOL_POOL, 8);

// Insertion kinds, left to right ('A', 'B', 'C', '9') and symbolic right to left ('S').
struct PatternMask {
  std::uint8_t OPTIONS_1;
  char DATA_INDICATOR;  // the pattern character that stands for one character of the value
  char PATTERN[1022];   // insertion characters and data indicators, ended by X'00'
};
QV_RECORD_SIZE(PatternMask, kMaskSize);

// Date ('N', 'D') and time ('U') kinds.
struct DateTimeMask {
  std::uint8_t OPTIONS_1;
  char FILLER_1;
  char SEPARATOR;  // X'00': LOCALE-INFO's date or time separator
  char FILLER_2[1021];
};
QV_RECORD_SIZE(DateTimeMask, kMaskSize);

#pragma pack(pop)

namespace numeric {
// OPTIONS_1
constexpr std::uint8_t kFixedDecimals = 0x80;      // parse: no separator typed, the last digits are decimals
constexpr std::uint8_t kGroupDecimals = 0x40;      // thousands separators in the decimal part too
constexpr std::uint8_t kNoSign = 0x20;             // no negative sign shown or stored
constexpr std::uint8_t kShowPlus = 0x10;           // the positive sign for positive values
constexpr std::uint8_t kParentheses = 0x08;        // negative values in parentheses
constexpr std::uint8_t kSignAfter = 0x04;          // sign after the value
constexpr std::uint8_t kSignAfterCurrency = 0x02;  // "$-1.00" rather than "-$1.00"
constexpr std::uint8_t kBlankAfterSign = 0x01;
// OPTIONS_2
constexpr std::uint8_t kDropTrailingZeros = 0x80;
constexpr std::uint8_t kCurrencyAfter = 0x40;
constexpr std::uint8_t kBlankAfterCurrency = 0x20;
constexpr std::uint8_t kBlankWhenZero = 0x10;
constexpr std::uint8_t kShowCurrency = 0x08;
// ZERO_HANDLING and THOUSANDS_SEPARATOR codes
constexpr char kZeroShowsZero = '\x00';
constexpr char kZeroShowsNothing = '\x01';
constexpr char kLeadingZeros = '\x02';
constexpr char kNoThousands = '\x01';
}  // namespace numeric

namespace insertion {
constexpr std::uint8_t kNothingBeforeValue =
    0x80;                                          // no insertion characters before the first value character
constexpr std::uint8_t kNothingAfterValue = 0x40;  // none after the value ran out
constexpr std::uint8_t kDropLeadingBlanks = 0x20;
constexpr std::uint8_t kStopAtBlankRest = 0x10;
}  // namespace insertion

namespace symbolic {
constexpr std::uint8_t kNothingLeftOfValue = 0x80;  // no insertion characters left of a short value
constexpr std::uint8_t kDropLeadingZeros = 0x20;
constexpr std::uint8_t kDropTrailingZeros = 0x10;  // parse: the value is stored left-aligned
}  // namespace symbolic

namespace date {
constexpr std::uint8_t kYearFirst = 0x80;
constexpr std::uint8_t kDayFirst = 0x40;
constexpr std::uint8_t kNumbers = 0x20;  // numbers in LOCALE-INFO's order, else Windows' format
constexpr std::uint8_t kLongDate = 0x10;
constexpr std::uint8_t kBlankWhenZero = 0x04;
}  // namespace date

namespace time {
constexpr std::uint8_t kBlankWhenZero = 0x04;
constexpr std::uint8_t kNoPicture = 0x02;
constexpr std::uint8_t k24Hour = 0x01;
}  // namespace time

}  // namespace qv::mask
