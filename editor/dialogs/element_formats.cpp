// The element dialog's pages over an element's format options: the numeric options at +1 to +38
// of its description (the edit field's numeric format shifted to +1), its mask, its date and time.
#include "editor/dialogs/element_formats.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "common/fixed_text.h"
#include "editor/dialogs/control_flags.h"
#include "editor/dialogs/element_dialog.h"
#include "editor/dialogs/panels/PQVCTLXX.h"
#include "editor/model/picture_builder.h"
#include "runtime/entries.h"
#include "runtime/records/locale_info.h"

namespace qv::dialogs {
namespace {

namespace P = PQVCTLXX;
// The highest field number. The table below has one more slot, because numbers start at 1 and slot
// 0 holds a null pointer.
constexpr int kFields = 93;

// The dialog's fields by number.
const copybook::Item& fieldItem(int n) {
  // The position in this table is the field number that the rest of the code uses, so an entry
  // moved or inserted shifts the later ones. Loops such as 45 + k also rely on neighbouring
  // entries. There is no range check: n must be 1 to 93, since 0 would dereference the null entry.
  static const copybook::Item* const items[kFields + 1] = {
      nullptr,                   &P::CTLXX_NUMERIC,          &P::CTLXX_NON_NUMERIC,       &P::CTLXX_HEXADECIMAL,
      &P::CTLXX_INTEGER,         &P::CTLXX_DECIMALS,         &P::CTLXX_BYTES,             &P::CTLXX_BYTES_CAPTION,
      &P::CTLXX_INTEGER_CAPTION, &P::CTLXX_DECIMAL_CAPTION,  &P::CTLXX_ANY,               &P::CTLXX_ALPHABETIC,
      &P::CTLXX_ALPHANUMERIC,    &P::CTLXX_DIGITS,           &P::CTLXX_MIXED,             &P::CTLXX_LOWER,
      &P::CTLXX_UPPER,           &P::CTLXX_FIRST_UPPER,      &P::CTLXX_ZERO_STANDARD,     &P::CTLXX_ZERO_LEADING,
      &P::CTLXX_ZERO_ALL,        &P::CTLXX_ZERO_STARS,       &P::CTLXX_THOUSANDS_DECIMAL, &P::CTLXX_TRAILING_ZERO,
      &P::CTLXX_BLANK_ZERO,      &P::CTLXX_THOUSANDS_INTEGER, &P::CTLXX_FLOAT,            &P::CTLXX_FIXED,
      &P::CTLXX_SIGN_LEADING,    &P::CTLXX_SIGN_TRAILING,    &P::CTLXX_SIGN_PARENS,       &P::CTLXX_CURRENCY_PREFIX,
      &P::CTLXX_CURRENCY_SUFFIX, &P::CTLXX_SIGN_PRECEDES,    &P::CTLXX_SIGN_FOLLOWS,      &P::CTLXX_CURRENCY_SPACE,
      &P::CTLXX_SHOW_NEGATIVE,   &P::CTLXX_SHOW_POSITIVE,    &P::CTLXX_SIGN_SPACE,        &P::CTLXX_PICTURE,
      &P::CTLXX_LEFT,            &P::CTLXX_CENTER,           &P::CTLXX_RIGHT,             &P::CTLXX_DATA_INDICATOR,
      &P::CTLXX_PATTERN,         &P::CTLXX_NO_LEADING,       &P::CTLXX_NO_TRAILING,       &P::CTLXX_NO_LEFT_BLANKS,
      &P::CTLXX_NO_RIGHT_BLANKS, &P::CTLXX_TEST_DATA,        &P::CTLXX_TEST_DISPLAY,      &P::CTLXX_SYMBOLIC,
      &P::CTLXX_CAPTION,         &P::CTLXX_NAME,             &P::CTLXX_HEADING,           &P::CTLXX_THOUSANDS_CUSTOM,
      &P::CTLXX_DECIMAL_CUSTOM,  &P::CTLXX_DECIMAL_CHARACTER, &P::CTLXX_CURRENCY_CUSTOM,  &P::CTLXX_CURRENCY_TEXT,
      &P::CTLXX_NEGATIVE_CUSTOM, &P::CTLXX_NEGATIVE_TEXT,    &P::CTLXX_THOUSANDS_CHARACTER, &P::CTLXX_POSITIVE_CUSTOM,
      &P::CTLXX_POSITIVE_TEXT,   &P::CTLXX_LOCALE_SYMBOLS,   &P::CTLXX_CUSTOM_SYMBOLS,    &P::CTLXX_DATE_TIME,
      &P::CTLXX_DATE_PICKER,     &P::CTLXX_TIME_SEPARATOR,   &P::CTLXX_TIME_SEPARATOR_CHAR, &P::CTLXX_DATE_SEPARATOR,
      &P::CTLXX_DATE_SEPARATOR_CHAR, &P::CTLXX_LOCALE_SEPARATORS, &P::CTLXX_LONG_DATE,    &P::CTLXX_NUMERIC_DATE,
      &P::CTLXX_24_HOUR,         &P::CTLXX_AM_PM,            &P::CTLXX_HHMM,              &P::CTLXX_HHMMSS,
      &P::CTLXX_MMDDYY,          &P::CTLXX_MMDDCCYY,         &P::CTLXX_YYMMDD,            &P::CTLXX_CCYYMMDD,
      &P::CTLXX_DDMMCCYY,        &P::CTLXX_DDMMYY,           &P::CTLXX_DATE_FIELD,        &P::CTLXX_TIME_FIELD,
      &P::CTLXX_WINDOWS_TIME,    &P::CTLXX_DATE_BLANK,       &P::CTLXX_CURRENCY,          &P::CTLXX_NO_SYMBOL,
      &P::CTLXX_PERCENT,         &P::CTLXX_TIME_PICKER};
  return *items[n];
}

// Bits count from the high-order end and run on across bytes: bit 0 is 0x80 of b[0], bit 7 is 0x01
// of b[0], bit 11 is 0x10 of b[1].
bool bit(const std::uint8_t* b, int n) { return (b[n / 8] & (0x80 >> (n % 8))) != 0; }
// A false value leaves the bit as it stands instead of clearing it, so an option reads as off only
// if its byte was zeroed beforehand, as writeMask and writeDateTime do.
void setBit(std::uint8_t* b, int n, bool value) {
  if (value) b[n / 8] = static_cast<std::uint8_t>(b[n / 8] | (0x80 >> (n % 8)));
}

// A text's length without its trailing spaces and control characters.
std::size_t textLength(std::string_view s) {
  // The comparison is unsigned so that characters above 0x7F do not count as control characters
  // where char is signed. NULs are trimmed too, so a field filled with '\0' has length 0.
  std::size_t n = s.size();
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
  return n;
}

// The pattern up to its first run of three spaces.
std::string patternOf(std::string_view pattern) {
  // One or two spaces in a row stay part of the pattern: "##  ##   x" gives "##  ##". Without a
  // run of three the whole text is returned, trailing blanks included.
  const std::size_t gap = pattern.find("   ");
  return std::string(pattern.substr(0, gap == std::string_view::npos ? pattern.size() : gap));
}

// Layout of the numeric options after the data-type code.
namespace numeric {
// The flags take two bytes, 0 and 1, for bits 0 to 15. The texts start at 8 and have 30 bytes,
// which ends exactly at the 38 of kFormatBytes.
constexpr int kFlags = 0, kDecimal = 2, kThousands = 3, kZeros = 4, kPositive = 5, kNegative = 6, kCurrency = 7,
              kTexts = 8, kTextRoom = 30;
// Shares the byte of the custom thousands character: 0 means no custom character, 1 no thousands
// separator, and another value is the character itself.
constexpr std::uint8_t kNoThousands = 0x01;
}  // namespace numeric
namespace mask {
// One flag byte, one indicator byte and 36 pattern bytes fill the 38 bytes of the options.
constexpr int kFlags = 0, kIndicator = 1, kPattern = 2, kPatternRoom = 36;
}
namespace datetime {
constexpr int kFlags = 0, kDateLength = 1, kDateSeparator = 2, kTimeSeparator = 3;
// Bit numbers within the single flag byte, counted from the high-order end, so kYearFirst is 0x80
// and k24Hour is 0x01.
constexpr int kYearFirst = 0, kDayFirst = 1, kNoPicker = 2, kLongDate = 3, kBlankZero = 5, kWindowsTime = 6,
              k24Hour = 7;
}  // namespace datetime

// The date and time digits of a date/time element: without a length it is a time of six digits.
std::pair<int, int> dateAndTime(std::uint8_t* b, std::int16_t& length) {
  using namespace datetime;
  // Writes to the element as well as reading it: the length becomes 6 and the date length and
  // flags are zeroed, while the separators stay.
  if (length <= 0) {
    length = 6;
    b[kDateLength] = 0;
    b[kFlags] = 0;
  }
  const int date = b[kDateLength];
  // The time is what the date leaves of the length: a length of 14 with a date of 8 gives {8, 6}.
  // A date longer than the length gives a time of 0, not a negative one.
  return {date, date > length ? 0 : length - date};
}

// The row order is the order in which the texts are packed, and it must match the length arrays in
// loadNumeric and writeNumeric.
constexpr int kTextFields[3][2] = {{63, 64}, {60, 61}, {58, 59}};  // positive, negative, currency: check, text

}  // namespace

bool ElementFields::on(int n) const { return d_.flag(fieldItem(n)) == '1'; }
void ElementFields::set(int n, bool value) const { d_.setFlag(fieldItem(n), value ? '1' : '0'); }
std::string ElementFields::text(int n) const { return d_.bytes(fieldItem(n)); }
void ElementFields::put(int n, std::string_view text) const { d_.put(fieldItem(n), text); }
void ElementFields::fill(int n, char byte) const { d_.fill(fieldItem(n), byte); }
std::int64_t ElementFields::digits(int n) const { return readDigits(text(n)); }
// The qualifier is needed because the member function digits hides the namespace function of the
// same name.
void ElementFields::putDigits(int n, std::int64_t value, int width) const { put(n, dialogs::digits(value, width)); }
void ElementFields::enable(int n, bool value) const {
  // enable and hide write the same attribute byte, so the later call wins: hide(n, false) also
  // enables a field that was shown disabled.
  d_.attributes(P::PQVCTLXX_ATTRIBUTE_TABLE, n)[attribute::kOption] = value ? '\0' : 'P';
}
void ElementFields::hide(int n, bool value) const {
  d_.attributes(P::PQVCTLXX_ATTRIBUTE_TABLE, n)[attribute::kOption] = value ? 'I' : '\0';
}
void ElementFields::clear(int n, bool disable) const {
  set(n, false);
  // With disable false the attribute is left alone; a field disabled earlier stays disabled.
  if (disable) enable(n, false);
}

// Several flags are stored inverted, so an all-zero area loads as a usable default: 26, 25, 36,
// 28, 31, 33, 18, 91 and the locale symbols 65 come up on.
void loadNumeric(const ElementFields& f, const model::FieldDescription& d) {
  using namespace numeric;
  const auto* b = reinterpret_cast<const std::uint8_t*>(d.EDIT_OPTIONS);
  const std::uint8_t* flags = b + kFlags;
  f.set(27, bit(flags, 0));
  f.set(26, !bit(flags, 0));
  f.set(25, b[kThousands] != kNoThousands);
  f.set(22, bit(flags, 1));
  f.set(36, !bit(flags, 2));
  f.set(37, bit(flags, 3));
  // Exactly one sign position is chosen: bit 4 wins over bit 5, and with neither set it is 28.
  const int sign = bit(flags, 4) ? 30 : bit(flags, 5) ? 29 : 28;
  for (int n : {28, 29, 30}) f.set(n, n == sign);
  f.set(38, bit(flags, 7));
  // Custom symbols: the three texts one after the other, each kept only while they fit.
  for (int n : {55, 56, 58, 60, 63, 65, 66}) f.set(n, false);
  for (int n : {57, 59, 61, 62, 64}) f.fill(n, '\0');
  int at = kTexts, used = 0;
  const int lengths[3] = {b[kPositive], b[kNegative], b[kCurrency]};
  for (int k = 0; k < 3; ++k) {
    // A length above 30 counts as no text. This is also how the percent marker passes through: '%'
    // is 37, so it is not taken for a currency text of 37 bytes.
    const int n = lengths[k] > kTextRoom ? 0 : lengths[k];
    if (n <= 0 || used + n > kTextRoom) continue;
    // At most 16 bytes are shown, but the position moves on by the full stored length so that the
    // next text is found. With lengths 2 and 1 the positive text is at 8, the negative at 10 and
    // the currency at 11.
    f.put(kTextFields[k][1], std::string(reinterpret_cast<const char*>(b + at), std::min(n, 16)));
    f.set(kTextFields[k][0], true);
    at += n;
    used += n;
  }
  if (b[kDecimal] != 0) {
    f.put(57, std::string(1, static_cast<char>(b[kDecimal])));
    f.set(56, true);
  }
  if (b[kThousands] != 0 && b[kThousands] != kNoThousands) {
    f.put(62, std::string(1, static_cast<char>(b[kThousands])));
    f.set(55, true);
  }
  // Computed from the choices just set, so it must follow the symbol loading above. Fields 65 and
  // 66 are opposites.
  const bool custom = f.on(55) || f.on(56) || f.on(58) || f.on(60) || f.on(63);
  f.set(66, custom);
  f.set(65, !custom);
  // Values other than 0, 1 and 2 select 21, for which writeNumeric stores '*'.
  const int zero = b[kZeros] == 0 ? 18 : b[kZeros] == 1 ? 19 : b[kZeros] == 2 ? 20 : 21;
  for (int n : {18, 19, 20, 21}) f.set(n, n == zero);
  f.set(23, bit(flags, 8));
  f.set(24, bit(flags, 11));
  // Bit 12 says that there is a symbol at all; the currency length byte then tells percent from
  // currency.
  const int symbol = !bit(flags, 12) ? 91 : b[kCurrency] == '%' ? 92 : 90;
  for (int n : {90, 91, 92}) f.set(n, n == symbol);
  f.set(32, bit(flags, 9));
  f.set(31, !bit(flags, 9));
  f.set(34, bit(flags, 6));
  f.set(33, !bit(flags, 6));
  f.set(35, bit(flags, 10));
}

void writeNumeric(const ElementFields& f, model::FieldDescription& d) {
  using namespace numeric;
  std::uint8_t* b = formatBytes(d);
  // The positive, negative and currency texts packed in that order; a text that no longer fits
  // within the 30 bytes is kept as far as it fits, its length saying so.
  int at = kTexts;
  const int lengthAt[3] = {kPositive, kNegative, kCurrency};
  for (int k = 0; k < 3; ++k) {
    b[lengthAt[k]] = 0;
    if (!f.on(kTextFields[k][0])) continue;
    const std::string t = f.text(kTextFields[k][1]);
    // The room left is 38 minus the current position. After two texts of 14 bytes the position is
    // 36, so a third text keeps 2 bytes.
    const int n = std::min(static_cast<int>(textLength(t)), kTexts + kTextRoom - at);
    std::memcpy(b + at, t.data(), static_cast<std::size_t>(n));
    b[lengthAt[k]] = static_cast<std::uint8_t>(n);
    at += n;
  }
  b[kThousands] = f.on(55) ? static_cast<std::uint8_t>(f.text(62)[0]) : 0;
  b[kDecimal] = f.on(56) ? static_cast<std::uint8_t>(f.text(57)[0]) : 0;
  // Must come after the custom character is stored, since it replaces that byte when neither
  // thousands choice is on.
  if (!f.on(25) && !f.on(22)) b[kThousands] = kNoThousands;
  std::uint8_t* flags = b + kFlags;
  setBit(flags, 1, f.on(22));
  setBit(flags, 0, f.on(27));
  setBit(flags, 2, !f.on(36));
  setBit(flags, 3, f.on(37));
  setBit(flags, 4, f.on(30));
  setBit(flags, 5, f.on(29));
  setBit(flags, 6, f.on(34));
  setBit(flags, 7, f.on(38));
  setBit(flags, 8, f.on(23));
  setBit(flags, 11, f.on(24));
  setBit(flags, 12, f.on(90) || f.on(92));
  setBit(flags, 9, f.on(32));
  setBit(flags, 10, f.on(35));
  b[kZeros] = f.on(19) ? 0x01 : f.on(20) ? 0x02 : f.on(21) ? '*' : 0x00;
  // The percent marker shares its byte with the currency symbol's length, which it replaces only
  // when the percent symbol is chosen.
  if (f.on(92)) b[kCurrency] = '%';
}

void loadMask(const ElementFields& f, const model::FieldDescription& d, int length, bool symbolic) {
  using namespace mask;
  const auto* b = reinterpret_cast<const std::uint8_t*>(d.EDIT_OPTIONS);
  f.put(43, "");
  f.put(44, "");
  if (b[kIndicator] > ' ') f.put(43, std::string(1, static_cast<char>(b[kIndicator])));
  const std::string_view pattern(reinterpret_cast<const char*>(b + kPattern), kPatternRoom);
  // Without a pattern the sample test data in field 49 is left as it was.
  if (nameGiven(pattern)) {
    f.put(44, untilNul(pattern.data(), 30));
    std::string sample;
    // Digits count up from 1 and wrap through 0, so a symbolic element of length 12 gets
    // "123456789012". The sample stops at 30 characters, and a length of 0 or below produces none.
    for (int k = 1; k <= std::min(length, 30); ++k) sample += symbolic ? static_cast<char>('0' + k % 10) : 'a';
    if (!sample.empty()) f.put(49, sample);
  }
  for (int k = 0; k < 4; ++k) f.set(45 + k, bit(b + kFlags, k));
}

void writeMask(const ElementFields& f, model::FieldDescription& d) {
  using namespace mask;
  std::uint8_t* b = formatBytes(d);
  // Zeroing first gives setBit clean bytes and leaves the pattern NUL-terminated.
  std::memset(b, 0, kFormatBytes);
  const std::string indicator = f.text(43);
  const std::string pattern = f.text(44);
  // A mask needs both an indicator and a pattern. If either is absent the whole area stays zero,
  // and the four options are not kept either.
  if (static_cast<unsigned char>(indicator[0]) <= ' ' || !nameGiven(pattern)) return;
  for (int k = 0; k < 4; ++k) setBit(b + kFlags, k, f.on(45 + k));
  b[kIndicator] = static_cast<std::uint8_t>(indicator[0]);
  const std::string p = patternOf(pattern);
  // Copies at most 35 of the 36 bytes, so the last one remains NUL.
  std::memcpy(b + kPattern, p.data(), std::min<std::size_t>(p.size(), kPatternRoom - 1));
}

void loadDateTime(const ElementFields& f, model::FieldDescription& d, std::int16_t& length) {
  using namespace datetime;
  std::uint8_t* b = formatBytes(d);
  f.put(43, "");
  f.put(44, "");
  // May change the length and the options of the element, so the comparisons and flag reads below
  // must come after it.
  const auto [date, time] = dateAndTime(b, length);
  f.set(86, date != 0);
  // A date longer than the length turns this on as well; the time check further down turns it off
  // again because the time is then 0.
  f.set(87, date != length);
  const bool locale = b[kDateSeparator] == 0 && b[kTimeSeparator] == 0;
  f.set(73, locale);
  f.set(69, b[kTimeSeparator] != 0);
  f.set(71, b[kDateSeparator] != 0);
  if (b[kTimeSeparator] != 0) f.put(70, std::string(1, static_cast<char>(b[kTimeSeparator])));
  if (b[kDateSeparator] != 0) f.put(72, std::string(1, static_cast<char>(b[kDateSeparator])));
  const std::uint8_t* flags = b + kFlags;
  for (int n : {80, 81, 82, 83, 84, 85, 78, 79}) f.set(n, false);
  if (f.on(86)) {
    const bool year = bit(flags, kYearFirst), day = bit(flags, kDayFirst);
    // The year-first flag wins over day-first; with neither set the month comes first. A date
    // length other than 6 or 8 turns the date choice off, and the date block below is then
    // skipped.
    if (date == 8) f.set(year ? 83 : day ? 84 : 81, true);
    else if (date == 6) f.set(year ? 82 : day ? 85 : 80, true);
    else f.set(86, false);
  }
  if (f.on(87)) {
    if (time == 6) f.set(79, true);
    else if (time == 4) f.set(78, true);
    else f.set(87, false);
  }
  const bool picker = !bit(flags, kNoPicker);
  if (f.on(86)) {
    f.enable(89, true);
    f.set(68, picker);
    f.set(74, picker && bit(flags, kLongDate));
    f.set(75, picker && !bit(flags, kLongDate));
    f.set(89, !picker && bit(flags, kBlankZero));
  }
  if (f.on(87)) {
    f.enable(88, picker);
    f.set(93, picker);
    // The Windows time format counts only together with the picker; otherwise the 24-hour flag
    // decides between 76 and 77.
    const int shown = picker && bit(flags, kWindowsTime) ? 88 : bit(flags, k24Hour) ? 76 : 77;
    for (int n : {76, 77, 88}) f.set(n, n == shown);
  }
  // Called for its effect on DATA_TYPE; the returned PICTURE is not used. It reads field 68, so it
  // has to follow the picker choices set above.
  dateTimePicture(f, d, length);
}

void writeDateTime(const ElementFields& f, model::FieldDescription& d, std::int16_t& length) {
  using namespace datetime;
  std::uint8_t* b = formatBytes(d);
  std::memset(b, 0, kFormatBytes);
  // The four-digit-year layouts 81, 83 and 84 take 8 digits, the others 6. CCYYMMDD with HHMM
  // therefore gives a length of 12.
  const int date = !f.on(86) ? 0 : (f.on(83) || f.on(81) || f.on(84)) ? 8 : 6;
  const int time = !f.on(87) ? 0 : f.on(79) ? 6 : 4;
  // With neither date nor time chosen this is 0, which dateTimePicture at the end turns into a
  // time of six digits with DATA_TYPE 'T'.
  length = static_cast<std::int16_t>(date + time);
  b[kDateLength] = static_cast<std::uint8_t>(date);
  std::uint8_t* flags = b + kFlags;
  setBit(flags, kYearFirst, f.on(83) || f.on(82));
  setBit(flags, kDayFirst, f.on(84) || f.on(85));
  if (f.on(86)) {
    if (f.on(68)) {
      setBit(flags, kLongDate, f.on(74));
    } else {
      setBit(flags, kNoPicker, true);
      setBit(flags, kBlankZero, f.on(89));
    }
  }
  if (f.on(87)) {
    if (f.on(93)) {
      // The picker flag is one for the date and the time: a time picker clears it.
      flags[0] = static_cast<std::uint8_t>(flags[0] & ~(0x80 >> kNoPicker));
      setBit(flags, kWindowsTime, f.on(88));
      // The 24-hour choice is stored only when the Windows format is off, since that format takes
      // precedence on loading.
      if (!f.on(88)) setBit(flags, k24Hour, f.on(76));
    } else {
      setBit(flags, kNoPicker, true);
      setBit(flags, k24Hour, f.on(76));
    }
  }
  const auto separator = [&f](int check, int text) -> std::uint8_t {
    const std::string t = f.text(text);
    // An unchecked or blank separator is stored as 0. When both are 0, loadDateTime shows the
    // locale separators as chosen.
    return f.on(check) && static_cast<unsigned char>(t[0]) > ' ' ? static_cast<std::uint8_t>(t[0]) : 0;
  };
  b[kTimeSeparator] = separator(69, 70);
  b[kDateSeparator] = separator(71, 72);
  // Comes last because it derives DATA_TYPE from the length and the picker flag written above.
  dateTimePicture(f, d, length);
}

std::string dateTimePicture(const ElementFields& f, model::FieldDescription& d, std::int16_t& length) {
  using namespace datetime;
  std::uint8_t* b = formatBytes(d);
  const auto [date, time] = dateAndTime(b, length);
  (void)date;
  // A date alone takes its code from the dialog's field 68, whereas an element with a time takes
  // it from the stored picker flag. The flags must therefore be written before this runs.
  if (time == 0) d.DATA_TYPE = f.on(68) ? 'D' : 'N';
  else d.DATA_TYPE = bit(b + kFlags, kNoPicker) ? 'U' : 'T';
  return model::dateTimePicture(length);
}

std::string tryMask(const model::FieldDescription& d, std::int16_t length, std::string_view testData, bool symbolic) {
  using namespace mask;
  // Full-size areas for the formatter: its text item is 5000 bytes and its mask 1024.
  static std::array<char, 5000> text;
  // The static areas are shared between calls and refilled each time, so nothing is left from an
  // earlier trial, but two calls must not run at once.
  static std::array<std::uint8_t, 1024> area;
  text.fill(' ');
  area.fill(0);
  const auto* b = reinterpret_cast<const std::uint8_t*>(d.EDIT_OPTIONS);
  area[0] = b[kFlags];
  area[1] = b[kIndicator];
  const std::string p = patternOf(untilNul(reinterpret_cast<const char*>(b + kPattern), kPatternRoom));
  // Same order as the stored options: flags, indicator, then the pattern from byte 2. The zero
  // fill supplies the terminating NUL.
  std::memcpy(area.data() + 2, p.data(), std::min<std::size_t>(p.size(), 45));
  // At most 50 bytes of test data are used. A negative length becomes a huge unsigned value and so
  // also ends up as 50; the copy below is limited further by the size of the test data.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length), 50);
  std::memcpy(text.data(), testData.data(), std::min(n, testData.size()));
  const char type = symbolic ? 'S' : 'A';
  const std::int16_t valueLength = length;
  const LocaleInfo locale{};
  QV_MASK(text.data(), &type, &valueLength, &locale, area.data());
  // The formatter's result is read back from the same buffer, up to a NUL within 50 bytes, and cut
  // to 30 characters.
  return std::string(untilNul(text.data(), 50)).substr(0, 30);
}

}  // namespace qv::dialogs
