// The legacy fields as controls: edits, validated edits with their values and selectors, the
// field push buttons a selection field with a caption becomes, and the push buttons of the keys.
#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "converter/panels/cobol_names.h"
#include "converter/panels/field_picture.h"
#include "converter/panels/legacy_texts.h"
#include "converter/panels/panel_converter.h"
#include "converter/panels/picture_summary.h"
#include "editor/model/cobol_words.h"
#include "editor/model/control_types.h"
#include "editor/model/list_data.h"
#include "editor/model/list_records.h"
#include "editor/model/list_segments.h"
#include "editor/model/menu_table.h"

namespace qv::panels {
namespace {

using legacy::LegacyField;

// These constants share their names with macros of windows.h, so that header cannot be included
// ahead of them.
constexpr std::int32_t WS_CHILD = 0x40000000, WS_VISIBLE = 0x10000000, WS_TABSTOP = 0x00010000;
constexpr std::int32_t ES_RIGHT = 0x2, ES_UPPERCASE = 0x8, ES_PASSWORD = 0x20, ES_AUTOHSCROLL = 0x80,
                       ES_READONLY = 0x800;
constexpr std::int32_t BS_DEFPUSHBUTTON = 0x1, BS_LEFT = 0x100, BS_CENTER = 0x300, BS_TOP = 0x400,
                       BS_VCENTER = 0xC00, BS_NOTIFY = 0x4000, BS_FLAT = 0x8000;
constexpr std::int32_t WS_EX_TOPMOST = 0x8, WS_EX_CLIENTEDGE = 0x200, WS_EX_STATICEDGE = 0x20000;
constexpr int kTypeSelectorControl = 22;
constexpr std::size_t kStringWork = 80;
constexpr unsigned char kMostDecimals = 18;  // data types 0 to 18: a number of that many decimals
constexpr unsigned char kMaskNoSign = 0x20;   // flag 3 of a numeric mask's first byte

// Flag n (1 = the most significant bit) of a flag byte.
bool flag(std::uint8_t byte, int n) {
  return (byte & (0x80 >> (n - 1))) != 0;
}

// Flag 1 is bit 0x80 of the first byte and flag 9 bit 0x80 of the second. Flags are added and not
// cleared, so the record must start zeroed, as blankControl leaves it.
void setFlag(model::ControlRecord& r, int n) {
  r.P2_C_FLD_PROC_OP[(n - 1) / 8] = static_cast<char>(r.P2_C_FLD_PROC_OP[(n - 1) / 8] | (0x80 >> ((n - 1) % 8)));
}

bool isDigitType(char t) {
  return t >= '0' && t <= '9';
}

bool isSelection(char t) {
  return t == 'S' || t == 'R';
}

// A mask number of three digits above "000"; 0 otherwise.
int maskNumber(const LegacyField& f) {
  const int n = displayDigits(f.MASK_NUMBER, 3);
  return n > 0 ? n : 0;
}

// Judges the raw legacy bytes, all 82 of them, before code page conversion. The COBOL figurative
// constants for blanks and low values count as blank too, so they do not end up as literal text in
// a caption or value.
bool blankValue(const LegacyField& f) {
  const std::string_view v(f.INITIAL_VALUE, sizeof f.INITIAL_VALUE);
  if (std::all_of(v.begin(), v.end(), [](char c) { return c == ' '; })) return true;
  if (std::all_of(v.begin(), v.end(), [](char c) { return c == '\0'; })) return true;
  const std::string_view word = trimmed(v);
  return word == "SPACE" || word == "SPACES" || word == "LOW-VALUE" || word == "LOW-VALUES";
}

}  // namespace

model::ControlRecord PanelConverter::blankControl(int type) const {
  // Value-initialised, so styles, flags and options start at zero; setFlag depends on it.
  model::ControlRecord r{};
  r.P2_C_CONTROL_TYPE = static_cast<std::uint16_t>(type);
  setText(r.CTL_DATA_NAME, "");
  setText(r.CTL_PICTURE, "");
  setText(r.CTL_VALUE, "");
  r.FIRST_COLOR = model::ColorSlot{1, 1, 1, 0};
  r.SECOND_COLOR = model::ColorSlot{1, 1, 1, 0};
  return r;
}

// With the font off the entry stays all zero.
void PanelConverter::setFont(model::ControlRecord& r, bool on) const {
  std::memset(&r.FONT_ENTRY, 0, sizeof r.FONT_ENTRY);
  if (on) std::memcpy(&r.FONT_ENTRY, &run_.boldArial, model::kFontDescriptionLength);
}

std::string PanelConverter::initialValue(const LegacyField& f) const {
  const std::string_view v(f.INITIAL_VALUE, sizeof f.INITIAL_VALUE);
  // A leading code character marks the value and is not part of it. A blank code character must
  // not match, or a value starting with a blank would lose that blank.
  const bool coded = v[0] == header_.CODE_CHARACTER && header_.CODE_CHARACTER != ' ';
  std::string value = coded ? std::string(v.substr(1, 80)) + v[81] : std::string(v.substr(0, 80)) + std::string(v.substr(80, 2));
  return ansiText(value);
}

// The factors F are tenths of a unit, multiplied before dividing so that rounding does not add up
// over rows. With F(4) = 85 and F(7) = 20, row 3 lies at 2 * 85 / 10 + 2 = 19 before the origin is
// taken off. A place left of or above the origin is moved to 0, as the record holds unsigned
// coordinates.
void PanelConverter::fieldPlace(model::ControlRecord& r, int row, int column, int length, bool numeric) const {
  const int y = (row - 1) * F(4) / 10 + F(7) / 10 - originY();
  const int x = column * F(3) / 10 - originX();
  r.P2_C_Y = static_cast<std::uint32_t>(std::max(y, 0));
  r.P2_C_X = static_cast<std::uint32_t>(std::max(x, 0));
  r.P2_C_CYDLGUNITS = F(2) / 10;
  int cx = length * F(1) / 10;
  // Short fields get extra width for each character they lack, up to 4 for numeric and 5 for other
  // fields. With F(1) = 43 and F(0) = 10, an alphanumeric field of length 2 has 86 / 10 = 8, then
  // (80 + 30) / 10 = 11.
  const int least = numeric ? 4 : 5;
  if (length < least) cx = (cx * 10 + (least - length) * F(0)) / 10;
  r.P2_C_CXDLGUNITS = cx;
}

void PanelConverter::fieldColours(model::ControlRecord& r, const LegacyField& f) const {
  if (option(7) == 'Y')
    r.FIRST_COLOR = legacyColour(f.BACKGROUND & 0x0F);
  else
    r.P2_C_COLOR_DATA[0] = 0;
  if (option(8) == 'Y')
    r.SECOND_COLOR = legacyColour(std::max(displayDigits(f.FOREGROUND, 2), 0));
  else
    r.P2_C_COLOR_DATA[1] = 0;
}

// Fields keep their own columns, so one the minimum width widened, or one the library placed over
// another, covers its neighbour: the notes say which.
void PanelConverter::noteOverlap(const model::ControlRecord& r, const std::string& name) {
  // Right and bottom are the first positions past the field, so fields that merely touch do not
  // overlap.
  const Placed here{static_cast<int>(r.P2_C_X), static_cast<int>(r.P2_C_Y), static_cast<int>(r.P2_C_X) + r.P2_C_CXDLGUNITS,
                    static_cast<int>(r.P2_C_Y) + r.P2_C_CYDLGUNITS, name};
  for (const Placed& p : placed_)
    if (here.left < p.right && p.left < here.right && here.top < p.bottom && p.top < here.bottom) {
      note_(("Field " + name + " overlaps field " + p.name + ".").substr(0, 60));
      break;
    }
  // Added even when it overlaps, so later fields are compared with it as well. The search above
  // stops at the first neighbour found, which keeps it to one note a field.
  placed_.push_back(here);
}

// The field's number: its own when the library gives one not given before, else the next that no
// field of the panel has or is given.
int PanelConverter::nextFieldNumber(int given, std::string_view name) {
  // The insertion is also the test: it fails when the number was given before, and the field then
  // falls through to an automatic number.
  if (given > 0 && fieldNumbers_.insert(given).second) return given;
  if (given > 0) note_(("Field " + std::string(name) + " repeats number " + std::to_string(given) + ".").substr(0, 60));
  // The search resumes after the last automatic number, not after the highest one given. Reserved
  // numbers are skipped so that a later field can still get its own.
  int n = fieldCount_;
  do ++n;
  while (fieldNumbers_.count(n) != 0 || reservedNumbers_.count(n) != 0);
  fieldCount_ = n;
  fieldNumbers_.insert(n);
  return n;
}

void PanelConverter::fieldMask(model::ControlRecord& r, const LegacyField& f, std::string& maskText) {
  const int m = maskNumber(f);
  // A missing mask or a number past the table leaves the record as the caller prepared it, so
  // callers set their default data type first.
  if (m < 1 || m > run_.masks.count()) return;
  const EditMaskEntry& e = run_.masks.entry(m);
  // A head still all X'FF' is an untranslated date mask and must not be copied as options.
  if (std::all_of(e.HEAD, e.HEAD + sizeof e.HEAD, [](std::uint8_t b) { return b == 0xFF; })) return;
  std::memcpy(r.CTL_EDIT_OPTIONS, e.HEAD, sizeof r.CTL_EDIT_OPTIONS);
  // A letter class becomes the data type itself; a class of zero means the mask was converted by
  // rules, and the type is then its number of decimals. dataDecimals later tells the two apart by
  // the limit of 18.
  if (static_cast<unsigned char>(e.MASK_CLASS) > ' ') {
    r.P2_C_DATA_TYPE = e.MASK_CLASS;
    r.CTL_EDIT_TYPE_OPTION = e.MASK_CLASS;
  } else {
    r.P2_C_DATA_TYPE = static_cast<char>(e.DECIMALS);
    r.CTL_EDIT_TYPE_OPTION = static_cast<char>(e.DECIMALS);
  }
  // The signs go out as one string: a mask with DB or CR gives "DBCR", since the rules fill both
  // fields together.
  maskText = std::string(untilNul(e.DEBIT, sizeof e.DEBIT)) + std::string(untilNul(e.CREDIT, sizeof e.CREDIT)) +
             std::string(untilNul(e.PIECE, sizeof e.PIECE));
  if (maskText.size() > 30) maskText.resize(30);
}

// A number's decimals are its data's: where the PICTURE places them, the mask shows as many; and
// a signed item under a mask that shows no sign cannot take a negative value.
void PanelConverter::dataDecimals(model::ControlRecord& r, std::string_view picture, std::string_view name,
                                  int mask) {
  const auto type = static_cast<unsigned char>(r.P2_C_DATA_TYPE);
  // Above 18 the type is a letter such as 'S' or 'N', and there are no decimals to compare.
  if (type > kMostDecimals) return;
  const int decimals = assumedDecimals(picture);
  // A negative count leaves the mask's decimals alone. With a PICTURE of 2 decimals under a mask
  // of 0, type and option both become 2 and a note names the mask.
  if (decimals >= 0 && decimals != type) {
    note_(("Field " + std::string(name) + " keeps " + std::to_string(decimals) + " decimals, not the " +
           std::to_string(type) + " of mask " + std::to_string(mask) + ".")
              .substr(0, 60));
    r.P2_C_DATA_TYPE = static_cast<char>(decimals);
    r.CTL_EDIT_TYPE_OPTION = static_cast<char>(decimals);
  }
  // The flag is set by byRules for a mask with neither a minus, a plus-minus nor a CR sign. The
  // field keeps its mask; the note is the sole effect.
  if (pictureSummary(picture).SIGNED == 'Y' && (static_cast<unsigned char>(r.CTL_EDIT_OPTIONS[0]) & kMaskNoSign) != 0)
    note_(("Field " + std::string(name) + " is signed; mask " + std::to_string(mask) + " shows no sign.").substr(0, 60));
}

// A selection field with a caption becomes a push button with a menu element of its own. The
// control is added first because the element needs its number as owner; the element's number is
// then written back into the control. The caption is stored last, under the control's number.
bool PanelConverter::fieldPushButton(const LegacyField& f, const std::string& value) {
  const int row = displayDigits(f.ROW, 2), column = displayDigits(f.COLUMN, 2), length = displayDigits(f.LENGTH, 2);
  model::ControlRecord r = blankControl(model::kTypePushButton);
  fieldPlace(r, row, column, length, false);
  noteOverlap(r, std::string(trimmed(f.DATA_NAME)));
  fieldColours(r, f);
  setFont(r, option(13) == '1');
  const ControlTypeDefaults& d = run_.profile->CONTROL_TYPE_DEFAULTS[model::kTypePushButton - 1];
  (void)d;
  // A field without a mask number has its caption at the left, one with a number in the centre.
  r.P2_C_STYLE = WS_CHILD | BS_NOTIFY | WS_VISIBLE | BS_TOP | (maskNumber(f) == 0 ? BS_LEFT : BS_CENTER) | WS_TABSTOP;
  r.P2_C_STYLEEX = 0;
  r.CTL_ORDER_KEY = static_cast<std::int16_t>(f.SORT_KEY);
  const std::string name = legalName(textOf(f.DATA_NAME), 21);
  // The button uses up a number of the field series although the copybook lays out no data for it;
  // compactFieldNumbers closes the gap later. The number is taken before the control is added, so
  // it stays taken if that fails.
  const int number = nextFieldNumber(f.FIELD_NUMBER, textOf(f.DATA_NAME));
  const int n = addControl(r, {}, "field " + std::string(trimmed(f.DATA_NAME)));
  if (n == 0) return true;
  model::MenuElement e{};
  e.P2_ME_TYPE = model::kMenuPushButton;
  e.P2_ME_LEVEL = '1';
  e.P2_ME_ID = static_cast<std::int16_t>(number + 2000);
  e.SWITCH_FLAG = 'Y';
  setText(e.ME_88_NAME, name);
  e.OWNER_CONTROL = static_cast<std::int16_t>(n);
  std::int16_t element = 0;
  // Without an element the button still stays on the panel, with its caption and a note.
  if (model::QVE_MENU_ADD(m_.header, m_.strings, m_.pool, m_.controls, m_.menus, element, e, "", "") != 0 ||
      element <= 0) {
    note_(("Field " + std::string(trimmed(f.DATA_NAME)) + " has no menu element.").substr(0, 60));
  } else {
    // Control and element refer to each other, and both sides have to agree.
    model::control(m_.controls, n).P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(element);
    model::element(m_.menus, element).OWNER_CONTROL = static_cast<std::int16_t>(n);
  }
  std::string caption(upToBlanks(value, 4));
  if (caption.size() > kStringWork) caption.resize(kStringWork);
  putString(model::kClassLabel, n, caption);
  return true;
}

// Builds one control from one legacy field. The value list comes first because it can change the
// control type, and the type decides the styles and flags. PICTURE and data length follow, then
// data type and mask, which may still add style bits. Only after addControl has given a number can
// the list's values and the mask text be stored, as both are filed under it.
void PanelConverter::fieldControl(const LegacyField& f) {
  const int row = displayDigits(f.ROW, 2), column = displayDigits(f.COLUMN, 2), length = displayDigits(f.LENGTH, 2);
  const char type = f.TYPE;
  const std::string value = initialValue(f);
  const bool blank = blankValue(f);
  const std::string dataName(trimmed(f.DATA_NAME));
  // Leaves before the value list is read: a field turned into a button gets no validation,
  // selector or data item.
  if (option(5) == 'Y' && isSelection(type) && !blank) {
    fieldPushButton(f, value);
    return;
  }
  // The field's value list, read by key; the next field is read after the field again.
  int separators = 0, ranges = 0, longest = 0;
  std::string values;
  char separator = ' ', range = ' ';
  if (flag(f.FLAGS_B, 1) || flag(f.FLAGS_B, 8)) {
    const std::string panel(f.PANEL_NAME, 8);
    legacy::LegacyLibrary::Record list;
    // The key is 8 characters of name, the kind, 2 of row and 2 of column, the 13 bytes of a
    // library key. A missing list leaves the counts at zero and the field an ordinary edit or
    // selector.
    if (library_.read(panel + 'V' + std::string(f.ROW, 2) + std::string(f.COLUMN, 2), list)) {
      const auto* v = reinterpret_cast<const legacy::LegacyValueList*>(list.data());
      std::string_view text(v->VALUES, sizeof v->VALUES);
      while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
      values = ansiText(text);
      separator = v->SEPARATOR;
      range = v->RANGE;
      // Measures the text between separators. "A,BB,CCC" with separator "," gives 2 separators and
      // a longest value of 3, so the list gets 3 items of 3 characters. A range character counts
      // towards the length of its value.
      int run = 0;
      for (const char c : values) {
        if (c == separator) {
          ++separators;
          longest = std::max(longest, run);
          run = 0;
        } else {
          ++run;
        }
        if (c == range) ++ranges;
      }
      // The last value has no separator after it, so its length is taken here.
      longest = std::max(longest, run);
    }
    // The first 13 bytes of the field record are its own key, which puts the library back at this
    // field after the detour to the list.
    library_.read(std::string(reinterpret_cast<const char*>(&f), legacy::kKeyLength), list);
  }
  if (ranges > 0 && !isDigitType(type) && length > 1)
    note_(("Field " + std::string(upToBlanks(dataName, 1)) + " ALPHA Range Validation may not work.").substr(0, 60));

  int controlType = model::kTypeEdit;
  if (isSelection(type)) {
    controlType = kTypeSelectorControl;
    enterMark_ = true;
  }
  // Comes after the selector choice and overrides it: a selection field with a value list becomes
  // a validated edit, though enterMark_ stays set.
  if (separators > 0 || ranges > 0) controlType = model::kTypeValidatedEdit;
  model::ControlRecord r = blankControl(controlType);

  // Styles by the type letter.
  std::int32_t style = WS_CHILD | WS_VISIBLE, styleEx = 0;
  // An output field gets no tab stop. Option 15 decides between a read-only edit and a static
  // edge; the same option governs flag 13 below, so the two must stay in step.
  if (type == 'X') {
    if (option(15) == '1')
      style |= ES_READONLY;
    else
      styleEx = WS_EX_STATICEDGE;
  } else if (controlType == kTypeSelectorControl) {
    style |= BS_NOTIFY | BS_VCENTER | (maskNumber(f) == 0 ? BS_LEFT : BS_CENTER) | WS_TABSTOP;
    if (blank) style |= BS_FLAT;
  } else {
    style |= WS_TABSTOP | ES_AUTOHSCROLL;
    styleEx = WS_EX_CLIENTEDGE | WS_EX_TOPMOST;
  }
  // Text in the colour of its background cannot be seen on the legacy screen: foreground "07" on
  // background '7' becomes a password field.
  if (f.FOREGROUND[0] == '0' && f.FOREGROUND[1] == f.BACKGROUND) style |= ES_PASSWORD;

  fieldColours(r, f);
  const int foreground = std::max(displayDigits(f.FOREGROUND, 2), 0);
  // Foregrounds 8 to 15 are the bright half of the 16 text colours; option 20 shows them in bold.
  setFont(r, option(13) == '1' || (option(20) == '1' && foreground % 16 >= 8));

  // Processing flags.
  const std::uint8_t a = f.FLAGS_A, b = f.FLAGS_B, c = f.FLAGS_C;
  // Flag 8 of FLAGS_A is kHotFieldA; the flag 2 of FLAGS_B tested next is kHotFieldB. Selection
  // fields can get the first processing flag from two further bits.
  if (flag(a, 8) || (isSelection(type) && (flag(c, 3) || flag(b, 7)))) setFlag(r, 1);
  if (flag(b, 2)) setFlag(r, 2);
  // The one inverted test of this group: the processing flag is set when the legacy bit is clear.
  if (!flag(b, 3)) setFlag(r, 5);
  if (flag(b, 4)) setFlag(r, 6);
  if (flag(b, 8)) setFlag(r, 7);
  if (flag(c, 1)) setFlag(r, 8);
  if (flag(b, 5)) setFlag(r, 9);
  if (flag(b, 6)) setFlag(r, 10);
  if (controlType == kTypeSelectorControl && blank) {
    setFlag(r, 11);
    note_(("Field " + dataName + " shows only while it holds a value.").substr(0, 60));
  }
  if (type == 'R') setFlag(r, 12);
  if (type == 'X' && option(15) != '1') setFlag(r, 13);
  if (type == 'I') setFlag(r, 14);

  // The minimum width goes by the type letter alone; the PICTURE, which may also make the field
  // numeric, is not worked out yet.
  fieldPlace(r, row, column, length, isDigitType(type));
  noteOverlap(r, dataName);

  // The PICTURE: the library's when it describes the field's data, else one of the field's length.
  const FieldPicture kept = fieldPicture(f.PICTURE, length, isDigitType(type));
  const std::string picture = kept.picture;
  if (kept.replaced)
    note_(("Field " + dataName + " PICTURE " + std::string(trimmed(f.PICTURE)) + " made " + picture + ".").substr(0, 60));
  const PictureSummary summary = pictureSummary(picture);
  // Set before the data types below, as types 4 and 5 copy the length into their options.
  r.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(positionCount(summary));
  const bool numeric = isDigitType(type) || summary.CATEGORY == '9';

  // Data type and mask.
  std::string maskText;
  r.P2_C_FONT_NUMBER = '0';
  r.P2_C_MASK_NUMB = 0;
  // These two types take no edit mask; their option byte is built here. Type 4 gives X'60' with
  // dayMonthYear and X'20' without it, type 5 gives X'A0'. The second option byte holds the low 8
  // bits of the data length.
  if (numeric && (type == '4' || type == '5')) {
    r.P2_C_DATA_TYPE = 'N';
    r.CTL_EDIT_TYPE_OPTION = 'N';
    std::uint8_t bits = 0x20;
    if (type == '5') bits |= 0x80;
    if (type == '4' && run_.dayMonthYear) bits |= 0x40;
    r.CTL_EDIT_OPTIONS[0] = static_cast<char>(bits);
    r.CTL_EDIT_OPTIONS[1] = static_cast<char>(r.P2_C_DATA_LENGTH & 0xFF);
  } else if (numeric) {
    // Zero means a number without decimals, the type that stands if the mask turns out to be
    // missing or untranslated.
    r.P2_C_DATA_TYPE = '\0';
    style |= ES_RIGHT;
    // The field is read-only here, so the default goes into a copy: a number without a mask takes
    // mask 1. dataDecimals must get the copy's number too, or its notes would name mask 0.
    legacy::LegacyField own = f;
    if (maskNumber(f) == 0) std::memcpy(own.MASK_NUMBER, "001", 3);
    fieldMask(r, own, maskText);
    dataDecimals(r, picture, dataName, displayDigits(own.MASK_NUMBER, 3));
  } else {
    // The default type; a mask that can be applied replaces it, the 'H' included.
    r.P2_C_DATA_TYPE = type == 'H' ? 'H' : 'A';
    if (type == 'D' || type == 'G') style |= ES_UPPERCASE;
    if (maskNumber(f) > 0) fieldMask(r, f, maskText);
  }
  // Stored only now, since the data type above may have added right alignment or upper case.
  r.P2_C_STYLE = style;
  r.P2_C_STYLEEX = styleEx;

  // The COBOL names and values the copybook carries.
  std::string name = legalName(dataName);
  // Compared in upper case, so a name that changed in case alone raises no note.
  if (name != upperCase(dataName) && !dataName.empty())
    note_(("Field " + dataName + " is named " + (name.empty() ? "OMITTED" : name) + ".").substr(0, 60));
  setText(r.CTL_DATA_NAME, name);
  setText(r.CTL_PICTURE, picture);
  setText(r.CTL_VALUE, blank ? "" : value);
  // The test reads the value back from the record, so it judges the text as stored there and not
  // the longer legacy value.
  if (!model::isValueText(trimmed(r.CTL_VALUE), picture)) {
    note_(("Field " + name + " initial value was dropped.").substr(0, 60));
    setText(r.CTL_VALUE, "");
  }
  r.CTL_ORDER_KEY = static_cast<std::int16_t>(f.SORT_KEY);
  r.P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(nextFieldNumber(f.FIELD_NUMBER, dataName));

  std::vector<std::uint8_t> block;
  if (controlType == model::kTypeValidatedEdit) {
    // The definition sizes the list that writeValues fills: one item more than there are
    // separators, each at least 1 character long so that empty values still have a slot.
    model::ValidatedEditDefinition d{};
    d.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(separators + 1);
    d.HEAD.LIST_ITEM_SIZE = static_cast<std::int16_t>(std::max(longest, 1));
    d.LIST_RANGE_SEP = range;
    const auto* p = reinterpret_cast<const std::uint8_t*>(&d);
    block.assign(p, p + sizeof d);
  }
  // A result of 0 means the control was not added; there is then no number to file values or mask
  // text under.
  const int n = addControl(r, block, "field " + dataName);
  if (n == 0) return;
  if (controlType == model::kTypeValidatedEdit) writeValues(n, values, separator, separators + 1);
  if (!maskText.empty()) putString(model::kClassLabel, n, maskText);
}

// The values of a validated edit in text order, split at the separator, each cut or blank-filled
// to the list's value length.
void PanelConverter::writeValues(int n, const std::string& values, char separator, int count) {
  model::ControlRecord& c = model::control(m_.controls, n);
  const model::ControlTypeCapabilities caps = model::capabilitiesOf(c.P2_C_CONTROL_TYPE);
  model::ListDefinition d;
  model::HeapRecords heap{m_.header, m_.controls, m_.definitions, m_.heap};
  // The list's place in the heap is looked up again from the stored definition, because addControl
  // decided it.
  if (!model::storedDefinition(heap, c, caps.EDITOR_BLOCK_LENGTH, d)) return;
  model::ListSizes s;
  model::QVE_LSSZ(c, d, s);
  std::size_t start = 0;
  // "A,BB,CCC" is cut at starts 0, 2 and 5; the last search finds no separator and ends at the
  // text's size, and start then passes it. The <= lets an empty value after a final separator
  // through.
  for (int i = 0; i < count && i < s.MAX_ITEMS && start <= values.size(); ++i) {
    const std::size_t end = std::min(values.find(separator, start), values.size());
    const std::string v = values.substr(start, end - start);
    std::uint8_t* slot = m_.heap.BYTES + d.HEAD.LIST_OFFSET + s.HEADER_LENGTH + static_cast<std::size_t>(i) * s.ITEM_SIZE;
    // Blanks go in first, so a short value is filled out; the copy is limited to the item size and
    // cannot run into the next slot.
    std::memset(slot, ' ', static_cast<std::size_t>(s.ITEM_SIZE));
    std::memcpy(slot, v.data(), std::min<std::size_t>(v.size(), static_cast<std::size_t>(s.ITEM_SIZE)));
    start = end + 1;
  }
}

// The copybook lays out the data fields by their numbers, which must run from 1 without a gap:
// a number the library skips, or one a field push button took, closes up, with a note.
void PanelConverter::compactFieldNumbers() {
  std::vector<int> fields;
  for (int n = 1; n <= m_.header.P2_CONTROL_COUNT; ++n) {
    const model::ControlRecord& c = model::control(m_.controls, n);
    // Controls without a data item, such as push buttons, keep out of the numbering.
    if (model::hasDataItem(model::capabilitiesOf(c.P2_C_CONTROL_TYPE))) fields.push_back(n);
  }
  // Stable, so controls with equal numbers keep the order in which they were added.
  std::stable_sort(fields.begin(), fields.end(), [this](int a, int b) {
    return model::control(m_.controls, a).P2_C_ATTRIB_NUMB < model::control(m_.controls, b).P2_C_ATTRIB_NUMB;
  });
  int number = 0;
  for (const int n : fields) {
    model::ControlRecord& c = model::control(m_.controls, n);
    // The condition also advances the count, so it must be evaluated for each field. Numbers 1, 3
    // and 7 become 1, 2 and 3, with notes for the second and third.
    if (c.P2_C_ATTRIB_NUMB != ++number)
      note_(("Field " + std::string(trimmed(c.CTL_DATA_NAME)) + " is field " + std::to_string(number) + ", not " +
             std::to_string(c.P2_C_ATTRIB_NUMB) + ".")
                .substr(0, 60));
    c.P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(number);
  }
}

void PanelConverter::keyPushButtons() {
  // Counts all the key items, not just the eligible ones; with more than 10 of them those of kind
  // 'B' get no push buttons.
  const std::size_t count = items_.size();
  for (KeyItem& item : items_) {
    const bool eligible =
        (item.kind == 'M' && item.delimiter == "=") || (item.kind == 'B' && option(3) == 'Y' && count <= 10);
    // An item that already has a menu element, or that lacks an event or key number, is passed
    // over.
    if (!eligible || item.element != 0 || item.event <= 0 || item.keyNumber <= 0) continue;
    model::ControlRecord r = blankControl(model::kTypePushButton);
    const int x = keyColumn_;
    // Moves on by the label's length plus 2: a label of 7 characters at column 2 puts the next
    // button at column 11. This happens before the control is added, so a failed one leaves its
    // space empty.
    keyColumn_ = x + static_cast<int>(item.label.size()) + 2;
    // The row formula of fieldPlace, applied to the last row and set 2 units lower.
    const int y = (lastRow_ - 1) * F(4) / 10 + F(7) / 10 + 2 - originY();
    r.P2_C_Y = static_cast<std::uint32_t>(std::max(y, 0));
    r.P2_C_X = static_cast<std::uint32_t>(std::max(x * F(3) / 10 - originX(), 0));
    r.P2_C_CYDLGUNITS = F(2) / 10;
    r.P2_C_CXDLGUNITS = (static_cast<int>(item.label.size()) + 1) * F(1) / 10;
    const ControlTypeDefaults& d = run_.profile->CONTROL_TYPE_DEFAULTS[model::kTypePushButton - 1];
    // The profile's default styles are kept and the required bits added to them.
    r.P2_C_STYLE = static_cast<std::int32_t>(d.STYLE) | WS_CHILD | BS_NOTIFY | WS_VISIBLE | BS_VCENTER;
    r.P2_C_STYLEEX = static_cast<std::int32_t>(d.EXTENDED_STYLE);
    const std::string_view written = item.designation;
    if (item.name == "ENTER-KEY" || written == "Enter" || written == "enter" || written == "ENTER" ||
        written == "ENTER-KEY" || written == "Enter-Key")
      r.P2_C_STYLE |= BS_DEFPUSHBUTTON;
    setFlag(r, 2);
    setFont(r, option(13) == '1');
    const int n = addControl(r, {}, "key " + item.designation);
    if (n == 0) continue;
    // Changed before menuItem is called with the same kind; an item of kind 'N' also no longer
    // passes the eligible test above.
    item.kind = 'N';
    bool first = false;
    int previous = 0;
    menuItem(item, 'N', first, previous, 0);
    // menuItem leaves the element's number in the item. Outside 1 to 1000 there is no element to
    // address, and the button remains without a link.
    if (item.element >= 1 && item.element <= 1000) {
      model::MenuElement& e = model::element(m_.menus, item.element);
      e.OWNER_CONTROL = static_cast<std::int16_t>(n);
      e.P2_ME_TYPE = model::kMenuPushButton;
      item.control = n;
      model::control(m_.controls, n).P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(item.element);
    }
    std::string label(upToBlanks(item.label, 2));
    if (label.size() > kStringWork) label.resize(kStringWork);
    if (!label.empty()) putString(model::kClassLabel, n, label);
    // The tooltip is filed under the menu element's number, whereas the label above goes under the
    // control's, so it needs the same range check.
    if (option(14) == '1' && item.element >= 1 && item.element <= 1000 && !item.designation.empty())
      putString(model::kClassTooltip, item.element, upToBlanks(item.designation, 2));
  }
}

}  // namespace qv::panels
