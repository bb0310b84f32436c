// QVECTLXX on PQVCTLXX: one element of a list-type control loaded from its ELEMENT-RECORD into the
// seven pages, the kind rules that lock the pages and fields a kind has no use for, the PICTURE
// generated at every field event, the mask tried on sample data, and the element written back on
// OK or Apply.
#include "editor/dialogs/element_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/control_flags.h"
#include "editor/dialogs/element_formats.h"
#include "editor/dialogs/panels/PQVCTLXX.h"
#include "editor/model/picture_builder.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace P = PQVCTLXX;
// The panel's areas are reached by fixed offsets, so a changed panel layout stops the build here
// instead of shifting fields unnoticed at run time.
static_assert(P::PQVCTLXX_4.length == 342 && P::CTLXX_INTEGER.offset == 3 && P::CTLXX_BYTES.offset == 7 &&
              P::CTLXX_PICTURE.offset == 81 && P::CTLXX_PATTERN.offset == 103 && P::CTLXX_CAPTION.offset == 198 &&
              P::CTLXX_NAME.offset == 218 && P::CTLXX_HEADING.offset == 238 && P::CTLXX_DATE_TIME.offset == 315 &&
              P::CTLXX_TIME_PICKER.offset == 341);
static_assert(P::PQVCTLXX_TEST == 9);

ProgramTrace& elementTrace() {
  static ProgramTrace trace = editorTrace("QVECTLXX");
  return registered(trace);
}

constexpr int kFields = 93;
constexpr int kPages = 7;
constexpr int kNameWidth = 20;
constexpr std::int16_t kPsheetOk = 8020, kPsheetCancel = 8021, kPsheetApply = 8022;
constexpr std::int16_t kCloseWindow = 8003, kCloseAndStop = 8010;

// The groups of fields the kind rules treat alike.
constexpr int kCharacterFields[] = {10, 11, 12, 13};
// kindRules walks this array and kCharacterFields through plain pointers with a fixed count of 4,
// so both must keep four entries.
constexpr int kCaseFields[] = {14, 15, 16, 17};
constexpr int kNumericFields[] = {18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr int kSignFields[] = {28, 29, 30, 36, 37, 38};
constexpr int kCurrencyFields[] = {31, 32, 33, 34, 35, 90, 91, 92};
constexpr int kSymbolChoices[] = {55, 56, 58, 60, 63, 65, 66};
constexpr int kSymbolTexts[] = {57, 59, 61, 62, 64};
constexpr int kMaskChecks[] = {45, 46, 47, 48};
constexpr int kMaskTexts[] = {43, 44, 49, 50};
constexpr int kDateFormats[] = {80, 81, 82, 83, 84, 85};
constexpr int kTimeChoices[] = {76, 77, 78, 79, 88, 93};
constexpr int kPickerLooks[] = {74, 75};

// Works directly on the caller's element, with no copy: picture() changes the data type and length
// while the panel is still up. After a cancel those changes remain, and only ELEMENT_STATE tells
// the caller whether to keep the element.
class ElementDialog {
 public:
  explicit ElementDialog(ElementRecord& e) : d_(P::kAreas), e_(e), f_(d_) {}
  void run();

 private:
  // The kind the radios of "Type of data in this column" show.
  ElementKind kind() const {
    // The first radio found on decides. With none on, Unknown follows the non-numeric rules in
    // kindRules, but writeBack stores no format for it.
    if (f_.on(1)) return ElementKind::Numeric;
    if (f_.on(51)) return ElementKind::SymbolicNumeric;
    if (f_.on(2)) return ElementKind::NonNumeric;
    if (f_.on(3)) return ElementKind::Hexadecimal;
    if (f_.on(67)) return ElementKind::DateTime;
    return ElementKind::Unknown;
  }
  void load();
  void kindRules();
  void signRules();
  void currencyRules();
  void symbolRules();
  void dateTimeRules();
  void picture();
  void writeBack();
  void confirm();
  void maskTest();
  bool modified(int field) const { return d_.attributes(P::PQVCTLXX_ATTRIBUTE_TABLE, field)[4] == 'M'; }

  CompiledPanel d_;
  ElementRecord& e_;
  ElementFields f_;
};

void ElementDialog::load() {
  // 'P' keeps the loop in run() going; confirm() ends it with 'O' and a cancel with 'C'.
  e_.ELEMENT_STATE = 'P';
  f_.put(39, "");
  for (int n : {1, 51, 2, 3, 67}) f_.set(n, false);
  const char code = e_.ELEMENT_FIELD.DATA_TYPE;
  const ElementKind k = elementKind(code);
  const int characters = code == 'A' ? 10 : code == 'B' ? 11 : code == 'C' ? 12 : code == '9' ? 13 : 0;
  if (characters != 0 || k == ElementKind::Numeric)
    for (int n : kCharacterFields) f_.set(n, n == (characters != 0 ? characters : 13));
  const std::uint8_t j = e_.ELEMENT_JUSTIFY;
  for (int n : {40, 41, 42}) {
    f_.enable(n, j != kJustifyNone);
    f_.set(n, (n == 40 && j == kJustifyLeft) || (n == 41 && j == kJustifyCenter) || (n == 42 && j == kJustifyRight));
  }
  const std::int16_t length = e_.ELEMENT_LENGTH;
  if (k == ElementKind::Numeric) {
    f_.set(1, true);
    // For a numeric element the data type is itself the number of decimals. Length 9 with type 2
    // shows as 7 integer digits and 2 decimals, and picture() computes the two values back the
    // same way.
    f_.putDigits(5, code, 2);
    f_.putDigits(4, length - code, 2);
    f_.putDigits(6, 0, 5);
  } else if (code == 'S') {
    f_.set(51, true);
    f_.putDigits(4, length, 2);
    f_.putDigits(5, 0, 2);
  } else {
    f_.putDigits(4, 0, 2);
    f_.putDigits(5, 0, 2);
    f_.putDigits(6, length, 5);
    if (k == ElementKind::NonNumeric) f_.set(2, true);
    if (k == ElementKind::Hexadecimal) f_.set(3, true);
    if (k == ElementKind::DateTime) {
      f_.putDigits(6, 0, 5);
      f_.set(67, true);
    }
  }
  switch (k) {
    case ElementKind::Numeric: loadNumeric(f_, e_.ELEMENT_FIELD); break;
    case ElementKind::SymbolicNumeric:
    case ElementKind::NonNumeric: loadMask(f_, e_.ELEMENT_FIELD, length, code == 'S'); break;
    case ElementKind::DateTime: loadDateTime(f_, e_.ELEMENT_FIELD, e_.ELEMENT_LENGTH); break;
    default: break;
  }
}

// The pages and fields of the kind chosen: the others are locked, hidden or cleared.
void ElementDialog::kindRules() {
  // The page flags are rebuilt on each call: all locks are dropped and page 1 is marked 'A' before
  // the chosen kind locks its own set, so no lock of the previous kind survives.
  char* pages = reinterpret_cast<char*>(d_.at(P::PQVCTLXX_PAGE_FLAGS));
  std::fill(pages, pages + kPages, '\0');
  pages[0] = 'A';
  const auto lock = [pages](std::initializer_list<int> numbers) {
    for (int p : numbers) pages[p - 1] = 'L';
  };
  for (int n = 4; n <= 9; ++n) f_.hide(n, false);
  const auto numericOff = [this] {
    for (int n : kNumericFields) f_.clear(n, true);
    for (int n : kCurrencyFields) f_.clear(n, true);
    for (int n : kSignFields) f_.clear(n, true);
    for (int n : kSymbolChoices) f_.clear(n, true);
  };
  const auto masksOff = [this] {
    for (int n : kMaskChecks) f_.set(n, false);
    for (int n : kMaskTexts) f_.put(n, "");
  };
  const bool unnamed = e_.ELEMENT_MODE == kModeUnnamed;
  switch (kind()) {
    case ElementKind::Numeric:
      f_.hide(6, true);
      f_.hide(7, true);
      lock({2, 6, 7});
      // An element needs at least one digit, so 0 and 0 become one integer digit before the
      // PICTURE is built at the end; the non-numeric, symbolic and hexadecimal cases apply the
      // same minimum to field 6.
      if (f_.digits(4) == 0 && f_.digits(5) == 0) {
        f_.putDigits(4, 1, 2);
        f_.putDigits(5, 0, 2);
      }
      f_.set(14, true);
      f_.set(10, true);
      masksOff();
      for (const int* group : {kCharacterFields, kCaseFields})
        for (int i = 0; i < 4; ++i) f_.enable(group[i], false);
      for (int n : kMaskChecks) f_.enable(n, false);
      for (int n : kMaskTexts) f_.enable(n, false);
      for (int n : kNumericFields) f_.enable(n, true);
      for (int n : kSignFields) f_.enable(n, true);
      for (int n : kCurrencyFields) f_.enable(n, true);
      for (int n : kSymbolChoices) f_.enable(n, true);
      break;
    case ElementKind::NonNumeric:
    case ElementKind::Unknown:
      for (int n : {4, 5, 8, 9}) f_.hide(n, true);
      lock({3, 4, 5, 7});
      if (unnamed) lock({2});
      if (f_.digits(6) == 0) f_.putDigits(6, 1, 5);
      numericOff();
      for (const int* group : {kCharacterFields, kCaseFields})
        for (int i = 0; i < 4; ++i) f_.enable(group[i], !unnamed);
      for (int n : kMaskChecks) f_.enable(n, true);
      for (int n : kMaskTexts) f_.enable(n, n != 50);
      break;
    case ElementKind::SymbolicNumeric:
      for (int n : {5, 6, 7, 9}) f_.hide(n, true);
      lock({4, 5, 7});
      if (f_.digits(6) == 0) f_.putDigits(6, 1, 5);
      numericOff();
      for (int n : kMaskChecks) f_.enable(n, true);
      for (int n : kMaskTexts) f_.enable(n, n != 50);
      for (const int* group : {kCharacterFields, kCaseFields})
        for (int i = 0; i < 4; ++i) f_.enable(group[i], false);
      break;
    case ElementKind::Hexadecimal:
      for (int n : {4, 5, 8, 9}) f_.hide(n, true);
      lock({3, 4, 5, 6, 7});
      if (f_.digits(6) == 0) f_.putDigits(6, 1, 5);
      numericOff();
      masksOff();
      for (const int* group : {kCharacterFields, kCaseFields})
        for (int i = 0; i < 4; ++i) f_.enable(group[i], true);
      for (int n : kMaskChecks) f_.enable(n, false);
      for (int n : kMaskTexts) f_.enable(n, false);
      break;
    case ElementKind::DateTime:
      for (int n = 4; n <= 9; ++n) f_.hide(n, true);
      lock({3, 4, 5, 6});
      // The first two format bytes go back to 0 together with the length, so an element without a
      // length gets six digits and no leftovers of an earlier format, the same default as
      // loadDateTime sets in the edit field dialog.
      if (e_.ELEMENT_LENGTH <= 0) {
        e_.ELEMENT_LENGTH = 6;
        formatBytes(e_.ELEMENT_FIELD)[0] = 0;
        formatBytes(e_.ELEMENT_FIELD)[1] = 0;
      }
      numericOff();
      masksOff();
      f_.set(14, true);
      f_.set(10, true);
      for (int n : {73, 86, 87}) f_.enable(n, true);
      for (int n : kMaskChecks) f_.enable(n, false);
      for (int n : kMaskTexts) f_.enable(n, false);
      for (const int* group : {kCharacterFields, kCaseFields})
        for (int i = 0; i < 4; ++i) f_.enable(group[i], false);
      for (int n : {55, 56, 58, 60, 63}) f_.enable(n, false);
      break;
  }
  // Built last, since the cases above may have replaced a zero length and changed the buttons from
  // which the PICTURE is read.
  picture();
}

// Fields 28, 29, 30 and 38 have a meaning only while 36 or 37 is on; otherwise they are cleared
// and locked, so writeBack finds them off.
void ElementDialog::signRules() {
  const bool signs = f_.on(36) || f_.on(37);
  for (int n : {28, 29, 30, 38}) signs ? f_.enable(n, true) : f_.clear(n, true);
}

void ElementDialog::currencyRules() {
  const bool currency = f_.on(90);
  for (int n : {31, 32, 33, 34, 35}) currency ? f_.enable(n, true) : f_.clear(n, true);
}

// If neither 66 nor 65 is on, the checks are left alone. That is the state numericOff leaves for a
// date/time element, whose separator check 71 would otherwise be cleared before each display.
void ElementDialog::symbolRules() {
  constexpr int checks[] = {55, 56, 58, 60, 63, 71};
  if (f_.on(66)) {
    for (int n : checks) f_.enable(n, true);
  } else if (f_.on(65)) {
    for (int n : checks) f_.clear(n, true);
  }
  constexpr std::pair<int, int> texts[] = {{55, 62}, {56, 57}, {58, 59}, {60, 61}, {63, 64}, {71, 72}};
  for (const auto& [check, text] : texts) {
    f_.enable(text, f_.on(check));
    if (!f_.on(check)) f_.fill(text, '\0');
  }
}

void ElementDialog::dateTimeRules() {
  if (kind() != ElementKind::DateTime) {
    for (int n : {68, 69, 71, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 93}) f_.clear(n, true);
    for (int n : {70, 72}) {
      f_.fill(n, '\0');
      f_.enable(n, false);
    }
    return;
  }
  for (int n : {73, 86, 87}) f_.enable(n, true);
  const bool date = f_.on(86), time = f_.on(87);
  // 73 excludes separators. Otherwise each check follows its own part: 71 needs a date, 69 a time.
  // Their texts are handled after this, so a check cleared here empties its text at once.
  if (f_.on(73)) {
    f_.clear(69, true);
    f_.clear(71, true);
  } else {
    date ? f_.enable(71, true) : f_.clear(71, true);
    time ? f_.enable(69, true) : f_.clear(69, true);
  }
  for (const auto& [check, text] : {std::pair{71, 72}, std::pair{69, 70}}) {
    f_.enable(text, f_.on(check));
    if (!f_.on(check)) f_.fill(text, '\0');
  }
  for (int n : kDateFormats) date ? f_.enable(n, true) : f_.clear(n, true);
  for (int n : {68, 89}) date ? f_.enable(n, true) : f_.clear(n, true);
  for (int n : kTimeChoices) time ? f_.enable(n, true) : f_.clear(n, true);
  // The date picker takes eight digits only.
  if (f_.on(80) || f_.on(82) || f_.on(85)) f_.clear(68, true);
  // Read after the lines above, which may just have cleared 68. The looks then open only with the
  // picker, and 89 is cleared with it, so 89 can be on only without a picker.
  if (f_.on(68)) {
    for (int n : kPickerLooks) f_.enable(n, true);
    f_.clear(89, true);
  } else {
    for (int n : kPickerLooks) f_.clear(n, true);
  }
}

void ElementDialog::picture() {
  model::FieldDescription& desc = e_.ELEMENT_FIELD;
  std::string pic;
  const bool signs = f_.on(36) || f_.on(37);
  switch (kind()) {
    case ElementKind::Numeric: {
      const int decimals = static_cast<int>(f_.digits(5)), integers = static_cast<int>(f_.digits(4));
      // Seven integer digits and two decimals give type 2 and length 9. The clamp keeps the type
      // between 0 and kMostDecimals, since the same byte holds letter codes for the other kinds.
      desc.DATA_TYPE = static_cast<char>(std::clamp(decimals, 0, kMostDecimals));
      e_.ELEMENT_LENGTH = static_cast<std::int16_t>(integers + decimals);
      pic = model::numericPicture(signs, integers, decimals);
      break;
    }
    case ElementKind::SymbolicNumeric:
      desc.DATA_TYPE = 'S';
      e_.ELEMENT_LENGTH = static_cast<std::int16_t>(f_.digits(4));
      pic = (signs ? "S" : "") + elementPicture(e_.ELEMENT_LENGTH, desc);
      break;
    case ElementKind::DateTime:
      pic = dateTimePicture(f_, e_.ELEMENT_FIELD, e_.ELEMENT_LENGTH);
      break;
    default: {
      // Later tests override earlier ones, so hexadecimal wins over the character buttons, which
      // may still be on. With no button on, the code is 'C'.
      char code = 'C';
      if (f_.on(10)) code = 'A';
      if (f_.on(11)) code = 'B';
      if (f_.on(12)) code = 'C';
      if (f_.on(13)) code = '9';
      if (f_.on(3)) code = 'H';
      desc.DATA_TYPE = code;
      e_.ELEMENT_LENGTH = static_cast<std::int16_t>(f_.digits(6));
      f_.putDigits(4, 0, 2);
      f_.putDigits(5, 0, 2);
      pic = elementPicture(e_.ELEMENT_LENGTH, desc);
      break;
    }
  }
  f_.put(39, pic.substr(0, pic.find(' ')));
}

void ElementDialog::writeBack() {
  // The format bytes are zeroed for every kind, so nothing from an earlier kind's block survives;
  // hexadecimal and unknown kinds store nothing further there.
  std::memset(formatBytes(e_.ELEMENT_FIELD), 0, kFormatBytes);
  switch (kind()) {
    case ElementKind::Numeric: writeNumeric(f_, e_.ELEMENT_FIELD); break;
    case ElementKind::SymbolicNumeric:
    case ElementKind::NonNumeric: writeMask(f_, e_.ELEMENT_FIELD); break;
    case ElementKind::DateTime: writeDateTime(f_, e_.ELEMENT_FIELD, e_.ELEMENT_LENGTH); break;
    default: break;
  }
  // With more than one button on, the last test decides: left over right, right over center. With
  // none on, no justification is stored.
  std::uint8_t j = kJustifyNone;
  if (f_.on(41)) j = kJustifyCenter;
  if (f_.on(42)) j = kJustifyRight;
  if (f_.on(40)) j = kJustifyLeft;
  e_.ELEMENT_JUSTIFY = j;
}

void ElementDialog::confirm() {
  const std::string name(trimmed(untilNul(reinterpret_cast<const char*>(d_.at(P::CTLXX_NAME)), kNameWidth)));
  // In named mode a blank field keeps the name already stored; only when that is blank too does
  // the placeholder go in. The other modes leave ELEMENT_NAME untouched.
  if (e_.ELEMENT_MODE == kModeNamed && name.empty() && trimmed(textOf(e_.ELEMENT_NAME)).empty())
    setText(e_.ELEMENT_NAME, "MISSING-NAME");
  elementTrace().line("PQVCTLXX OK was pressed");
  if (e_.ELEMENT_MODE == kModeNamed && !name.empty()) setText(e_.ELEMENT_NAME, name);
  e_.ELEMENT_STATE = 'O';
  writeBack();
}

void ElementDialog::maskTest() {
  // Stores the page's mask settings first, because the test reads them from the element; only the
  // sample data comes straight from the panel.
  writeBack();
  // Without a length nothing is formatted: "Display" keeps the previous test's text.
  if (e_.ELEMENT_LENGTH <= 0) return;
  f_.put(50, tryMask(e_.ELEMENT_FIELD, e_.ELEMENT_LENGTH, f_.text(49), kind() == ElementKind::SymbolicNumeric));
  for (int n : {49, 50}) d_.attributes(P::PQVCTLXX_ATTRIBUTE_TABLE, n)[0] = 'R';
}

void ElementDialog::run() {
  elementTrace().line("PQVCTLXX START Processing");
  d_.setNumber(P::PQVCTLXX_ACTIVE_FIELD_ID, 0);
  d_.setNumber(P::PQVCTLXX_INSERT_POINT, 0);
  d_.fill(P::PQVCTLXX_ATTRIBUTE_TABLE, '\0');
  load();
  f_.put(7, "Bytes");
  f_.put(8, "Digits: Integer");
  f_.put(9, "Decimal");
  f_.put(54, "COBOL Field Name");
  const char mode = e_.ELEMENT_MODE;
  if (mode == kModeUnnamed) {
    f_.put(54, "Define Data field:");
    f_.hide(52, true);
    f_.hide(53, true);
  } else if (mode == kModeControlField || mode == kModeNamed) {
    f_.put(54, mode == kModeControlField ? "Control field:" : "COBOL Field Name");
    f_.hide(52, false);
    f_.hide(53, false);
    f_.put(52, std::string(textOf(e_.ELEMENT_CAPTION)).substr(0, kNameWidth));
    f_.put(53, std::string(textOf(e_.ELEMENT_NAME)).substr(0, kNameWidth));
    f_.enable(53, mode == kModeNamed);
  }
  const bool named = !trimmed(textOf(e_.ELEMENT_NAME)).empty();
  // Runs first: for kinds other than numeric it clears the sign, currency and symbol buttons that
  // the next rules read.
  kindRules();
  signRules();
  currencyRules();
  symbolRules();
  dateTimeRules();
  // A stored name longer than its field is said before OK cuts it.
  if (mode == kModeNamed && trimmed(textOf(e_.ELEMENT_NAME)).size() > static_cast<std::size_t>(kNameWidth))
    QVE_WMSG(messageLines("The name " + std::string(trimmed(textOf(e_.ELEMENT_NAME))) +
                                            " is longer than the 20 characters its field shows.",
                                        "OK keeps its first 20 characters."));
  bool first = named;
  while (e_.ELEMENT_STATE == 'P') {
    // The test needs data, an indicator and a pattern, all non-blank; otherwise its button is
    // disabled. This is decided anew before each display, because the three can change during one.
    const bool testable = !trimmed(f_.text(49)).empty() && static_cast<unsigned char>(f_.text(43)[0]) > ' ' &&
                          !trimmed(f_.text(44)).empty();
    d_.setFlag(P::PQVCTLXX_DIS_TEST, testable ? ' ' : 'Y');
    symbolRules();
    currencyRules();
    dateTimeRules();
    // The property sheet mode is requested at most once, before the first display, and only if the
    // element came with a name.
    if (first) d_.show(DisplayOption::kSetPropertySheetMode);
    first = false;
    const std::int16_t event = d_.show(DisplayOption::kDisplay);
    // The status bytes count for one display only: those maskTest sets are cleared after the next
    // one.
    for (int n = 1; n <= kFields; ++n) d_.attributes(P::PQVCTLXX_ATTRIBUTE_TABLE, n)[0] = '\0';
    // Events in this range carry the field number plus 1000: 1051 is field 51. The five listed are
    // the radios kind() reads.
    if (event == 1001 || event == 1002 || event == 1003 || event == 1051 || event == 1067) kindRules();
    if (event == 1036 || event == 1037) signRules();
    if (event == 1090) currencyRules();
    // Runs before confirm(), so on OK the type and length stored match the digits last typed. The
    // modified marks catch a change in 4, 5 or 6 that came without an event of its own.
    if ((event >= 1001 && event <= 1999) || (event >= 3001 && event <= 4999) || event == kPsheetOk ||
        event == kPsheetApply || modified(4) || modified(5) || modified(6))
      picture();
    if (event == P::PQVCTLXX_TEST) maskTest();
    if (event == kPsheetOk || event == kPsheetApply) confirm();
    if (event == kPsheetCancel || event == kCloseWindow || event == kCloseAndStop) {
      elementTrace().line("CANCEL was pressed");
      e_.ELEMENT_STATE = 'C';
    }
  }
  elementTrace().line("PQVCTLXX Close Request");
  d_.show(DisplayOption::kClose);
  elementTrace().line("PQVCTLXX Exit Prog");
}

}  // namespace

ElementRecord elementRecord(int number, const model::FieldDescription& description, int length,
                            std::uint8_t justify, char mode, std::string_view caption, std::string_view name) {
  ElementRecord e;
  // Fills the record with blanks first, so bytes that no line below sets still hold a defined
  // value.
  std::memset(&e, ' ', sizeof e);
  const std::string n = digits(number, 2);
  std::memcpy(e.ELEMENT_NUMBER, n.data(), 2);
  e.ELEMENT_FIELD = description;
  // A negative length is stored as its absolute value: -12 becomes 12. The cast keeps 16 bits, so
  // callers must pass no more than 32767.
  e.ELEMENT_LENGTH = static_cast<std::int16_t>(std::abs(length));
  e.ELEMENT_JUSTIFY = justify;
  e.ELEMENT_STATE = 'I';
  e.ELEMENT_MODE = mode;
  setText(e.ELEMENT_CAPTION, caption);
  setText(e.ELEMENT_NAME, name);
  return e;
}

}  // namespace qv::dialogs

// The handler covers the whole run, constructor included: an exception ends here and the caller
// sees a cancel, though picture() may already have changed the element.
void QVECTLXX(qv::dialogs::ElementRecord* element) try {
  qv::dialogs::ElementDialog(*element).run();
} catch (...) {
  element->ELEMENT_STATE = 'C';
}
