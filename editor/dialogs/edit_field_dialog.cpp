// The edit field dialog QVECTL01 on its sheet PQVECTL1: the load of the record into the general
// and appearance pages, the rules of the kinds, protection and combo boxes, the PICTURE of each
// kind, the events of the loop and the write-back of names, values, flags and style words.
#include "editor/dialogs/edit_field_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/dialogs/edit_field_sheet.h"
#include "editor/dialogs/validation_dialog.h"
#include "editor/model/control_types.h"
#include "editor/model/picture_builder.h"
#include "floor/program_trace.h"

namespace qv::dialogs::edit_field {
namespace {

using copybook::Item;

// The sheet's fields by number, as the panel's header names them.
constexpr const Item* kFields[kFieldCount + 1] = {
    nullptr,
    &P::CTL1_NUMERIC, &P::CTL1_NON_NUMERIC, &P::CTL1_HEXADECIMAL, &P::CTL1_INTEGER_DIGITS, &P::CTL1_DECIMAL_DIGITS,
    &P::CTL1_BYTES, &P::CTL1_BYTES_CAPTION, &P::CTL1_ON_TOP, &P::CTL1_HORIZONTAL_SCROLL, &P::CTL1_NO_TRAILING_ZERO,
    &P::CTL1_BLANK_IF_ZERO, &P::CTL1_ZERO_BEFORE_POINT, &P::CTL1_NO_LEADING_ZERO, &P::CTL1_LEADING_ZEROS,
    &P::CTL1_ASTERISKS, &P::CTL1_THOUSANDS_INTEGER, &P::CTL1_THOUSANDS_DECIMAL, &P::CTL1_LEAVING,
    &P::CTL1_LEAVING_MODIFIED, &P::CTL1_FULL, &P::CTL1_ENTERING, &P::CTL1_LEFT_TO_RIGHT, &P::CTL1_RIGHT_TO_LEFT,
    &P::CTL1_PASSWORD, &P::CTL1_VALIDATED, &P::CTL1_VALUE, &P::CTL1_LOW_VALUE, &P::CTL1_SPACE, &P::CTL1_ZERO,
    &P::CTL1_CUSTOM_VALUE, &P::CTL1_NAME, &P::CTL1_PICTURE, &P::CTL1_TAB_STOP, &P::CTL1_SUNKEN, &P::CTL1_BORDER,
    &P::CTL1_PERSISTENT, &P::CTL1_LEFT, &P::CTL1_CENTER, &P::CTL1_RIGHT, &P::CTL1_STATIC_EDGE, &P::CTL1_OEMCONVERT,
    &P::CTL1_ANY_CHARACTER, &P::CTL1_ALPHABETIC, &P::CTL1_ALPHANUMERIC, &P::CTL1_NUMERIC_ONLY, &P::CTL1_MIXED_CASE,
    &P::CTL1_LOWER_CASE, &P::CTL1_UPPER_CASE, &P::CTL1_FIRST_UPPER, &P::CTL1_LOCALE_SYMBOLS,
    &P::CTL1_CUSTOM_SYMBOLS, &P::CTL1_CUSTOM_CURRENCY, &P::CTL1_CUSTOM_NEGATIVE, &P::CTL1_CUSTOM_POSITIVE,
    &P::CTL1_DECIMAL_CHARACTER, &P::CTL1_THOUSANDS_CHARACTER, &P::CTL1_CURRENCY_TEXT, &P::CTL1_NEGATIVE_TEXT,
    &P::CTL1_POSITIVE_TEXT, &P::CTL1_SIGN_LEADING, &P::CTL1_SIGN_TRAILING, &P::CTL1_SIGN_PARENS,
    &P::CTL1_CURRENCY_PREFIX, &P::CTL1_CURRENCY_SUFFIX, &P::CTL1_SIGN_PRECEDES, &P::CTL1_SIGN_FOLLOWS,
    &P::CTL1_CURRENCY_SPACE, &P::CTL1_SIGN_NEGATIVE, &P::CTL1_SIGN_POSITIVE, &P::CTL1_SIGN_SPACE, &P::CTL1_FLOAT,
    &P::CTL1_FIXED, &P::CTL1_INTEGER_CAPTION, &P::CTL1_DECIMAL_CAPTION, &P::CTL1_SYMBOLIC, &P::CTL1_DATA_INDICATOR,
    &P::CTL1_MASK_PATTERN, &P::CTL1_SUPPRESS_LEADING, &P::CTL1_SUPPRESS_TRAILING, &P::CTL1_SEGMENTS_LEFT,
    &P::CTL1_SEGMENTS_RIGHT, &P::CTL1_TEST_DATA, &P::CTL1_TEST_DISPLAY, &P::CTL1_EACH_CHARACTER,
    &P::CTL1_CUSTOM_THOUSANDS, &P::CTL1_CUSTOM_DECIMAL, &P::CTL1_DATE_TIME, &P::CTL1_DATE_PICKER,
    &P::CTL1_TIME_SEPARATOR, &P::CTL1_TIME_SEPARATOR_CHAR, &P::CTL1_DATE_SEPARATOR, &P::CTL1_DATE_SEPARATOR_CHAR,
    &P::CTL1_LOCALE_SEPARATORS, &P::CTL1_ARROWS, &P::CTL1_CALENDAR, &P::CTL1_LONG_DATE, &P::CTL1_SHORT_DATE,
    &P::CTL1_24_HOURS, &P::CTL1_AM_PM, &P::CTL1_HHMM, &P::CTL1_HHMMSS, &P::CTL1_MMDDYY, &P::CTL1_MMDDCCYY,
    &P::CTL1_YYMMDD, &P::CTL1_CCYYMMDD, &P::CTL1_DDMMCCYY, &P::CTL1_DDMMYY, &P::CTL1_DATE_FIELD,
    &P::CTL1_TIME_FIELD, &P::CTL1_AUTOSKIP, &P::CTL1_WINDOWS_TIME, &P::CTL1_BLANK_DATE, &P::CTL1_UNPROTECTED,
    &P::CTL1_PROTECTED_GRAY, &P::CTL1_PROTECTED, &P::CTL1_OUTPUT_ONLY, &P::CTL1_EACH_SELECTION, &P::CTL1_CURRENCY,
    &P::CTL1_PERCENT, &P::CTL1_NO_SYMBOL, &P::CTL1_TIME_PICKER, &P::CTL1_BEEP_FULL, &P::CTL1_SELECT_ON_FOCUS,
    &P::CTL1_OVERTYPE};

// The panel-4 place of every field, by number: the layout the dialog's callers and copies rely on.
constexpr int kPlaces[kFieldCount + 1] = {
    -1,  0,   1,   2,   3,   5,   7,   12,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,
    35,  36,  37,  38,  39,  40,  200, 201, 202, 203, 204, 234, 252, 253, 254, 255, 256, 257, 258, 259, 260,
    261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271, 272, 273, 274, 275, 276, 292, 308, 324, 325, 326,
    327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 352, 367, 368, 369, 399, 400, 401, 402, 403, 433,
    463, 464, 465, 466, 467, 468, 469, 470, 471, 472, 473, 474, 475, 476, 477, 478, 479, 480, 481, 482, 483,
    484, 485, 486, 487, 488, 489, 490, 491, 492, 493, 494, 495, 496, 497, 498, 499, 500, 501, 502, 503};

// The walk starts at 1 because entry 0 of kFields is null and would be dereferenced. It compares
// both the area and the offset, so a field moved to another area fails as surely as one shifted by
// a byte.
constexpr bool placesHold() {
  for (int n = 1; n <= kFieldCount; ++n)
    if (kFields[n]->area != 4 || static_cast<int>(kFields[n]->offset) != kPlaces[n]) return false;
  return true;
}
// Swapping two entries of kFields, or changing a length in the panel so that later fields shift,
// stops the build here instead of letting the dialog read the wrong bytes.
static_assert(placesHold(), "PQVECTL1's fields lie where the dialog reads them");
// These lengths agree with the places above: the name runs from 204 to 234 (30 bytes), the PICTURE
// from 234 to 252 (18) and the value from 40 to 200 (160).
static_assert(P::CTL1_NAME.length == 30 && P::CTL1_PICTURE.length == 18 && P::CTL1_VALUE.length == 160);
static_assert(P::CTL1_MASK_PATTERN.length == 30 && P::CTL1_TEST_DATA.length == 30 && P::CTL1_OVERTYPE.offset == 503);
// The first three numbers come back as events, so they must equal kTips, kSpecifyValues and kTest
// below.
static_assert(P::PQVECTL1_TOOL_TIP == 7 && P::PQVECTL1_VALUES == 8 && P::PQVECTL1_TEST_MASK == 9 &&
              P::PQVECTL1_F12_KEY == 10);

// Events of the sheet and of its push buttons.
constexpr std::int16_t kOk = 8020, kCancel = 8021, kCloseWindow = 8003, kCloseAndStop = 8010;
constexpr std::int16_t kTips = 7, kSpecifyValues = 8, kTest = 9;
// A click on field 25 arrives as 1025, and field 5 filled in arrives as 4005. The two ranges
// cannot meet while field numbers stay below 3000.
constexpr std::int16_t kHot = 1000, kFilled = 4000;

// A field's number, its place in kFields; the events a field reports are its number after kHot (a
// click) or kFilled (its text filled in).
constexpr int numberOf(const Item& item) {
  // The search compares addresses, so it finds the panel's own items and not a copy of one. An
  // item outside kFields gives 0, which would turn hot() into the bare 1000, a number no field
  // reports.
  for (int n = 1; n <= kFieldCount; ++n)
    if (kFields[n] == &item) return n;
  return 0;
}
constexpr std::int16_t hot(const Item& item) { return static_cast<std::int16_t>(kHot + numberOf(item)); }
constexpr std::int16_t filled(const Item& item) { return static_cast<std::int16_t>(kFilled + numberOf(item)); }
bool among(std::int16_t event, std::initializer_list<std::int16_t> events) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

// The style constants of the Windows SDK the dialog offers.
constexpr std::int32_t WS_CHILD_ = 0x40000000, WS_VISIBLE_ = 0x10000000, WS_DISABLED_ = 0x08000000;
constexpr std::int32_t WS_BORDER_ = 0x00800000, WS_TABSTOP_ = 0x00010000;
constexpr std::int32_t ES_CENTER_ = 0x1, ES_RIGHT_ = 0x2, ES_MULTILINE_ = 0x4, ES_UPPERCASE_ = 0x8,
                       ES_LOWERCASE_ = 0x10, ES_PASSWORD_ = 0x20, ES_AUTOHSCROLL_ = 0x80, ES_NOHIDESEL_ = 0x100,
                       ES_OEMCONVERT_ = 0x400, ES_READONLY_ = 0x800, ES_NUMBER_ = 0x2000;
// WS_EX_LTRREADING_ is zero: OR-ing it changes nothing and testing for it would succeed on any
// word. Left to right is therefore the absence of WS_EX_RTLREADING_, which is how loadStyles reads
// it.
constexpr std::int32_t WS_EX_TOPMOST_ = 0x8, WS_EX_CLIENTEDGE_ = 0x200, WS_EX_RTLREADING_ = 0x2000,
                       WS_EX_STATICEDGE_ = 0x20000, WS_EX_LTRREADING_ = 0;

// The option flags the sheet shows (the others stay clear).
namespace flag {
// kNoSelect and kNoAutoskip are stored the opposite way round to their check boxes, so loadFlags
// and writeFlags both negate them. Change one side and the other must follow.
constexpr int kLeaving = 0, kLeavingModified = 1, kFull = 2, kEntering = 3, kNoSelect = 4, kEachSelection = 6,
              kNoAutoskip = 8, kBeepFull = 9, kEachCharacter = 11, kProtected = 12, kFirstUpper = 13, kOvertype = 14;
}

// The groups of radio buttons whose choice the load step makes.
constexpr std::initializer_list<int> kKinds = {1, 75, 2, 3, 87};
constexpr std::initializer_list<int> kCharacters = {42, 43, 44, 45};
constexpr std::initializer_list<int> kCases = {46, 47, 48, 49};
constexpr std::initializer_list<int> kReading = {22, 23};
constexpr std::initializer_list<int> kJustify = {37, 38, 39};
constexpr std::initializer_list<int> kProtection = {113, 114, 115, 116};
// The order matters: writeBack takes the last of these that is on, so 30 wins over 29, 29 over 28
// and 28 over 27.
constexpr std::initializer_list<int> kValues = {27, 28, 29, 30};
// The fields of the four mask check boxes and the mask's texts.
constexpr std::initializer_list<int> kMaskChecks = {78, 79, 80, 81};
constexpr std::initializer_list<int> kMaskTexts = {76, 77, 82, 83};

}  // namespace

// The clamp keeps a number outside 1 to kFieldCount away from the null entry and the end of the
// array. Such a number silently lands on the first or last field, so a mistyped number shows up as
// a wrong field and not as a crash.
const Item& field(int n) { return *kFields[std::clamp(n, 1, kFieldCount)]; }

// The static is built on the first call and then shared by every run of the dialog, because the
// frame keeps a reference to it that must outlive each dialog object.
ProgramTrace& editTrace() {
  static ProgramTrace trace = editorTrace("QVECTL01");
  return trace;
}

// The braces fill DialogPlaces in its declared order. The 31 must remain the number of CTL1_NAME
// in kFields, since the frame takes the item and its field number as separate values.
EditFieldDialog::EditFieldDialog(const ControlCall& call)
    : ControlDialog(editTrace(),
                    {P::kAreas, P::PQVECTL1_ATTRIBUTE_TABLE, kFieldCount, &P::PQVECTL1_PAGE_FLAG, kPageCount,
                     &P::PQVECTL1_DIS_TOOL_TIP, &P::CTL1_NAME, 31, "pqvectl1"},
                    call) {}

// The one-character edits: a separator, a symbol or the mask's data indicator.
bool characterEdit(int n) { return n == 55 || n == 56 || n == 76 || n == 90 || n == 92; }

// A one-byte field is taken for a switch and turned off, unless characterEdit names it as a
// one-character text, which is cleared like the longer ones. close(10) turns a check box off,
// while close(55) empties the decimal character. The old content is gone: a later enable opens the
// field but does not bring it back.
void EditFieldDialog::close(int n) const {
  if (field(n).length == 1 && !characterEdit(n))
    set(n, false);
  else
    clear(n);
  // Protection comes on top of the reset, so a closed field neither holds a choice that writeBack
  // would store nor takes a new one.
  enable(n, false);
}

void EditFieldDialog::closeAll(std::initializer_list<int> fields) const {
  for (int n : fields) close(n);
}

void EditFieldDialog::enableAll(std::initializer_list<int> fields, bool value) const {
  for (int n : fields) enable(n, value);
}

// Bytes that are no digits are skipped, not treated as an end, so "1 2" reads as 12 and a blank
// field as 0. The cap at 99999 is applied at every step, which keeps v * 10 far from overflowing
// an int.
int EditFieldDialog::digits(int n) const {
  int v = 0;
  for (const char c : panel().bytes(field(n)))
    if (std::isdigit(static_cast<unsigned char>(c))) v = std::min(v * 10 + (c - '0'), 99999);
  return v;
}

// The number is padded to the field's own length, so 7 in the two-byte field 4 is stored as 07.
// Negative values become 0. Callers limit a count to what the field can hold before passing it.
void EditFieldDialog::putDigits(int n, int value) const {
  panel().put(field(n), zeroPadded(std::max(value, 0), static_cast<int>(field(n).length)));
}

// The first field that is on wins, in the order of the list, and 0 means none is. The VALUE radios
// need the opposite order, which is why writeBack has its own loop for them.
int EditFieldDialog::chosen(std::initializer_list<int> fields) const {
  for (int n : fields)
    if (on(n)) return n;
  return 0;
}

// One pass both sets the choice and clears its rivals. A number that is not in the group turns the
// whole group off.
void EditFieldDialog::choose(int n, std::initializer_list<int> group) const {
  for (int g : group) set(g, g == n);
}

// The radios themselves are the record of the kind; no member keeps a copy. If several were on,
// the first test here would win, and none on gives Kind::None.
Kind EditFieldDialog::kind() const {
  if (on(1)) return Kind::Numeric;
  if (on(75)) return Kind::Symbolic;
  if (on(2)) return Kind::NonNumeric;
  if (on(3)) return Kind::Hexadecimal;
  if (on(87)) return Kind::DateTime;
  return Kind::None;
}

// ---- The start of every call and the load step.

void EditFieldDialog::start() {
  panel().put(field(7), "Bytes");
  panel().put(field(73), "Digits: Integer");
  panel().put(field(74), "Decimal");
  // The attributes are cleared before comboRules, which sets some of them; the other way round its
  // hidden and closed fields would be opened again.
  clearAttributes();
  comboRules();
}

// The order of the steps carries meaning. loadKind must come before the switch because kind()
// reads the radios it sets, and loadStyles comes last because it may override the character class
// loadKind chose. settle() then rebuilds the PICTURE from the digit fields, so those must hold the
// record's counts by the end of this method.
void EditFieldDialog::load() {
  model::ControlRecord& r = record();
  panel().put(field(31), trimmed(r.CTL_DATA_NAME));
  // The value field starts empty, and loadValue fills it just when the record holds a value of its
  // own.
  clear(26);
  const bool validated = r.P2_C_CONTROL_TYPE == model::kTypeValidatedEdit;
  set(25, validated);
  enable(25, validated);
  enableButton(P::PQVECTL1_DIS_VALUES, validated);
  // loadValue relies on the field 26 cleared above and opens it again for a custom value.
  loadValue();
  showPicture();
  loadKind();
  trace().line("Mask/Common Options  BEFORE", TraceValue::hex(static_cast<unsigned char>(r.CTL_EDIT_OPTIONS[0])),
               TraceValue::hex(OptionFlags::unpacked(block(), r.P2_C_FLD_PROC_OP).traced(block())));
  loadFlags();
  switch (kind()) {
    case Kind::Numeric:
      loadNumeric();
      break;
    case Kind::Symbolic:
    case Kind::NonNumeric:
    case Kind::Hexadecimal:
      loadMask();
      break;
    case Kind::DateTime:
      loadDateTime();
      break;
    case Kind::None:
      break;
  }
  trace().line("Style/Extended Style BEFORE", TraceValue::hex(static_cast<std::uint32_t>(r.P2_C_STYLE)),
               TraceValue::hex(static_cast<std::uint32_t>(r.P2_C_STYLEEX)));
  loadStyles();
}

void EditFieldDialog::loadValue() {
  const std::string_view value = trimmed(record().CTL_VALUE);
  const bool low = value == "LOW-VALUES" || value == "LOW-VALUE";
  const bool zero = value == "ZERO" || value == "ZEROS" || value == "ZEROES" || value == "0";
  // A blank value counts as SPACE. Anything outside the listed spellings is a custom value, so "0"
  // selects ZERO but "00" selects the custom radio and is shown as text.
  const bool space = value == "SPACE" || value == "SPACES" || value.empty();
  set(27, low);
  set(28, space);
  set(29, zero);
  set(30, !low && !zero && !space);
  if (on(30)) {
    enable(26, true);
    // The custom text goes in at its full stored width, not trimmed, so the panel receives the
    // same bytes the record holds.
    panel().put(field(26), std::string(record().CTL_VALUE, sizeof record().CTL_VALUE));
  }
}

void EditFieldDialog::loadKind() {
  const model::ControlRecord& r = record();
  const char code = r.P2_C_DATA_TYPE;
  // The stored length is unsigned; read as a signed 16-bit number, 0xFFFF becomes -1 and the
  // clamps below turn it into 0 instead of a huge count.
  const int length = static_cast<std::int16_t>(r.P2_C_DATA_LENGTH);
  // Both groups are turned off first, so a type code that matches none of the branches leaves no
  // radio on and kind() returns Kind::None.
  for (int n : kKinds) set(n, false);
  for (int n : kCharacters) set(n, false);
  if (model::numericCode(code)) {
    // For a numeric field the type code is itself the number of decimals, and the length counts
    // both parts. Code 2 with length 7 gives 2 decimals and 5 integer digits. numericPicture
    // stores them back the same way.
    const int decimals = static_cast<unsigned char>(code);
    set(1, true);
    putDigits(5, decimals);
    putDigits(4, std::clamp(length - decimals, 0, 99));
    putDigits(6, 0);
    set(45, true);
  } else if (code == 'S') {
    set(75, true);
    putDigits(4, std::clamp(length, 0, 99));
    putDigits(5, 0);
  } else if (model::dateTimeCode(code)) {
    set(87, true);
    putDigits(6, 0);
  } else if (code == 'A' || code == 'B' || code == 'C' || code == '9' || code == 'H') {
    set(code == 'H' ? 3 : 2, true);
    putDigits(4, 0);
    putDigits(5, 0);
    putDigits(6, std::clamp(length, 0, 99999));
    set(code == 'B' ? 43 : code == 'C' ? 44 : code == '9' ? 45 : 42, true);
  }
}

// A record with all flags clear shows "autoskip" and "select on focus" on, since those two are
// stored negated. The protected flag is not handled here: loadStyles weighs it together with the
// style bits. Flag 6 counts for a combo box alone.
void EditFieldDialog::loadFlags() {
  const OptionFlags f = OptionFlags::unpacked(block(), record().P2_C_FLD_PROC_OP);
  set(18, f[flag::kLeaving]);
  set(19, f[flag::kLeavingModified]);
  set(20, f[flag::kFull]);
  set(21, f[flag::kEntering]);
  set(122, f[flag::kBeepFull]);
  set(84, f[flag::kEachCharacter]);
  set(124, f[flag::kOvertype]);
  set(110, !f[flag::kNoAutoskip]);
  set(123, !f[flag::kNoSelect]);
  set(117, record().P2_C_CONTROL_TYPE == model::kTypeComboBox && f[flag::kEachSelection]);
  set(49, f[flag::kFirstUpper]);
}

// This runs after loadFlags and settles the groups where several bits could claim a radio, so that
// exactly one is on in justification, reading order, protection and letter case.
void EditFieldDialog::loadStyles() {
  const DebugBlock& b = block();
  const std::int32_t s = record().P2_C_STYLE, x = record().P2_C_STYLEEX;
  const OptionFlags f = OptionFlags::unpacked(b, record().P2_C_FLD_PROC_OP);
  set(33, styleHas(b, s, WS_TABSTOP_));
  set(35, styleHas(b, s, WS_BORDER_));
  set(9, styleHas(b, s, ES_AUTOHSCROLL_));
  set(36, styleHas(b, s, ES_NOHIDESEL_));
  set(24, styleHas(b, s, ES_PASSWORD_));
  set(41, styleHas(b, s, ES_OEMCONVERT_));
  set(34, styleHas(b, x, WS_EX_CLIENTEDGE_));
  set(8, styleHas(b, x, WS_EX_TOPMOST_));
  set(40, styleHas(b, x, WS_EX_STATICEDGE_));
  // Right is tested before centre, so a word with both bits shows as right. Left has no bit of its
  // own and is what remains.
  choose(styleHas(b, s, ES_RIGHT_) ? 39 : styleHas(b, s, ES_CENTER_) ? 38 : 37, kJustify);
  choose(styleHas(b, x, WS_EX_RTLREADING_) ? 23 : 22, kReading);
  // Protection is spread over two places: output only and gray are style bits, plain protected is
  // option flag 12. If several are set, output only wins, then protected, then gray.
  choose(styleHas(b, s, ES_READONLY_) ? 116 : f[flag::kProtected] ? 115 : styleHas(b, s, WS_DISABLED_) ? 114 : 113,
         kProtection);
  // First-letter upper case is an option flag with no style bit, and it wins over the lower and
  // upper case styles.
  choose(f[flag::kFirstUpper] ? 49 : styleHas(b, s, ES_LOWERCASE_) ? 47 : styleHas(b, s, ES_UPPERCASE_) ? 48 : 46,
         kCases);
  // ES_NUMBER overrides the class derived from the type code, so a field of code 'A' with this bit
  // shows as numeric only.
  if (styleHas(b, s, ES_NUMBER_)) choose(45, kCharacters);
}

// ---- The rules.

void EditFieldDialog::settle() {
  // dataTypeRules goes first because for a numeric field it opens the whole set of numeric
  // choices. The sign, currency and symbol rules run after it so that their settings are not swept
  // away by that opening.
  dataTypeRules();
  signRules();
  currencyRules();
  customSymbolRules();
  dateTimeRules();
  protectionRules();
}

void EditFieldDialog::beforeDisplay() {
  tipsRule();
  // The mask test needs its three inputs: test data (82), data indicator (76) and pattern (77).
  // With one of them blank the button is off.
  enableButton(P::PQVECTL1_DIS_TEST_MASK, !blank(82) && !blank(76) && !blank(77));
  // These rules run again before each display because an event may have gone through
  // dataTypeRules, which reopens fields in bulk.
  customSymbolRules();
  currencyRules();
  dateTimeRules();
}

// Leaving the custom value closes field 26, which also empties it, so choosing the custom radio
// again starts from a blank text.
void EditFieldDialog::valueFieldRule() const {
  if (on(30)) {
    enable(26, true);
  } else {
    close(26);
  }
}

// The numeric format, sign, currency and custom-symbol choices, opened or turned off and closed.
void EditFieldDialog::numericChoices(bool open) const {
  // Closing turns these choices off as well as protecting them, so a field that stops being
  // numeric carries no sign, currency or separator choice into writeBack. Opening just lifts the
  // protection and chooses nothing.
  const std::initializer_list<int> all = {16, 17, 71, 72, 12, 13, 14, 15, 10, 11, 68, 69, 60, 61, 62, 70, 120,
                                          118, 119, 67, 63, 64, 65, 66, 50, 51, 85, 86, 52, 53, 54, 55, 56, 57,
                                          58, 59};
  if (open)
    enableAll(all);
  else
    closeAll(all);
}

// Called from settle() and when a kind radio is clicked. Each case first locks the pages that do
// not apply, then hides, opens or closes fields and fills counts that must not be zero. The
// PICTURE is built last, from those counts.
void EditFieldDialog::dataTypeRules() {
  activatePage(kGeneral);
  // Everything is shown first so that each case need only hide its own fields and nothing stays
  // hidden from the previous kind. show and enable pass the same '\0' for on, so showing a field
  // also lifts its protection.
  for (int n : {4, 5, 6, 7, 73, 74}) show(n, true);
  valueFieldRule();
  const Kind k = kind();
  // Pages not in the list are unlocked in the same pass, so the locks of the previous kind do not
  // linger.
  const auto lock = [&](std::initializer_list<int> locked) {
    for (int p = 1; p <= kPageCount; ++p)
      lockPage(p, std::find(locked.begin(), locked.end(), p) != locked.end());
  };
  const auto characterDefaults = [&] {
    choose(46, kCases);
    choose(42, kCharacters);
    choose(22, kReading);
  };
  switch (k) {
    case Kind::Numeric:
      lock({kNonNumeric, kMasking, kDateTime});
      show(6, false);
      show(7, false);
      // A number cannot start as LOW-VALUES or SPACE, so those radios are closed and ZERO is
      // chosen unless a custom value is on.
      closeAll({27, 28});
      enable(29, true);
      enable(30, true);
      if (!on(30)) choose(29, kValues);
      // With no digits at all the PICTURE would have no position, so one integer digit is
      // supplied. Zero integers with 2 decimals is left as it is.
      if (digits(4) == 0 && digits(5) == 0) putDigits(4, 1);
      // This moves the character class to 42 even if loading chose 45, so writeStyles adds no
      // ES_NUMBER for a numeric field.
      characterDefaults();
      closeAll({41, 24});
      for (int n : kMaskChecks) close(n);
      for (int n : kMaskTexts) close(n);
      enableAll({42, 43, 44, 45, 46, 47, 48, 49, 22, 23, 112}, false);
      numericChoices(true);
      break;
    case Kind::NonNumeric:
      lock({kNumericFormat, kSigns, kDateTime});
      for (int n : {4, 5, 73, 74}) show(n, false);
      enableAll(kValues);
      // SPACE turned on, the others left: the runtime shows the last one on (ZERO after SPACE).
      if (!on(30)) set(28, true);
      // The byte count becomes the length of the PICTURE, so it is raised to at least 1.
      if (digits(6) == 0) putDigits(6, 1);
      numericChoices(false);
      enableAll({42, 43, 44, 45, 46, 47, 48, 49, 22, 23, 24, 41, 76, 77, 78, 79, 80, 81, 82, 83});
      break;
    case Kind::Symbolic:
      lock({kNumericFormat, kSigns, kDateTime});
      // A symbolic field has an integer count and nothing else: decimals and bytes are hidden, but
      // the caption and field for the integers stay visible.
      for (int n : {5, 6, 74, 7}) show(n, false);
      enableAll(kValues);
      if (digits(6) == 0) putDigits(6, 1);
      // A symbolic field of no digits would have no PICTURE.
      if (digits(4) == 0) putDigits(4, 1);
      numericChoices(false);
      // These fields are protected without being reset, unlike closeAll, so the choices on them
      // stay as they were.
      enableAll({42, 43, 44, 45, 46, 47, 48, 49, 22, 23, 24, 41}, false);
      enableAll({76, 77, 78, 79, 80, 81, 82, 83});
      break;
    case Kind::Hexadecimal:
      lock({kNumericFormat, kSigns, kMasking, kDateTime});
      for (int n : {4, 5, 73, 74}) show(n, false);
      enableAll(kValues);
      if (digits(6) == 0) putDigits(6, 1);
      numericChoices(false);
      // The masking page is locked for this kind, and closing its checks and texts keeps an
      // earlier mask from being stored out of sight.
      for (int n : kMaskChecks) close(n);
      for (int n : kMaskTexts) close(n);
      enableAll({42, 43, 44, 45, 46, 47, 48, 49, 22, 23, 24, 41});
      break;
    case Kind::DateTime:
      lock({kNonNumeric, kNumericFormat, kSigns, kMasking});
      // A date or time field takes its length from the record and the chosen format, so all the
      // digit and byte fields are hidden.
      for (int n : {4, 5, 6, 7, 73, 74}) show(n, false);
      enableAll(kValues);
      // Read as signed, a length of 0 or of 0x8000 and above counts as missing. The fallback must
      // be in the record before pictureOfKind runs at the end of this method.
      if (static_cast<std::int16_t>(record().P2_C_DATA_LENGTH) <= 0) {
        record().P2_C_DATA_LENGTH = 6;
        record().CTL_EDIT_OPTIONS[1] = 0;
      }
      numericChoices(false);
      for (int n : kMaskChecks) close(n);
      for (int n : kMaskTexts) close(n);
      characterDefaults();
      enableAll({42, 43, 44, 45, 46, 47, 48, 49, 22, 23, 24, 41}, false);
      set(24, false);
      set(41, false);
      enableAll({93, 108, 109, 112});
      break;
    case Kind::None:
      lock({});
      break;
  }
  pictureOfKind();
}

// Fields 84 and 117 are a pair: a combo box shows "each selection", the other types "each
// character", and the hidden one is turned off so its flag is not written. A combo box also loses
// "data validated".
void EditFieldDialog::comboRules() {
  if (record().P2_C_CONTROL_TYPE == model::kTypeComboBox) {
    set(84, false);
    show(84, false);
    enable(117, true);
    close(25);
  } else {
    set(117, false);
    show(117, false);
    enable(84, true);
    enable(25, true);
  }
}

void EditFieldDialog::protectionRules() {
  // Either sign of validation is enough. When the box has just been ticked, handle() calls this
  // before validatedChanged has altered the record's type, so the box has to be consulted too.
  const bool validated = record().P2_C_CONTROL_TYPE == model::kTypeValidatedEdit || on(25);
  if (validated) {
    // A validated field cannot be protected. Closing turns the three radios off, which may leave
    // the group empty, so "unprotected" is then chosen.
    closeAll({114, 115, 116});
    if (chosen(kProtection) == 0) set(113, true);
  } else {
    enableAll({114, 115, 116});
  }
  if (on(114) || on(115) || on(116)) {
    // The user does not type in a protected field, so its tab stop, autoskip, scrolling and event
    // choices are turned off, not merely grayed.
    closeAll({33, 110, 9, 18, 19, 20, 21, 84, 117});
  } else {
    enableAll({33, 110, 9, 18, 19, 20, 21, 84});
    // The list above opens field 84 for any type, so comboRules must follow to hide it again for a
    // combo box and open 117 instead.
    comboRules();
  }
}

// ---- The PICTUREs.

void EditFieldDialog::pictureOfKind() {
  // The builders write type, length and PICTURE straight into the record while the dialog is still
  // running. The caller learns from the dialog state whether to keep them.
  switch (kind()) {
    case Kind::Numeric:
      return numericPicture();
    case Kind::Symbolic:
      return symbolicPicture();
    case Kind::DateTime:
      return dateTimePicture();
    default:
      return characterPicture();
  }
}

void EditFieldDialog::showPicture() {
  const std::string_view p(record().CTL_PICTURE, sizeof record().CTL_PICTURE);
  // The PICTURE ends at its first space; if there is none, find gives npos and the whole field is
  // shown.
  panel().put(field(32), p.substr(0, p.find(' ')));
}

void EditFieldDialog::numericPicture() {
  model::ControlRecord& r = record();
  // Decimals are limited to 18 because the count doubles as the type code. With 5 integers and 2
  // decimals the code becomes 2 and the length 7, which loadKind splits again as 7 - 2 = 5.
  const int integers = digits(4), decimals = std::min(digits(5), 18);
  r.P2_C_DATA_TYPE = static_cast<char>(decimals);
  r.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(integers + decimals);
  // Either sign choice, negative or positive, gives a signed PICTURE, so a click on one of them
  // has to rebuild it.
  setText(r.CTL_PICTURE, model::numericPicture(on(68) || on(69), integers, decimals));
  showPicture();
}

void EditFieldDialog::symbolicPicture() {
  model::ControlRecord& r = record();
  const int integers = digits(4);
  r.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(integers);
  r.P2_C_DATA_TYPE = 'S';
  // The numeric builder is reused with 0 decimals; what tells this field from a whole number when
  // it is loaded again is the type code 'S'.
  setText(r.CTL_PICTURE, model::numericPicture(on(68) || on(69), integers, 0));
  showPicture();
}

void EditFieldDialog::characterPicture() {
  model::ControlRecord& r = record();
  if (kind() == Kind::Hexadecimal) {
    r.P2_C_DATA_TYPE = 'H';
  } else if (kind() == Kind::NonNumeric) {
    // This is the reverse of the mapping in loadKind: 43 is 'B', 44 is 'C', 45 is '9', and 42 or
    // no choice is 'A'. A new class must be added in both places.
    const int c = chosen(kCharacters);
    r.P2_C_DATA_TYPE = c == 43 ? 'B' : c == 44 ? 'C' : c == 45 ? '9' : 'A';
  }
  const int bytes = digits(6);
  r.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(bytes);
  // The digit counts are zeroed so that a later switch to numeric starts afresh: dataTypeRules
  // finds 0 and 0 and supplies one integer digit.
  putDigits(4, 0);
  putDigits(5, 0);
  setText(r.CTL_PICTURE, model::characterPicture(bytes));
  showPicture();
}

// ---- The write-back.

void EditFieldDialog::writeBack() {
  model::ControlRecord& r = record();
  setText(r.CTL_DATA_NAME, upperCase(text(31)));
  // "Data validated" decides between an edit and a validated edit, whichever event brought it.
  if (r.P2_C_CONTROL_TYPE == model::kTypeEdit || r.P2_C_CONTROL_TYPE == model::kTypeValidatedEdit) {
    r.P2_C_CONTROL_TYPE = on(25) ? model::kTypeValidatedEdit : model::kTypeEdit;
    if (on(25) && call().listState != nullptr && *call().listState == list_state::kNone)
      *call().listState = list_state::kLoaded;
  }
  // Of several VALUE radios on, the runtime shows (and the user sees) the last.
  int value = 0;
  for (int n : kValues)
    if (on(n)) value = n;
  // With no radio on, the value already in the record is kept. A custom value is stored with the
  // field's full bytes.
  setText(r.CTL_VALUE, value == 27   ? std::string("LOW-VALUES")
                       : value == 29 ? std::string("ZERO")
                       : value == 28 ? std::string("SPACE")
                       : value == 30 ? panel().bytes(field(26))
                                     : std::string(trimmed(r.CTL_VALUE)));
  // The options are cleared before the writer of the kind fills them, so nothing from a previously
  // chosen kind survives. Moving this below the switch would wipe what was just written.
  std::memset(r.CTL_EDIT_OPTIONS, 0, sizeof r.CTL_EDIT_OPTIONS);
  switch (kind()) {
    case Kind::Numeric:
      writeNumeric();
      break;
    case Kind::Symbolic:
    case Kind::NonNumeric:
    case Kind::Hexadecimal:
      writeMask();
      break;
    case Kind::DateTime:
      writeDateTime();
      break;
    case Kind::None:
      break;
  }
  // writeFlags comes after the switch because its trace prints the first option byte, and after
  // the type is settled because flag 6 depends on it.
  writeFlags();
  writeStyles();
}

void EditFieldDialog::writeFlags() {
  model::ControlRecord& r = record();
  // The set starts with all 16 flags off, so a flag without a field on the sheet is written as 0
  // whatever the record held.
  OptionFlags f;
  f.set(flag::kLeaving, on(P::CTL1_LEAVING));
  f.set(flag::kLeavingModified, on(P::CTL1_LEAVING_MODIFIED));
  f.set(flag::kFull, on(P::CTL1_FULL));
  f.set(flag::kEntering, on(P::CTL1_ENTERING));
  f.set(flag::kNoSelect, !on(P::CTL1_SELECT_ON_FOCUS));
  f.set(flag::kEachSelection, r.P2_C_CONTROL_TYPE == model::kTypeComboBox && on(P::CTL1_EACH_SELECTION));
  f.set(flag::kNoAutoskip, !on(P::CTL1_AUTOSKIP));
  f.set(flag::kBeepFull, on(P::CTL1_BEEP_FULL));
  f.set(flag::kEachCharacter, on(P::CTL1_EACH_CHARACTER));
  f.set(flag::kProtected, on(P::CTL1_PROTECTED));
  f.set(flag::kFirstUpper, on(P::CTL1_FIRST_UPPER));
  f.set(flag::kOvertype, on(P::CTL1_OVERTYPE));
  f.pack(block(), r.P2_C_FLD_PROC_OP);
  trace().line("Mask/Common Options   AFTER", TraceValue::hex(static_cast<unsigned char>(r.CTL_EDIT_OPTIONS[0])),
               TraceValue::hex(f.traced(block())));
}

void EditFieldDialog::writeStyles() {
  model::ControlRecord& r = record();
  const DebugBlock& b = block();
  const int justify = chosen(kJustify);
  const int cases = chosen(kCases);
  // A left-justified field with just a tab stop becomes 0x40000000 + 0x10000000 + 0x00010000 =
  // 0x50010000. Right justification adds 0x6, as ES_MULTILINE goes with it. The old word is read
  // by carried() before the assignment replaces it. Plain protected and first-letter upper case
  // add no bit here, because writeFlags stores them.
  r.P2_C_STYLE = StyleWord(b, WS_CHILD_ | WS_VISIBLE_)
                     .with(on(P::CTL1_HORIZONTAL_SCROLL), ES_AUTOHSCROLL_)
                     .with(justify == 38, ES_CENTER_)
                     .with(justify == 39, ES_RIGHT_ | ES_MULTILINE_)
                     .with(cases == 47, ES_LOWERCASE_)
                     .with(on(P::CTL1_PERSISTENT), ES_NOHIDESEL_)
                     .with(on(P::CTL1_NUMERIC_ONLY), ES_NUMBER_)
                     .with(on(P::CTL1_OEMCONVERT), ES_OEMCONVERT_)
                     .with(on(P::CTL1_PASSWORD), ES_PASSWORD_)
                     .with(on(P::CTL1_OUTPUT_ONLY), ES_READONLY_)
                     .with(cases == 48, ES_UPPERCASE_)
                     .with(on(P::CTL1_BORDER), WS_BORDER_)
                     .with(on(P::CTL1_PROTECTED_GRAY), WS_DISABLED_)
                     .with(on(P::CTL1_TAB_STOP), WS_TABSTOP_)
                     .carried(r.P2_C_STYLE, kGroupStyle)
                     .word();
  // Nothing is carried over from the old extended style: the word is made of these five choices,
  // and left to right contributes zero.
  r.P2_C_STYLEEX = StyleWord(b, 0)
                       .with(on(P::CTL1_ON_TOP), WS_EX_TOPMOST_)
                       .with(on(P::CTL1_LEFT_TO_RIGHT), WS_EX_LTRREADING_)
                       .with(on(P::CTL1_RIGHT_TO_LEFT), WS_EX_RTLREADING_)
                       .with(on(P::CTL1_STATIC_EDGE), WS_EX_STATICEDGE_)
                       .with(on(P::CTL1_SUNKEN), WS_EX_CLIENTEDGE_)
                       .word();
  trace().line("Style/Extended Style AFTER", TraceValue::hex(static_cast<std::uint32_t>(r.P2_C_STYLE)),
               TraceValue::hex(static_cast<std::uint32_t>(r.P2_C_STYLEEX)));
}

// ---- The events.

void EditFieldDialog::confirm() {
  trace().line("OK was pressed");
  // FILLER is accepted here, as refuseFiller keeps its default. When the name is refused the state
  // stays 'P' and the loop goes on, but the fields are still written to the record below.
  if (nameAccepted()) setState(dialog_state::kConfirmed);
  writeBack();
}

void EditFieldDialog::validatedChanged() {
  model::ControlRecord& r = record();
  if (on(25)) {
    // Marking the list as loaded tells the caller that values now belong to the field. The pointer
    // is null when the dialog was called without list items.
    if (call().listState != nullptr) *call().listState = list_state::kLoaded;
    r.P2_C_CONTROL_TYPE = model::kTypeValidatedEdit;
    enableButton(P::PQVECTL1_DIS_VALUES, true);
  } else {
    r.P2_C_CONTROL_TYPE = model::kTypeEdit;
    enableButton(P::PQVECTL1_DIS_VALUES, false);
  }
  // The type was set above from the same check box writeBack reads, so both reach the same result.
  writeBack();
}

void EditFieldDialog::specifyValues() {
  const ControlCall& c = call();
  std::int32_t none = 0;
  char noState = list_state::kNone;
  QVE_VALIDATEION_EDIT(c.record, c.textArea, c.listState ? c.listState : &noState, c.listData,
                       c.listSize ? c.listSize : &none);
  writeBack();
}

// The tests are independent, not a chain, so one event can trigger several, in this order. A click
// on "data validated" runs protectionRules, then the PICTURE, then validatedChanged. The kind is
// read once, before any rule runs.
void EditFieldDialog::handle(std::int16_t event) {
  const Kind k = kind();
  if (among(event, {hot(P::CTL1_NUMERIC), hot(P::CTL1_NON_NUMERIC), hot(P::CTL1_HEXADECIMAL), hot(P::CTL1_SYMBOLIC),
                    hot(P::CTL1_DATE_TIME)}))
    dataTypeRules();
  if (among(event, {hot(P::CTL1_INTEGER_DIGITS), hot(P::CTL1_DECIMAL_DIGITS), filled(P::CTL1_DECIMAL_DIGITS)}) &&
      k == Kind::Numeric)
    numericPicture();
  if (event == hot(P::CTL1_INTEGER_DIGITS) && k == Kind::Symbolic) symbolicPicture();
  if (among(event, {hot(P::CTL1_LOW_VALUE), hot(P::CTL1_SPACE), hot(P::CTL1_ZERO), hot(P::CTL1_CUSTOM_VALUE)}))
    valueFieldRule();
  if (among(event, {hot(P::CTL1_UNPROTECTED), hot(P::CTL1_PROTECTED_GRAY), hot(P::CTL1_PROTECTED),
                    hot(P::CTL1_OUTPUT_ONLY), hot(P::CTL1_VALIDATED)}))
    protectionRules();
  if (among(event, {hot(P::CTL1_BYTES), filled(P::CTL1_BYTES)}) && (k == Kind::NonNumeric || k == Kind::Hexadecimal))
    characterPicture();
  if (among(event, {hot(P::CTL1_SIGN_NEGATIVE), hot(P::CTL1_SIGN_POSITIVE)})) signRules();
  // The ranges cover the clicks (1000 + field) and the filled fields (4000 + field). OK is
  // included, and stands before confirm(), so that digits typed just before it reach the PICTURE
  // even without an event of their own.
  if ((event >= 1001 && event <= 1999) || (event >= 3001 && event <= 4999) || event == kOk) pictureOfKind();
  if (event == kTest) testMask();
  if (event == kOk) confirm();
  if (event == hot(P::CTL1_VALIDATED)) validatedChanged();
  if (event == kTips) showTips();
  if (event == kSpecifyValues) specifyValues();
  // The close box and close-and-stop end the dialog as Cancel does, so that a program told to stop can.
  if (event == kCancel || event == kCloseWindow || event == kCloseAndStop) cancel();
}

}  // namespace qv::dialogs::edit_field

// The function-level try keeps exceptions from crossing the C boundary to the caller, who sees a
// failure as a cancelled dialog. The catch writes through dialogState, so that pointer must be
// valid.
extern "C" void QVECTL01(qv::model::ControlRecord* record, char* textArea, char* listState, unsigned char* listData,
                         std::int32_t* listSize, char* dialogState) try {
  // The arguments change order here: ControlCall has the dialog state third and the list items
  // last, while this entry takes the dialog state at the end.
  qv::dialogs::edit_field::EditFieldDialog({record, textArea, dialogState, listState, listData, listSize}).run();
} catch (...) {
  *dialogState = qv::dialogs::dialog_state::kCancelled;
}

extern "C" void QVECTL01_D(qv::model::ControlRecord*, char*, char*, unsigned char*, std::int32_t*, char*) {}
