// Formatting and parsing of field values through QV_MASK and QV_DEMASK, and the inbound move of
// an edit's text into panel-4 with its warnings.
#include "runtime/panel/controls/field_move.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/masks/field_mask.h"
#include "runtime/masks/mask_call.h"
#include "runtime/masks/stored_mask.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/controls/validation.h"

namespace qv::controls {

namespace {

// Turns stored field values into display text and typed text back into stored values. Outward,
// displayText leads through formatValue to QV_MASK; inward, getContents and unloadComboBox read a
// control, parseText and parseCore run QV_DEMASK, and storeValue writes the field, with
// markModified recording the change. The insertion point, the state of the last parse and the last
// mask are kept between calls without a lock, so the calls have to come one at a time, and the
// parse state must be read before the next parse.
constexpr std::int32_t kWorkTextSize = 32767;

int insertionPoint = 0;  // kept from an edit's fill or read-back until its next trim
// Blank after a clean parse, 'T' when data was cut, 'D' for an invalid date. Each parse starts by
// setting it back to blank.
char lastParseState = ' ';

// A numeric field's type is not a letter but its number of decimals as a binary value: X'02' means
// two. The unsigned cast keeps types above X'7F' from turning negative and passing the test.
bool numericType(char t) {
  return static_cast<std::uint8_t>(t) <= mask::kMaxDecimals;
}
bool characterType(char t) {
  return t == 'A' || t == 'B' || t == 'C' || t == '9' || t == 'S';
}

const char* typeLabel(char t) {
  if (t == 'D' || t == 'T' || t == 'N' || t == 'U') return "Date-Time";
  if (numericType(t)) return "Numeric";
  if (t == 'H') return "HEX";
  if (t == 'S') return "Num/Symbolic";
  return "NonNumeric";
}

// The mask last loaded and its key: the mask number and the panel it belongs to (its name, and the
// definition and place it was copied from). The fields of a panel share a few masks, so most
// fields of an update find theirs here instead of copying it again.
struct CurrentMask {
  bool loaded = false;
  std::uint8_t number = 0;
  char panel[8] = {};
  const void* image = nullptr;
  std::int32_t position = 0;
  std::int16_t length = 0;
  mask::FieldMask mask;
};

// The result refers to the one kept mask and holds only until another mask is loaded. A number of
// 0 or beyond the mask table gives the cleared mask, not an error.
const mask::FieldMask& loadMask(const PanelParts& parts, std::uint8_t number) {
  static CurrentMask current;
  const auto pointers = parts.image.maskPointers();
  const auto* pointer = number >= 1 && number <= pointers.size() ? &pointers[number - 1] : nullptr;
  const std::int32_t position = pointer != nullptr ? pointer->P2_MPTR : 0;
  const std::int16_t length = pointer != nullptr ? pointer->P2_MLNG : 0;
  const auto bytes = parts.image.bytes();
  char panel[8] = {};
  // When panel-1 is too short for a name, the name stays zero and the other parts of the key must
  // tell the masks apart.
  if (parts.panel1.size() >= sizeof panel) std::memcpy(panel, parts.panel1.data(), sizeof panel);
  if (current.loaded && current.number == number && current.image == bytes.data() &&
      current.position == position && current.length == length &&
      std::memcmp(current.panel, panel, sizeof panel) == 0)
    return current.mask;
  mask::clearMask(current.mask);
  if (pointer != nullptr)
    mask::copyStoredMask(std::span<const char>(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                         position, length, current.mask);
  current.loaded = true;
  current.number = number;
  std::memcpy(current.panel, panel, sizeof panel);
  current.image = bytes.data();
  current.position = position;
  current.length = length;
  return current.mask;
}

// Without globals a zeroed locale stands in, so the mask routines get a usable pointer in either
// case.
LocaleInfo* localeOf(WindowContext& context) {
  static LocaleInfo fallback{};
  return context.globals != nullptr ? &context.globals->LOCALE_INFO : &fallback;
}

// Each byte becomes two digits and a blank, the last one included: X'0A' X'FF' gives "0A FF ". The
// cap of 16000 bytes limits the text to 48000 characters, and a negative length counts as 0.
std::string hexText(std::span<const std::uint8_t> value, int length) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  const std::size_t n =
      std::min<std::size_t>({value.size(), static_cast<std::size_t>(std::max(length, 0)), 16000});
  for (std::size_t i = 0; i < n; ++i) {
    text += digits[value[i] >> 4];
    text += digits[value[i] & 15];
    text += ' ';
  }
  return text;
}

// Only capital letters count as hex digits; anything else gives -1, which parseCore turns into a
// zero byte.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Cut at the first X'00' and blank-padded (or cut) to the length.
std::string fitted(std::string_view value, int length) {
  std::string v(untilNul(value.data(), value.size()));
  v.resize(static_cast<std::size_t>(std::max(length, 0)), ' ');
  return v;
}

// Gives -1 for a character that is not a digit and for a position past the end, so callers can
// test short and blank fields without checking the length first.
int digitsAt(const std::string& s, std::size_t at, std::size_t n) {
  int v = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

std::string twoDigits(int v) {
  return {static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

}  // namespace

// A control without an entry gets length 0, for which parsing returns an empty value.
ValueForm fieldForm(const Control& c) {
  return {c.dataType, c.maskNumber, c.entry == nullptr ? 0 : c.entry->P2_C_DATA_LENGTH};
}

void keepInsertionPoint(int position) {
  insertionPoint = position;
}
char parseState() {
  return lastParseState;
}

// Blanks and zero bytes at the end are dropped, but not those before the caret, so that blanks
// just typed survive. "AB" and three blanks give "AB"; with the insertion point at 4 two of the
// blanks stay. A point beyond the value has no effect.
std::string trimValue(std::span<const std::uint8_t> value) {
  std::size_t end = value.size();
  const std::size_t caret = insertionPoint > 0 ? static_cast<std::size_t>(insertionPoint) : 0;
  // The point serves one trim only; otherwise it would hold back the trimming of the next field.
  insertionPoint = 0;
  while (end > 1 && end != caret && (value[end - 1] == ' ' || value[end - 1] == 0)) --end;
  if (end == 0) return {};
  // The trimming stops at one byte, so an all-blank field arrives here with a single blank and
  // becomes empty, unless the caret stands right behind that blank.
  if ((value[end - 1] == ' ' || value[end - 1] == 0) && end != caret) return {};
  std::string text(reinterpret_cast<const char*>(value.data()), end);
  return std::string(untilNul(text.data(), text.size()));
}

std::string formatValue(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                        const ValueForm& form, std::span<const std::uint8_t> value) {
  const char t = form.dataType;
  trace.line("Raw Data-FMT (Data/Pointer/Length) ",
             TraceValue::bytes(value.data(), std::min<std::size_t>(value.size(), 15)),
             TraceValue::text(typeLabel(t)), TraceValue::number(form.length));
  if (t == 'H') return hexText(value, form.length);
  const bool masked = numericType(t) || t == 'D' || t == 'N' || t == 'T' || t == 'U';
  const mask::FieldMask& m = loadMask(parts, form.maskNumber);
  if (!masked) {
    // Without a mask, or with one whose second byte is 0, there is no picture to apply, so the
    // text is only trimmed.
    if (!characterType(t) || form.maskNumber == 0 || m.BYTES[1] == 0) return trimValue(value);
  }
  // This path does no trimming, so the point is dropped here; otherwise the trim of some later
  // field would use it.
  insertionPoint = 0;
  std::vector<char> text(mask::kTextSize + 1, '\0');
  // The length stays below the buffer's size, so at least one zero byte follows the value. A value
  // shorter than its length is followed by zeros.
  const std::int16_t length = static_cast<std::int16_t>(std::clamp(form.length, 0, mask::kTextSize - 1));
  std::memcpy(text.data(), value.data(),
              std::min<std::size_t>(value.size(), static_cast<std::size_t>(length)));
  // The value is edited in place: the buffer goes in with the stored form and comes out with the
  // display text.
  QV_MASK(text.data(), &t, &length, localeOf(context), m.BYTES);
  return std::string(untilNul(text.data(), mask::kTextSize));
}

namespace {
// The value is returned even when the parse fails; the failure shows only in the parse state and,
// when a control is given, in the cell. Without a control no focus is moved, which parseQuietly
// relies on.
std::string parseCore(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control* c,
                      const ValueForm& form, const std::string& typed) {
  lastParseState = ' ';
  if (context.cell != nullptr) {
    // Each parse clears the error control of the one before. States '1' and '3' are left alone;
    // any other state becomes 'H'.
    context.cell->WC_ERROR_CONTROL = 0;
    if (context.cell->WC_STATE != '1' && context.cell->WC_STATE != '3') {
      if (context.cell->WC_STATE != 'H') trace.line("ENable Hot events         (Demask) ");
      context.cell->WC_STATE = 'H';
    }
  }
  const char t = form.dataType;
  const int length = std::max(form.length, 0);
  // The focus request is posted, not sent, so that it takes effect after the focus change that may
  // be under way.
  auto failed = [&](char state) {
    lastParseState = state;
    if (c == nullptr || context.cell == nullptr) return;
    context.cell->WC_STATE = '2';
    context.cell->WC_ERROR_CONTROL = static_cast<std::uint32_t>(itemOf(c->window));
    post(trace, context.window, WM_NEXTDLGCTL, itemOf(c->window), TRUE);
  };
  if (t == 'H') {
    std::string bytes(static_cast<std::size_t>(length), '\0');
    std::string digits;
    for (char ch : typed)
      if (ch != ' ') digits += ch;
    // Undoes hexText once the blanks are out. For "4F 4" the digits are 4F4: the first byte
    // becomes X'4F', the odd last digit is dropped and the remaining bytes stay zero. A pair with
    // a character that is no hex digit gives X'00' and no error.
    for (std::size_t i = 0; i < static_cast<std::size_t>(length) && 2 * i + 1 < digits.size(); ++i) {
      const int hi = hexDigit(digits[2 * i]), lo = hexDigit(digits[2 * i + 1]);
      bytes[i] = hi < 0 || lo < 0 ? '\0' : static_cast<char>(hi * 16 + lo);
    }
    return bytes;
  }
  const mask::FieldMask& m = loadMask(parts, form.maskNumber);
  std::vector<char> text(mask::kTextSize + 1, '\0');
  // One byte less than the buffer's text size, so the text always ends in a zero byte.
  const std::string input = typed.substr(0, mask::kTextSize - 1);
  std::memcpy(text.data(), input.data(), input.size());
  const std::int16_t len = static_cast<std::int16_t>(std::clamp(length, 0, mask::kTextSize - 1));
  // Type 'D' comes this way as well, since the second test does not name it; the date check
  // further down therefore concerns 'N', 'U' and 'T'.
  if (characterType(t) || !(numericType(t) || t == 'N' || t == 'U' || t == 'T')) {
    if (input.empty()) return fitted(" ", length);
    if (form.maskNumber == 0 || m.BYTES[1] == 0) {
      // Only the state is set here, not failed(): a cut character value is worth a warning, but
      // the focus is not called back. Six characters for a length of 5 set 'T', and fitted keeps
      // the first five.
      if (static_cast<int>(input.size()) > length) lastParseState = 'T';
      return fitted(input, length);
    }
    const std::int32_t rc = QV_DEMASK(text.data(), &t, &len, localeOf(context), m.BYTES);
    if (rc == mask::kCut || rc == mask::kIntegerCut) lastParseState = 'T';
    if (text[0] == '\0') return fitted(" ", length);
    return fitted(std::string_view(text.data(), static_cast<std::size_t>(len)), length);
  }
  // An emptied numeric, date or time field is parsed as a zero, not as blanks.
  if (input.empty()) text[0] = '0';
  const bool startedWithNul = typed.empty() ? false : typed[0] == '\0';
  const std::int32_t rc = QV_DEMASK(text.data(), &t, &len, localeOf(context), m.BYTES);
  const std::string result = fitted(std::string_view(text.data(), static_cast<std::size_t>(len)), length);
  if (rc == mask::kCut || rc == mask::kIntegerCut) {
    failed('T');
  } else if (rc == mask::kInvalidDateTime) {
    trace.line("Date Demask fail: Work/Strg        ", TraceValue::text(result), TraceValue::text(input));
    trace.line("              Saved/string         ", TraceValue::text(input));
    const bool allZero = std::all_of(result.begin(), result.end(), [](char ch) { return ch == '0'; });
    // An 'N' field of at most 8 bytes may be all zeros, or start with a zero byte, as a date that
    // is not filled in: "00000000" passes although no such date exists.
    if (!(t == 'N' && length <= 8 && (allZero || startedWithNul))) failed('D');
  }
  return result;
}

}  // namespace

std::string parseText(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c,
                      const ValueForm& form, const std::string& text) {
  return parseCore(trace, context, parts, &c, form, text);
}

std::string displayText(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                        const Control& c) {
  if (c.type() == ControlType::kMultiLineEdit) return trimValue(c.field);
  return formatValue(trace, context, parts, fieldForm(c), c.field);
}

// Writes straight into panel-4, blank-padded or cut: "AB" in a field of five bytes is followed by
// three blanks, and a longer value never runs into the next field.
void storeValue(const Control& c, const std::string& value) {
  if (c.field.empty()) return;
  std::memset(c.field.data(), ' ', c.field.size());
  std::memcpy(c.field.data(), value.data(), std::min(value.size(), c.field.size()));
}

// The result is all zeros when the digits are no usable date or time, so a year of 0 is the mark
// for "no value".
SYSTEMTIME pickerTime(ProgramTrace&, const PanelParts& parts, const Control& c) {
  SYSTEMTIME t{};
  const std::string v(reinterpret_cast<const char*>(c.field.data()), c.field.size());
  const std::uint8_t options = loadMask(parts, c.maskNumber).BYTES[0];
  if (c.dataType == 'D') {
    int y, mo, d;
    // March 15, 2024 is stored as 20240315 with the year first, as 15032024 with the day first,
    // and otherwise as 03152024.
    if (options & mask::date::kYearFirst) {
      y = digitsAt(v, 0, 4), mo = digitsAt(v, 4, 2), d = digitsAt(v, 6, 2);
    } else if (!(options & mask::date::kDayFirst)) {
      mo = digitsAt(v, 0, 2), d = digitsAt(v, 2, 2), y = digitsAt(v, 4, 4);
    } else {
      d = digitsAt(v, 0, 2), mo = digitsAt(v, 2, 2), y = digitsAt(v, 4, 4);
    }
    // 1601 is the first year Windows system times support. Positions that are not digits came back
    // as -1 and fail here too.
    if (y >= 1601 && mo >= 1 && mo <= 12 && d >= 1 && d <= 31) {
      t.wYear = static_cast<WORD>(y), t.wMonth = static_cast<WORD>(mo), t.wDay = static_cast<WORD>(d);
    }
    return t;
  }
  const int h = digitsAt(v, 0, 2), mi = digitsAt(v, 2, 2);
  if (h < 0 || mi < 0 || h > 23 || mi > 59) return t;
  // A system time needs a valid date even if only the time is shown, so a fixed day is filled in.
  t.wYear = 1980, t.wMonth = 1, t.wDay = 1;
  t.wHour = static_cast<WORD>(h), t.wMinute = static_cast<WORD>(mi);
  // Seconds exist only in six-digit fields. Unreadable ones come back as -1 and are clamped to 0.
  if (v.size() == 6) t.wSecond = static_cast<WORD>(std::clamp(digitsAt(v, 4, 2), 0, 59));
  return t;
}

std::string pickerDigits(ProgramTrace&, const PanelParts& parts, const Control& c, const SYSTEMTIME& t) {
  const std::uint8_t options = loadMask(parts, c.maskNumber).BYTES[0];
  if (c.dataType == 'D') {
    // A picker that delivered no date leaves the year at 0, which is stored as eight zeros,
    // whatever the order of the parts.
    if (t.wYear == 0) return std::string(8, '0');
    const std::string y = twoDigits(t.wYear / 100) + twoDigits(t.wYear % 100), mo = twoDigits(t.wMonth),
                      d = twoDigits(t.wDay);
    if (options & mask::date::kYearFirst) return y + mo + d;
    if (!(options & mask::date::kDayFirst)) return mo + d + y;
    return d + mo + y;
  }
  std::string digits = twoDigits(t.wHour) + twoDigits(t.wMinute);
  if (c.field.size() == 6) digits += twoDigits(t.wSecond);
  return digits;
}

// On a page of a property sheet the sheet is told as well, which makes its Apply button available.
void markModified(ProgramTrace& trace, WindowContext& context, const Control& c) {
  c.setAttribute(Attr::kModified, 'M');
  if (context.cell != nullptr && context.cell->WC_WINDOW_KIND == WindowKind::kSheetPage)
    post(trace, windowOf(static_cast<std::int32_t>(context.cell->WC_OWNER_HWND)), PSM_CHANGED, context.item(),
         0);
}

void showFieldError(ProgramTrace& trace, WindowContext& context, const PanelParts&, const Control& c,
                    const std::string& text) {
  // Remembers the control of the last box. The same control's next error is swallowed and clears
  // the memory, so the one after that is shown again.
  static HWND lastBoxControl = nullptr;
  if (context.cell == nullptr) return;
  // The error cell first, else help-and-errors, else the cell of messages and errors.
  for (std::int16_t usage : {3, 5, 8}) {
    // The first usage that has a cell in the status bar takes the text and no box opens; the box
    // is the last resort.
    const std::int16_t cellNumber = bars::cellForUsage(*context.cell, usage);
    if (cellNumber == 0 || context.cell->WC_STATUSBAR_HWND == 0) continue;
    bars::setCellText(trace, context, cellNumber, text);
    beep(trace, MB_OK);
    return;
  }
  // The focus that comes back when the box closes would report the same error a second time.
  if (lastBoxControl != nullptr && lastBoxControl == c.window) {
    lastBoxControl = nullptr;
    return;
  }
  // Set before the box opens, because the focus can return while showMessageBox is still running.
  lastBoxControl = c.window;
  const std::string caption = "Error!     " + std::string(trimmed(context.cell->WC_PANEL_NAME));
  bars::showMessageBox(trace, context, text, caption, MB_ICONWARNING | MB_OK);
}

// Compares what the control shows with what the field would show, and only on a difference parses,
// stores and marks it. An unchanged field therefore keeps its exact bytes.
void getContents(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c) {
  const auto type = c.type();
  if (!(c.editType() || type == ControlType::kComboBox) || c.outputOnly() || c.window == nullptr) return;
  if (c.identifier < kFirstControlIdentifier) {
    trace.line("Attempt on invalid control (statbr)");
    return;
  }
  trace.line("FIELD-GET-CONTENTS(1)              ", TraceValue::number(c.identifier));
  if (c.picker()) {
    SYSTEMTIME t{};
    sendAddress(trace, c.window, DTM_GETSYSTEMTIME, 0, &t);
    // Fitted to the field's size, because the comparison below reads that many bytes.
    const std::string digits = fitted(pickerDigits(trace, parts, c, t), static_cast<int>(c.field.size()));
    if (std::memcmp(digits.data(), c.field.data(), c.field.size()) != 0) markModified(trace, context, c);
    storeValue(c, digits);
    trace.line("Date-timep-pkr getdata (hWnd/data) ", TraceValue::hex(itemOf(c.window)),
               TraceValue::text(digits));
    return;
  }
  if (c.editType()) {
    POINT caret{};
    win::getCaretPos(trace.block(), &caret);
    // EM_CHARFROMPOS takes x in the low word and y in the high word and returns the character
    // offset in the low word: a caret at x 40, y 3 is sent as 0x00030028.
    const std::int32_t position = ((caret.y % 10000) << 16) | (caret.x % 10000 & 0xFFFF);
    const std::int32_t offset = send(trace, c.window, EM_CHARFROMPOS, 0, position) & 0xFFFF;
    if (context.p1 != nullptr) context.p1->INSERT_POINT = static_cast<std::int16_t>(offset);
    // Must be set before displayText runs below: for plain character fields its trim uses the
    // point and clears it.
    insertionPoint = offset;
    trace.line("Caret Pos+Offset (X/Y/Line/Offset) ", TraceValue::number(caret.x),
               TraceValue::number(caret.y), TraceValue::number(offset));
  }
  const std::string memory = displayText(trace, context, parts, c);
  const std::string screen = dialogItemText(trace, context.window, c.identifier);
  trace.line("GetItemTxt: (count/bytes)          ",
             TraceValue::number(static_cast<std::int64_t>(screen.size())),
             TraceValue::text(screen.substr(0, 20)));
  if (context.cell != nullptr && context.cell->WC_STATE != '1' && context.cell->WC_STATE != '3') {
    if (context.cell->WC_STATE != 'H') trace.line("ENable Hot events  (Get Item Text) ");
    context.cell->WC_STATE = 'H';
  }
  // Both sides are in display form and trimmed, so a mere difference in outer blanks does not
  // count as a change.
  if (trimmed(memory) == trimmed(screen)) return;
  trace.line("Comp Screen/mem (scr/lngS mem/lngM)", TraceValue::text(screen.substr(0, 15)),
             TraceValue::number(static_cast<std::int64_t>(screen.size())),
             TraceValue::text(memory.substr(0, 15)),
             TraceValue::number(static_cast<std::int64_t>(memory.size())), TraceValue::text("Modified!"));
  trace.line("FIELD-GET-CONTENTS(2)              ", TraceValue::number(c.identifier));
  bool passed = true;
  std::string value;
  // If the validation refuses the text, the field stays untouched and the last line of this method
  // puts its old value back on the screen.
  if (type == ControlType::kValidatedEdit) {
    const auto accepted = validate(trace, context, parts, c, screen);
    passed = accepted.has_value();
    if (passed) value = *accepted;
  } else {
    value = parseText(trace, context, parts, c, fieldForm(c), screen);
  }
  const char state = passed ? lastParseState : ' ';
  if (passed) {
    markModified(trace, context, c);
    // A hex value may contain zero bytes, and fitted would cut it at the first, so it is stored as
    // it is.
    storeValue(c, c.dataType == 'H' ? value : fitted(value, static_cast<int>(c.field.size())));
  }
  if (state == 'T') {
    showFieldError(trace, context, parts, c, "Warning:  Data exceeds field length, truncated...");
  } else if (state == 'D') {
    trace.line("Invalid date                       ");
    // The early return leaves the typed text in the control for correction, although the field has
    // already taken the parsed value. A cut value, by contrast, goes on to be shown again.
    post(trace, context.window, WM_NEXTDLGCTL, itemOf(c.window), TRUE);
    showFieldError(trace, context, parts, c, "Warning:  Invalid DATE...");
    if (context.cell != nullptr)
      context.cell->WC_REFOCUS_CONTROL = static_cast<std::uint32_t>(itemOf(c.window));
    return;
  }
  // Shows the stored value in its display form, so the user sees what was really kept, with the
  // mask applied or the excess cut.
  setDialogItemText(trace, context.window, c.identifier, displayText(trace, context, parts, c));
}

// Compares in stored form, unlike getContents: the text is parsed first, and the field is written
// and marked only when its bytes differ. It shows no warning of its own.
void unloadComboBox(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c) {
  if (c.window == nullptr || c.field.empty()) return;
  std::vector<char> text(kWorkTextSize + 1, '\0');
  sendAddress(trace, c.window, WM_GETTEXT, kWorkTextSize, text.data());
  const std::string typed(untilNul(text.data(), text.size()));
  trace.line("combobox-gettext       (from panel)", TraceValue::text(typed.substr(0, 20)));
  const std::string value =
      fitted(parseText(trace, context, parts, c, fieldForm(c), typed), static_cast<int>(c.field.size()));
  if (std::memcmp(value.data(), c.field.data(), c.field.size()) == 0) return;
  storeValue(c, value);
  markModified(trace, context, c);
}

std::string parseQuietly(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                         const ValueForm& form, const std::string& text) {
  // parseCore clears the error control at its start, so it is saved and put back; a trial parse
  // must not lose a pending error. The parse state does change and can be read afterwards.
  const std::uint32_t error = context.cell != nullptr ? context.cell->WC_ERROR_CONTROL : 0;
  std::string v = parseCore(trace, context, parts, nullptr, form, text);
  if (context.cell != nullptr) context.cell->WC_ERROR_CONTROL = error;
  return v;
}

}  // namespace qv::controls
