// The format pages of the edit field dialog: the numeric FORMAT-BLOCK with its signs, currency and
// custom symbols, the mask block with its test through QV_MASK, and the date/time block with its
// code and PICTURE, each loaded from the record, written back into it and kept consistent by the
// rules that run before each display.
#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/dialogs/edit_field_sheet.h"
#include "editor/model/picture_builder.h"
#include "runtime/entries/call_items.h"
#include "runtime/entries/frame.h"
#include "runtime/entries/masks.h"
#include "runtime/records/locale_info.h"

namespace qv::dialogs::edit_field {
namespace {

// The FORMAT-BLOCK's places within the record's edit options (+281 is byte 0).
constexpr int kFlags = 0, kDecimalSeparator = 2, kThousands = 3, kZeros = 4, kPositiveLength = 5,
              kNegativeLength = 6, kCurrencyLength = 7, kSymbolTexts = 8;
// The three custom texts lie back to back in these 30 bytes, positive, negative, then currency,
// with no separator between them; only the three length bytes tell where one ends and the next
// begins.
constexpr int kSymbolRoom = 30;
constexpr int kSymbolText = 16;  // each text field of the custom symbols page
// The thousands byte has three readings: 0 for no custom character, 1 for no separator at all, and
// otherwise the custom character itself.
constexpr unsigned char kNoThousands = 0x01;
// The marker is stored in the currency length byte. Its character code, 37, lies above
// kSymbolRoom, so it cannot be mistaken for a real length.
constexpr char kPercentMarker = '%';
// The mask block: its flag byte, data indicator and pattern of up to 36 bytes.
constexpr int kIndicator = 1, kPattern = 2, kPatternRoom = 36;
// The date/time block: the date part's length and the two separators.
constexpr int kDateLength = 1, kDateSeparator = 2, kTimeSeparator = 3;

// Numeric option flags.
namespace numeric {
constexpr int kFixed = 0, kThousandsInDecimals = 1, kNoNegativeSign = 2, kPositiveSign = 3, kParens = 4,
              kSignAfter = 5, kSignAfterCurrency = 6, kSignSpace = 7, kNoTrailingZeros = 8, kCurrencyAfter = 9,
              kCurrencySpace = 10, kBlankWhenZero = 11, kSymbol = 12;
}
// Date/time flags, counted in one byte.
namespace datetime {
constexpr int kYearFirst = 0, kDayFirst = 1, kNoPicker = 2, kLongDate = 3, kArrows = 4, kBlankWhenZero = 5,
              kWindowsTime = 6, kTwentyFourHours = 7;
}

std::uint8_t byteAt(const model::ControlRecord& r, int k) { return static_cast<std::uint8_t>(r.CTL_EDIT_OPTIONS[k]); }

// A text's length without its trailing blanks and control characters.
int usedLength(const std::string& s) {
  int n = static_cast<int>(s.size());
  while (n > 0 && static_cast<unsigned char>(s[static_cast<std::size_t>(n - 1)]) <= ' ') --n;
  return n;
}

// The pattern up to its first run of three spaces.
std::string beforeThreeSpaces(const std::string& s) { return s.substr(0, s.find("   ")); }

// Eight option flags, held one per byte while the code works on them and packed into a single byte
// of the record. Flag 0 is the highest bit, so flag 2 is 0x20, the value dateTimePicture tests
// directly.
class Flags8 {
 public:
  static Flags8 unpacked(const DebugBlock& b, const char* packed) {
    Flags8 f;
    win::perform<&QX_BITUNPACK>(b, static_cast<std::int16_t>(8), f.flags_, packed);
    return f;
  }
  bool operator[](int k) const { return flags_[k] != 0; }
  void set(int k, bool on) { flags_[k] = on ? 'X' : '\0'; }
  void pack(const DebugBlock& b, char* packed) const {
    win::perform<&QX_BITPACK>(b, static_cast<std::int16_t>(8), flags_, packed);
  }

 private:
  char flags_[8] = {};
};

}  // namespace

// ---- Numeric format, signs, currency and custom symbols.

void EditFieldDialog::loadNumeric() {
  const model::ControlRecord& r = record();
  const OptionFlags f = OptionFlags::unpacked(block(), r.CTL_EDIT_OPTIONS);
  choose(f[numeric::kFixed] ? 72 : 71, {71, 72});
  set(16, byteAt(r, kThousands) != kNoThousands);
  set(17, f[numeric::kThousandsInDecimals]);
  set(68, !f[numeric::kNoNegativeSign]);
  set(69, f[numeric::kPositiveSign]);
  choose(f[numeric::kParens] ? 62 : f[numeric::kSignAfter] ? 61 : 60, {60, 61, 62});
  set(70, f[numeric::kSignSpace]);
  loadCustomSymbols();
  const std::uint8_t zeros = byteAt(r, kZeros);
  choose(zeros == 0 ? 12 : zeros == 1 ? 13 : zeros == 2 ? 14 : 15, {12, 13, 14, 15});
  set(10, f[numeric::kNoTrailingZeros]);
  set(11, f[numeric::kBlankWhenZero]);
  choose(!f[numeric::kSymbol] ? 120 : byteAt(r, kCurrencyLength) == kPercentMarker ? 119 : 118, {120, 118, 119});
  choose(f[numeric::kCurrencyAfter] ? 64 : 63, {63, 64});
  choose(f[numeric::kSignAfterCurrency] ? 66 : 65, {65, 66});
  set(67, f[numeric::kCurrencySpace]);
}

void EditFieldDialog::loadCustomSymbols() {
  const model::ControlRecord& r = record();
  // Everything is switched off and emptied first, since the steps below only turn on what the
  // record holds; without this, texts of an earlier load would remain.
  for (int n : {85, 86, 52, 53, 54, 50, 51}) set(n, false);
  for (int n : {57, 58, 59, 55, 56, 92}) zero(n);
  // Lengths above the texts' room count as none ("%" among them: the percent marker).
  const auto length = [&](int k) { return byteAt(r, k) > kSymbolRoom ? 0 : static_cast<int>(byteAt(r, k)); };
  const int positive = length(kPositiveLength), negative = length(kNegativeLength), currency = length(kCurrencyLength);
  const char* texts = r.CTL_EDIT_OPTIONS + kSymbolTexts;
  // Shows at most 16 bytes, while the offsets passed in use the full stored lengths, so a positive
  // text of 20 bytes does not shift where the negative one is read.
  const auto show = [&](int n, int from, int count) {
    panel().put(field(n), std::string(texts + from, static_cast<std::size_t>(std::min(count, kSymbolText))));
  };
  if (positive > 0) {
    show(59, 0, positive);
    set(54, true);
  }
  // A text is shown only if it ends within the 30 bytes, so wrong lengths do not read past the
  // room. With lengths 20, 15 and 3 the negative text would end at 35 and the currency at 38, so
  // only the positive one appears.
  if (negative > 0 && positive + negative <= kSymbolRoom) {
    show(58, positive, negative);
    set(53, true);
  }
  if (currency > 0 && positive + negative + currency <= kSymbolRoom) {
    show(57, positive + negative, currency);
    set(52, true);
  }
  if (byteAt(r, kDecimalSeparator) != 0) {
    panel().put(field(55), std::string(1, r.CTL_EDIT_OPTIONS[kDecimalSeparator]));
    set(86, true);
  }
  if (byteAt(r, kThousands) != 0 && byteAt(r, kThousands) != kNoThousands) {
    panel().put(field(56), std::string(1, r.CTL_EDIT_OPTIONS[kThousands]));
    set(85, true);
  }
  choose(on(85) || on(86) || on(52) || on(53) || on(54) ? 51 : 50, {50, 51});
}

void EditFieldDialog::writeNumeric() {
  model::ControlRecord& r = record();
  char* o = r.CTL_EDIT_OPTIONS;
  const auto symbol = [&](int check, int text) {
    return on(check) ? panel().bytes(field(text)).substr(0, static_cast<std::size_t>(usedLength(panel().bytes(field(text)))))
                     : std::string();
  };
  const std::string positive = symbol(54, 59), negative = symbol(53, 58), currency = symbol(52, 57);
  std::memset(o + kSymbolTexts, 0, kSymbolRoom);
  int at = 0;
  // Each text packed after the one before, cut where the room runs out; its length as stored.
  const auto pack = [&](const std::string& s, int lengthByte) {
    // With texts of 16, 16 and 3 bytes, the first two are stored with lengths 16 and 14, and the
    // currency gets length 0. The lengths written therefore add up to at most 30, as
    // loadCustomSymbols requires.
    const int n = std::min(static_cast<int>(s.size()), kSymbolRoom - at);
    std::memcpy(o + kSymbolTexts + at, s.data(), static_cast<std::size_t>(n));
    o[lengthByte] = static_cast<char>(n);
    at += n;
  };
  pack(positive, kPositiveLength);
  pack(negative, kNegativeLength);
  pack(currency, kCurrencyLength);
  o[kThousands] = on(85) ? panel().bytes(field(56))[0] : '\0';
  o[kDecimalSeparator] = on(86) ? panel().bytes(field(55))[0] : '\0';
  // Must follow the store of the custom character: with 16 and 17 both off, the no-thousands value
  // replaces whatever field 56 supplied.
  if (!on(16) && !on(17)) o[kThousands] = static_cast<char>(kNoThousands);
  OptionFlags f;
  f.set(numeric::kThousandsInDecimals, on(17));
  f.set(numeric::kFixed, on(72));
  f.set(numeric::kNoNegativeSign, !on(68));
  f.set(numeric::kPositiveSign, on(69));
  f.set(numeric::kParens, on(62));
  f.set(numeric::kSignAfter, on(61));
  f.set(numeric::kSignAfterCurrency, on(66));
  f.set(numeric::kSignSpace, on(70));
  f.set(numeric::kNoTrailingZeros, on(10));
  f.set(numeric::kBlankWhenZero, on(11));
  f.set(numeric::kSymbol, on(118) || on(119));
  f.set(numeric::kCurrencyAfter, on(64));
  f.set(numeric::kCurrencySpace, on(67));
  f.pack(block(), o + kFlags);
  o[kZeros] = on(13) ? '\x01' : on(14) ? '\x02' : on(15) ? '*' : '\0';
  // One byte, two uses: the percent marker, else the custom currency's length kept from above.
  if (on(119)) o[kCurrencyLength] = kPercentMarker;
}

// The position buttons count only while a negative or positive sign can appear. With all three
// off, writeNumeric stores the same flags as for 60.
void EditFieldDialog::signRules() const {
  if (on(68) || on(69))
    enableAll({60, 61, 62, 70});
  else
    closeAll({60, 61, 62, 70});
}

void EditFieldDialog::currencyRules() const {
  if (on(118))
    enableAll({67, 63, 64, 65, 66});
  else
    closeAll({67, 63, 64, 65, 66});
}

void EditFieldDialog::customSymbolRules() const {
  if (on(51)) {
    enableAll({85, 86, 52, 53, 54, 91});
  } else if (on(50)) {
    closeAll({85, 86, 52, 53, 54, 91});
  }
  // The texts are handled after the checks, so a check closed just above empties and disables its
  // text in the same pass. If neither 50 nor 51 is on, the checks keep their state and still
  // govern their texts.
  const struct {
    int check, text;
  } pairs[] = {{85, 56}, {86, 55}, {52, 57}, {53, 58}, {54, 59}, {91, 92}};
  for (const auto& p : pairs) {
    if (on(p.check)) {
      enable(p.text, true);
    } else {
      zero(p.text);
      enable(p.text, false);
    }
  }
}

// ---- The mask and its test.

void EditFieldDialog::loadMask() {
  const model::ControlRecord& r = record();
  clear(76);
  clear(77);
  const Flags8 f = Flags8::unpacked(block(), r.CTL_EDIT_OPTIONS);
  if (byteAt(r, kIndicator) > ' ') panel().put(field(76), std::string(1, r.CTL_EDIT_OPTIONS[kIndicator]));
  const std::string pattern(r.CTL_EDIT_OPTIONS + kPattern, strnlen(r.CTL_EDIT_OPTIONS + kPattern, kPatternRoom));
  const int length = static_cast<std::int16_t>(r.P2_C_DATA_LENGTH);
  if (!trimmed(pattern).empty()) {
    panel().put(field(77), pattern.substr(0, 30));
    if (length > 0) {
      std::string sample;
      // Builds sample input of the field's length, at most 30 characters. A symbolic numeric field
      // of length 12 gets "123456789012", any other kind twelve times "a".
      for (int k = 1; k <= std::min(length, 30); ++k)
        sample += kind() == Kind::Symbolic ? static_cast<char>('0' + k % 10) : 'a';
      panel().put(field(82), sample);
    }
  }
  const int checks[] = {78, 79, 80, 81};
  for (int k = 0; k < 4; ++k) set(checks[k], f[k]);
}

void EditFieldDialog::writeMask() {
  model::ControlRecord& r = record();
  char* o = r.CTL_EDIT_OPTIONS;
  // Clearing comes before the check below, so a missing indicator or a blank pattern leaves the
  // record with no mask at all, flags included.
  std::memset(o, 0, kPattern + kPatternRoom);
  const std::string indicator = panel().bytes(field(76));
  // One or two spaces inside a pattern are kept; three in a row end it. "999 999" followed by
  // three or more blanks is stored as "999 999".
  const std::string pattern = beforeThreeSpaces(panel().bytes(field(77)));
  if (static_cast<unsigned char>(indicator[0]) <= ' ' || trimmed(pattern).empty()) return;
  Flags8 f;
  const int checks[] = {78, 79, 80, 81};
  for (int k = 0; k < 4; ++k) f.set(k, on(checks[k]));
  f.pack(block(), o + kFlags);
  o[kIndicator] = indicator[0];
  std::memcpy(o + kPattern, pattern.data(), std::min<std::size_t>(pattern.size(), kPatternRoom));
}

void EditFieldDialog::testMask() {
  // The page is written into the record first, because the flag byte, the indicator and the length
  // used below are taken from there.
  writeBack();
  model::ControlRecord& r = record();
  // The formatter's areas are larger than the dialog's: the test goes through full-size copies.
  static char text[kMaskCallTextLength];
  static unsigned char mask[kMaskCallMaskLength];
  static LocaleInfo locale;  // left unfilled: a pattern mask reads no locale field
  std::memset(mask, 0, sizeof mask);
  mask[0] = static_cast<unsigned char>(r.CTL_EDIT_OPTIONS[kFlags]);
  mask[1] = static_cast<unsigned char>(r.CTL_EDIT_OPTIONS[kIndicator]);
  const std::string pattern = beforeThreeSpaces(panel().bytes(field(77)));
  std::memcpy(mask + 2, pattern.data(), std::min<std::size_t>(pattern.size(), 47));
  const std::int16_t length = static_cast<std::int16_t>(r.P2_C_DATA_LENGTH);
  // The text area is static and keeps its contents between calls: with a length of zero or less
  // nothing is formatted, and field 83 shows the previous result again, or nothing before the
  // first test.
  if (length > 0) {
    const std::string data = panel().bytes(field(82)).substr(0, static_cast<std::size_t>(std::min<int>(length, 50)));
    std::memset(text, ' ', 50);
    std::memset(text + 50, 0, sizeof text - 50);
    std::memcpy(text, data.data(), data.size());
    panel().put(field(82), data);
    attributes(82)[attribute::kStatus] = 'R';
    const char type = kind() == Kind::Symbolic ? 'S' : 'A';
    QV_MASK(text, &type, &length, &locale, mask);
  }
  panel().put(field(83), std::string(text, strnlen(text, 50)));
  attributes(83)[attribute::kStatus] = 'R';
}

// ---- Date and time.

void EditFieldDialog::loadDateTime() {
  model::ControlRecord& r = record();
  clear(76);
  clear(77);
  trace().line("DATETIME Mask  BEFORE", TraceValue::hex(byteAt(r, kFlags)));
  // A field with no length yet starts as six digits with no date part. The lines below then read
  // it as a time only: total 6, date 0, time 6, so 109 and 101 come on. The reset precedes the
  // unpacking, so the flags read are the cleared ones.
  if (static_cast<std::int16_t>(r.P2_C_DATA_LENGTH) <= 0) {
    r.P2_C_DATA_LENGTH = 6;
    r.CTL_EDIT_OPTIONS[kDateLength] = 0;
    r.CTL_EDIT_OPTIONS[kFlags] = 0;
  }
  const Flags8 f = Flags8::unpacked(block(), r.CTL_EDIT_OPTIONS);
  const int total = static_cast<std::int16_t>(r.P2_C_DATA_LENGTH);
  const int date = byteAt(r, kDateLength);
  // For 14 digits with a date part of 8, the time part is 6. A date part longer than the total
  // leaves no time instead of a negative length.
  const int time = date > total ? 0 : total - date;
  set(108, date > 0);
  set(109, date < total);
  const std::uint8_t dateSeparator = byteAt(r, kDateSeparator), timeSeparator = byteAt(r, kTimeSeparator);
  set(93, dateSeparator == 0 && timeSeparator == 0);
  set(89, timeSeparator != 0);
  set(91, dateSeparator != 0);
  if (timeSeparator != 0) panel().put(field(90), std::string(1, static_cast<char>(timeSeparator)));
  if (dateSeparator != 0) panel().put(field(92), std::string(1, static_cast<char>(dateSeparator)));
  const std::initializer_list<int> formats = {105, 104, 103, 102, 106, 107};
  if (on(108)) {
    // A date has 8 or 6 digits; year first wins over day first, and neither flag means the third
    // order. Any other length turns 108 off, which is why the code below asks on(108) again
    // instead of looking at the length.
    if (date == 8)
      choose(f[datetime::kYearFirst] ? 105 : f[datetime::kDayFirst] ? 106 : 103, formats);
    else if (date == 6)
      choose(f[datetime::kYearFirst] ? 104 : f[datetime::kDayFirst] ? 107 : 102, formats);
    else
      set(108, false);
  }
  if (on(109)) {
    if (time == 6)
      choose(101, {101, 100});
    else if (time == 4)
      choose(100, {101, 100});
    else
      set(109, false);
  }
  if (on(108)) {
    enable(112, true);
    if (!f[datetime::kNoPicker]) {
      set(88, true);
      choose(f[datetime::kLongDate] ? 96 : 97, {97, 96});
      choose(f[datetime::kArrows] ? 94 : 95, {95, 94});
    } else {
      set(88, false);
      set(112, f[datetime::kBlankWhenZero]);
    }
  }
  if (on(109)) {
    if (!f[datetime::kNoPicker]) {
      enable(111, true);
      set(121, true);
      choose(f[datetime::kWindowsTime] ? 111 : !f[datetime::kTwentyFourHours] ? 99 : 98, {99, 111, 98});
    } else {
      enable(111, false);
      set(121, false);
      choose(f[datetime::kTwentyFourHours] ? 98 : 99, {99, 111, 98});
    }
  }
  dateTimePicture();
}

void EditFieldDialog::writeDateTime() {
  model::ControlRecord& r = record();
  char* o = r.CTL_EDIT_OPTIONS;
  // Clears the whole option area, since the numeric and mask blocks use the same bytes and
  // leftovers would be read as flags or separators.
  std::memset(o, 0, sizeof r.CTL_EDIT_OPTIONS);
  const int date = !on(108) ? 0 : (on(105) || on(103) || on(106)) ? 8 : 6;
  const int time = !on(109) ? 0 : on(101) ? 6 : 4;
  // With an eight-digit date and a six-digit time this is 14. With both 108 and 109 off it is 0,
  // which dateTimePicture turns into the six-digit default.
  r.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(date + time);
  o[kDateLength] = static_cast<char>(date);
  Flags8 f;
  f.set(datetime::kYearFirst, on(105) || on(104));
  f.set(datetime::kDayFirst, on(106) || on(107));
  if (on(108)) {
    if (on(88)) {
      f.set(datetime::kLongDate, on(96));
      f.set(datetime::kArrows, !on(95));
    } else {
      f.set(datetime::kNoPicker, true);
      f.set(datetime::kBlankWhenZero, on(112));
    }
  }
  // The time part decides last on the picker flag it shares with the date: with 88 off and 121 on,
  // the flag set above is cleared again; with 88 on and 121 off it ends up set.
  if (on(109)) {
    if (on(121)) {
      f.set(datetime::kNoPicker, false);
      if (on(111))
        f.set(datetime::kWindowsTime, true);
      else
        f.set(datetime::kTwentyFourHours, on(98));
    } else {
      f.set(datetime::kNoPicker, true);
      f.set(datetime::kWindowsTime, false);
      f.set(datetime::kTwentyFourHours, on(98));
    }
  }
  // A separator is stored only if its check is on and its character is above a blank; 0 means
  // none, and loadDateTime leaves the check off for it.
  const auto separator = [&](int check, int character) {
    const char c = panel().bytes(field(character))[0];
    return on(check) && static_cast<unsigned char>(c) > ' ' ? c : '\0';
  };
  o[kTimeSeparator] = separator(89, 90);
  o[kDateSeparator] = separator(91, 92);
  // The flags go in before the PICTURE, whose code reads the picker flag.
  f.pack(block(), o + kFlags);
  dateTimePicture();
  trace().line("DATETIME Mask  AFTER", TraceValue::hex(byteAt(r, kFlags)));
}

void EditFieldDialog::dateTimePicture() {
  model::ControlRecord& r = record();
  if (static_cast<std::int16_t>(r.P2_C_DATA_LENGTH) <= 0) {
    r.P2_C_DATA_LENGTH = 6;
    r.CTL_EDIT_OPTIONS[kDateLength] = 0;
    r.CTL_EDIT_OPTIONS[kFlags] = 0;
  }
  const int total = static_cast<std::int16_t>(r.P2_C_DATA_LENGTH);
  const int date = byteAt(r, kDateLength);
  const int time = date > total ? 0 : total - date;
  const bool noPicker = (byteAt(r, kFlags) & 0x20) != 0;
  // A date alone takes its code from button 88, D or N; once a time is present, the record's
  // picker flag chooses U or T. For 14 digits with a date part of 8 and the flag set, the code is
  // U.
  const char code = time == 0 ? (on(88) ? 'D' : 'N') : (noPicker ? 'U' : 'T');
  r.P2_C_DATA_TYPE = code;
  r.CTL_EDIT_TYPE_OPTION = code;
  setText(r.CTL_PICTURE, model::dateTimePicture(total));
  showPicture();
}

void EditFieldDialog::dateTimeRules() const {
  const std::initializer_list<int> separators = {93, 91, 92, 89, 90};
  const std::initializer_list<int> dates = {105, 104, 103, 102, 106, 107, 88, 112};
  const std::initializer_list<int> times = {101, 100, 98, 99, 111, 121};
  const std::initializer_list<int> pickerChoices = {97, 96, 95, 94};
  if (kind() != Kind::DateTime) {
    closeAll(separators);
    closeAll({108, 109});
    closeAll(dates);
    closeAll(times);
    closeAll(pickerChoices);
    zero(90);
    zero(92);
    return;
  }
  enableAll({93, 108, 109});
  if (on(93)) {
    closeAll({91, 89});
  } else {
    if (on(108)) enable(91, true); else close(91);
    if (on(109)) enable(89, true); else close(89);
  }
  const auto character = [&](int check, int n) {
    if (on(check)) {
      enable(n, true);
    } else {
      zero(n);
      enable(n, false);
    }
  };
  character(91, 92);
  character(89, 90);
  if (on(108))
    enableAll(dates);
  else
    closeAll(dates);
  if (on(109))
    enableAll(times);
  else
    closeAll(times);
  // Has to follow the opening of the date fields, which include 88: the six-digit formats close it
  // again, and the picker choices below then see it off.
  if (on(104) || on(102) || on(107))
    close(88);
  else if (on(105) || on(103) || on(106))
    enable(88, true);
  if (on(88)) {
    enableAll(pickerChoices);
    close(112);
  } else {
    closeAll(pickerChoices);
  }
}

}  // namespace qv::dialogs::edit_field
