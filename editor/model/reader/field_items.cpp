// Panel-4: one item per field in field order gives the field's control its data name, picture
// and initial value; the fields of an array give every element of the array its name; a main
// panel declares the global items before its fields, and the panel keeps their keys.
#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/control_types.h"
#include "editor/model/picture_builder.h"
#include "editor/model/reader/load_run.h"
#include "floor/copybook/picture_shape.h"
#include "runtime/records/panel_definition.h"

namespace qv::reader {
namespace {

using namespace qv::model;
using copybook::isWord;
using Kind = copybook::ItemValue::Kind;

constexpr std::size_t kBaseNameWidth = 20;
constexpr std::size_t kElementNameStem = 24;
constexpr std::size_t kButtonNameStem = 15;
constexpr std::size_t kReportedName = 44;
constexpr int kGlobalReserve = 118;  // the FILLER that ends a main panel's global items

bool arrayCoded(const ControlRecord& c) {
  return c.CTL_SUBCLASS_CODE[0] == 'A' || c.CTL_SUBCLASS_CODE[0] == 'R';
}

int arrayNumber(const ControlRecord& c) {
  return static_cast<std::uint8_t>(c.CTL_SUBCLASS_CODE[2]);
}

// The base name of an array item: its name up to -COL, -ROW or -UNK.
std::string_view baseName(std::string_view name) {
  std::size_t end = name.size();
  for (std::string_view suffix : {"-COL", "-ROW", "-UNK"}) end = std::min(end, name.find(suffix));
  name = name.substr(0, end);
  return name.substr(0, std::min(name.size(), kBaseNameWidth));
}

void giveField(ControlRecord& c, std::string_view name, std::string_view picture) {
  setText(c.CTL_DATA_NAME, name);
  setText(c.CTL_PICTURE, picture);
  setText(c.CTL_VALUE, "");
}

}  // namespace

void LoadRun::panel4Item(const ItemLine& item) {
  PanelHeaderRecord& h = r.header;
  if (isMainPanelType(h.P2_TYPE)) {
    struct Key {
      std::string_view name;
      Target target;
    };
    static constexpr Key kKeys[] = {{"COMPANY-NAME-KEY", Target::CompanyKey},
                                    {"APPLICATION-NAME-KEY", Target::ApplicationKey},
                                    {"HELP-SUBSYSTEM-TYPE", Target::HelpStyle},
                                    {"HELP-ROOT", Target::HelpLocation}};
    bool prefixed = false;
    const std::string_view name = unprefixed(item.name, &prefixed);
    for (const Key& k : kKeys)
      if (name == k.name) {
        target_ = k.target;
        return;
      }
    // A main panel's area begins with its global items, from the instance handle to the reserve
    // that closes them, and its fields follow; none of the global items is a field.
    if (prefixed && name == "HINSTANCE") globalBlock_ = true;
    if (globalBlock_) {
      if (item.level == 5 && name == "FILLER" && copybook::pictureLength(item.picture) == kGlobalReserve)
        globalBlock_ = false;
      return;
    }
    if (h.P2_FIELD_COUNT == 0) return;
  }
  if ((item.level == 5 || item.level == 10) && isWord(item.third, "OCCURS")) {
    const std::string_view base = baseName(copybook::withoutPeriod(item.name));
    if (base != arrayBase_) {
      field_ += pending_;
      pending_ = 0;
      arrayBase_ = std::string(base);
    }
  } else if (isWord(item.third, "PIC") || isWord(item.third, "PICTURE")) {
    fieldItem(item);
  }
}

void LoadRun::fieldItem(const ItemLine& item) {
  PanelHeaderRecord& h = r.header;
  if (item.level == 5) {
    field_ += pending_;
    pending_ = 0;
    arrayBase_.clear();
  }
  ++field_;
  valueControl_ = 0;
  const std::string_view name = copybook::withoutPeriod(item.name);
  const int count = std::clamp<int>(h.P2_CONTROL_COUNT, 0, kControlLimit);
  int container = 0;
  for (int n = 1; n <= count && container == 0; ++n)
    if (control(r.controls, n).P2_C_ATTRIB_NUMB == field_) container = n;
  if (container == 0) {
    if (h.P2_FIELD_COUNT != 0 || field_ != 1)
      repair({"Data element found but has no container control",
              " Data name was: " + std::string(trimmed(name).substr(0, std::min(trimmed(name).size(), kReportedName)))});
    return;
  }
  ControlRecord& c = control(r.controls, container);
  const int a = arrayNumber(c);
  bool inArray = h.PACKER_REVISION >= 24 && a >= 1 && a <= std::min<int>(h.ARRAY_COUNT, kArrayLimit);
  if (inArray) {
    ArrayDefinition& array = h.ARRAYS[a - 1];
    ArrayName& arrayName = h.ARRAY_NAME_TABLE[a - 1];
    setText(arrayName.NAME, arrayBase_.empty() ? "ARRAY-" + std::to_string(a) : arrayBase_);
    if (array.ROW_COUNT == 0) array.ROW_COUNT = 1;
    if (array.COLUMN_COUNT == 0) array.COLUMN_COUNT = 1;
    if (array.FIELDS_PER_OCCURRENCE + array.CONTROLS_PER_OCCURRENCE <= 1) {
      // An array of one control is no array: the field is a plain one.
      c.CTL_SUBCLASS_CODE[2] = 0;
      std::memset(&array, 0, sizeof array);
      std::memset(&arrayName, 0, sizeof arrayName);
      inArray = false;
    }
  }
  const std::string picture = definedPicture(c, name, item.picture);
  giveField(c, name, picture.substr(0, std::min<std::size_t>(picture.size(), sizeof c.CTL_PICTURE)));
  if (inArray) arrayFields(container, a, item, picture);
  valueControl_ = container;
  target_ = Target::FieldValue;
  if (item.valueAt == 0 && item.pictureClosed && item.after < tokens_.size())
    repair({"An unrecognised elemtnt was found in Panel-4 area:", tokens_[item.after].text});
}

// The elements of an array follow the container in control order, each the next control coded
// 'A' or 'R' after the members of the element before it. The first keeps the item's name, every
// other one is named after it with the element's two counters.
void LoadRun::arrayFields(int container, int a, const ItemLine& item, std::string_view itemPicture) {
  const ArrayDefinition& array = r.header.ARRAYS[a - 1];
  const int count = std::clamp<int>(r.header.P2_CONTROL_COUNT, 0, kControlLimit);
  const int rows = std::max<int>(array.ROW_COUNT, 1);
  const long long elements = std::min<long long>(static_cast<long long>(rows) * std::max<int>(array.COLUMN_COUNT, 1), kControlLimit);
  const int members = std::max(0, array.FIELDS_PER_OCCURRENCE + array.CONTROLS_PER_OCCURRENCE);
  int size = std::max<int>(array.FIELDS_PER_OCCURRENCE, 0);
  for (int n = container; n < container + members && n <= count; ++n) {
    const ControlRecord& c = control(r.controls, n);
    if (c.P2_C_CONTROL_TYPE == kTypePushButton && arrayCoded(c)) ++size;
  }
  const std::string_view name = trimmed(copybook::withoutPeriod(item.name));
  const std::string picture(itemPicture.substr(0, std::min<std::size_t>(itemPicture.size(), 18)));
  int inner = 1, outer = 1;
  long long made = 0;
  for (int n = container; n <= count && made < elements;) {
    ControlRecord& c = control(r.controls, n++);
    if (!arrayCoded(c)) continue;
    if (made > 0) {
      if (elements > 1) ++pending_;
      const std::string suffix = "-" + zeroPadded(outer % 100, 2) + "-" + zeroPadded(inner % 100, 2);
      if (hasDataItem(capabilitiesOf(c.P2_C_CONTROL_TYPE))) {
        giveField(c, std::string(name.substr(0, std::min(name.size(), kElementNameStem))) + suffix, picture);
      } else if (c.P2_C_CONTROL_TYPE == kTypePushButton && c.P2_C_MENU_ELEMENT >= 1 &&
                 c.P2_C_MENU_ELEMENT <= std::min<int>(r.header.P2_MENU_ITEM_COUNT, kMenuElementLimit)) {
        model::MenuElement& e = element(r.menus, c.P2_C_MENU_ELEMENT);
        const std::string_view stem = trimmed(e.ME_88_NAME);
        setText(e.ME_88_NAME, std::string(stem.substr(0, std::min(stem.size(), kButtonNameStem))) + suffix);
      }
    }
    ++made;
    if (++inner > rows) {
      inner = 1;
      ++outer;
    }
    for (int skip = size - 1; skip > 0 && n <= count; ++n) {
      const ControlRecord& m = control(r.controls, n);
      if (arrayCoded(m) && arrayNumber(m) == a) --skip;
    }
  }
}

namespace {

// A PICTURE of the field's own length in place of one changed by hand: one digit for a switch
// (the generator writes no other), characters for an image (its item holds a file name) and for
// an item written with characters, a date or time of digits, else a number of the sign and
// decimals written (the ones a hand changes least). A number of more digits than COBOL takes
// becomes characters of the length, which keep the layout. Empty when none can be made.
std::string replacementPicture(const ControlRecord& c, std::string_view picture, int length) {
  const ControlTypeCapabilities caps = capabilitiesOf(c.P2_C_CONTROL_TYPE);
  const copybook::PictureShape written = copybook::shapeOf(picture);
  if (hasOneDigitData(caps)) return length == 1 ? "9" : std::string();
  std::string own;
  if (c.P2_C_CONTROL_TYPE == kTypeStaticImage || written.kind != copybook::PictureShape::Kind::Number) {
    own = characterPicture(length);
  } else if (dateTimeCode(c.P2_C_DATA_TYPE)) {
    own = dateTimePicture(length);
  } else {
    const bool sign = !picture.empty() && (picture[0] == 'S' || picture[0] == 's');
    const int decimals = std::clamp(written.decimals, 0, length);
    own = numericPicture(sign, length - decimals, decimals);
  }
  return own.empty() ? characterPicture(length) : own;
}

}  // namespace

// The definition keeps the field's length; a PICTURE of another length was changed by hand and
// would give the program another layout than the runtime's, so a PICTURE of the definition's
// length takes its place. Where none can be made, the PICTURE written stays as it is (an empty
// one would not compile) and the box says so.
std::string LoadRun::definedPicture(const ControlRecord& c, std::string_view name, std::string_view picture) {
  const int length = c.P2_C_DATA_LENGTH;
  if (length <= 0 || !hasDataItem(capabilitiesOf(c.P2_C_CONTROL_TYPE))) return std::string(picture);
  if (!copybook::fieldDisagreement(picture, length)) return std::string(picture);
  const std::string own = replacementPicture(c, picture, length);
  if (own.empty()) {
    pictureChange(trimmed(name), picture,
                  "as " + std::to_string(length) + " bytes, of which no PICTURE can be made: the copybook's stays");
    return std::string(picture);
  }
  pictureChange(trimmed(name), picture, own);
  return own;
}

void LoadRun::takeFieldValue() {
  if (valueControl_ == 0) return;
  ControlRecord& c = control(r.controls, valueControl_);
  switch (value_.kind()) {
    case Kind::Text:
    case Kind::Hex:
      setText(c.CTL_VALUE, value_.bytes());
      break;
    default:
      setText(c.CTL_VALUE, value_.word());
      break;
  }
}

}  // namespace qv::reader
