// The appearance change sets: colours removed or imposed on every control and the panel's base
// colour, then the field property page's changes on the controls its kind and name filters and
// its output-only test select, by the properties each control type takes.
#include <cstring>
#include <string>

#include "editor/tools/mass_change/change_sets.h"
#include "editor/tools/mass_change/colour_numbers.h"
#include "runtime/records/control_entries.h"

namespace qv::masschange {
namespace {

namespace T = ControlType;

// The first four are bits of P2_C_STYLE, the two edges below are bits of P2_C_STYLEEX; a mask
// tested against the other word would hit an unrelated style.
constexpr std::int32_t kBorder = 0x00800000, kTabStop = 0x00010000, kDisabled = 0x08000000, kReadOnly = 0x800;
constexpr std::int32_t kClientEdge = 0x200, kStaticEdge = 0x20000;
// Bit numbers within P2_C_FLD_PROC_OP, counted from the highest bit of its first byte, as flag()
// and setFlag() resolve them.
constexpr int kFlagNoAutoSelect = 4, kFlagNoAutoskip = 8, kFlagBeep = 9, kFlagOutputOnly = 12, kFlagOvertype = 14;

// What the field property page may change on a control of each type.
enum Property : unsigned {
  kAutoskip = 1, kBeep = 2, kAutoSelect = 4, kOvertype = 8, kSunken = 16, kBorderProperty = 32, kStaticLook = 64,
  kTabStopProperty = 128, kFont = 256, kColours = 512
};
constexpr unsigned kEditLike = kAutoskip | kBeep | kAutoSelect | kOvertype | kSunken | kBorderProperty | kStaticLook |
                               kTabStopProperty | kFont | kColours;

struct TypeProperties {
  std::uint16_t type;
  unsigned properties;
};
// A type without a row here gets no property at all. Static texts, group boxes, lines and progress
// controls have none on purpose of apply(), which gives them font and colours by a separate path.
constexpr TypeProperties kTypeProperties[] = {
    {T::kEdit, kEditLike},
    {T::kDateTime, kEditLike},
    {T::kValidatedEdit, kEditLike},
    {T::kMultiLineEdit, kEditLike & ~kAutoskip},
    {T::kRichEdit, kEditLike & ~kAutoskip},
    {T::kComboBox, kAutoskip | kSunken | kBorderProperty | kStaticLook | kTabStopProperty | kFont | kColours},
    {T::kCheckBox, kSunken | kBorderProperty | kTabStopProperty | kFont | kColours},
    {T::kRadioButton, kSunken | kBorderProperty | kTabStopProperty | kFont | kColours},
    {T::kListBox, kSunken | kBorderProperty | kTabStopProperty | kFont | kColours},
    {T::kStaticImage, kSunken | kBorderProperty | kStaticLook},
};

unsigned propertiesOf(std::uint16_t type) {
  for (const TypeProperties& t : kTypeProperties)
    if (t.type == type) return t.properties;
  return 0;
}

bool oneOf(std::uint16_t type, std::initializer_list<std::uint16_t> types) {
  for (std::uint16_t t : types)
    if (t == type) return true;
  return false;
}

// The row's colour: none for Remove, the chosen one for Impose; nothing for Leave, or for an
// Impose without a chosen colour.
const Rgb* rowColour(const ColourRow& row) {
  // Remove yields the address of kNoColour, not null, so the callers do write it; null alone means
  // that the present colour stays.
  if (row.choice == ColourChoice::kRemove) return &kNoColour;
  if (row.choice == ColourChoice::kImpose && row.chosen) return &row.colour;
  return nullptr;
}

void applyRows(model::PanelHeaderRecord& h, model::ControlRecord& r, const ColourRow& background,
               const ColourRow& foreground) {
  if (const Rgb* c = rowColour(background)) setFirstColour(h, r, *c);
  if (const Rgb* c = rowColour(foreground)) setSecondColour(h, r, *c);
}

bool flag(const model::ControlRecord& c, int k) {
  // Flag 12 is in byte 12 / 8 = 1 under the mask 0x80 >> 4 = 0x08; flag 8 is the top bit of that
  // same byte.
  return (static_cast<unsigned char>(c.P2_C_FLD_PROC_OP[k / 8]) & (0x80 >> (k % 8))) != 0;
}
void setFlag(model::ControlRecord& c, int k, bool on) {
  auto& byte = reinterpret_cast<unsigned char&>(c.P2_C_FLD_PROC_OP[k / 8]);
  const auto bit = static_cast<unsigned char>(0x80 >> (k % 8));
  byte = static_cast<unsigned char>(on ? byte | bit : byte & ~bit);
}

// A three-state box: checked sets, greyed clears; `inverse` for the flags whose bit means "no".
void flagBox(model::ControlRecord& c, int k, ThreeState box, bool inverse = false) {
  // Any box value other than '1' and '2' leaves the bit alone. With `inverse`, as for autoskip,
  // '1' clears the "no autoskip" bit and '2' sets it.
  if (box == '1') setFlag(c, k, !inverse);
  if (box == '2') setFlag(c, k, inverse);
}
void styleBox(std::int32_t& word, std::int32_t bit, ThreeState box) {
  if (box == '1') word |= bit;
  if (box == '2') word &= ~bit;
}

bool kindSelected(const FieldKinds& k, std::uint16_t type) {
  // `any` lets through every type, including those that have no kind box of their own.
  return k.any || (type == T::kEdit && k.regular) || (type == T::kRadioButton && k.radio) ||
         (type == T::kCheckBox && k.check) || (type == T::kStaticImage && k.images) ||
         (type == T::kMultiLineEdit && k.multiLine) || (type == T::kValidatedEdit && k.validated) ||
         (type == T::kComboBox && k.combo) || (type == T::kListBox && k.list) ||
         (type == T::kStaticText && k.statics) ||
         (oneOf(type, {T::kHorizontalLine, T::kVerticalLine, T::kGroupBox}) && k.lines);
}

class FieldChange {
 public:
  FieldChange(model::PanelHeaderRecord& h, const ChangeSet& c, int& clipped) : h_(h), c_(c), clipped_(clipped) {}

  void apply(model::ControlRecord& r) const {
    const std::uint16_t type = r.P2_C_CONTROL_TYPE;
    if (!kindSelected(c_.kinds, type)) return;
    // The filter ends at its first blank, so a blank first character makes it empty and every name
    // passes. Otherwise it may match anywhere in the name field, with case respected.
    const std::string filter = c_.nameFilter.substr(0, c_.nameFilter.find(' '));
    if (!filter.empty() && std::string(r.CTL_DATA_NAME, sizeof r.CTL_DATA_NAME).find(filter) == std::string::npos)
      return;
    // Static controls take the font and colours whatever the output-only test says. A control
    // that more than one kind box selects is changed, and counted, once.
    const bool statics = (c_.kinds.any && oneOf(type, {T::kStaticText, T::kGroupBox, T::kHorizontalLine,
                                                       T::kVerticalLine, T::kProgress})) ||
                         (c_.kinds.lines && oneOf(type, {T::kGroupBox, T::kHorizontalLine, T::kVerticalLine,
                                                         T::kProgress})) ||
                         (c_.kinds.statics && type == T::kStaticText);
    // This comes before the output-only test, which may return. The types that count as static
    // have no row in kTypeProperties, so the font step at the end cannot run for them again and
    // count a clipped control twice.
    if (statics) fontAndColours(r);
    const bool output = (r.P2_C_STYLE & kDisabled) != 0 || (r.P2_C_STYLE & kReadOnly) != 0 || flag(r, kFlagOutputOnly);
    // '1' passes over the output controls, '2' passes over all others, and any other value takes
    // both. A control is output when it is disabled, read-only or flagged so, as it stood before
    // the changes below.
    if (c_.outputOnly == '1' && output) return;
    if (c_.outputOnly == '2' && !output) return;
    const unsigned p = propertiesOf(type);
    const FieldProperties& f = c_.properties;
    if (p & kAutoskip) flagBox(r, kFlagNoAutoskip, f.autoskip, true);
    if (p & kBeep) flagBox(r, kFlagBeep, f.beep);
    if (p & kAutoSelect) flagBox(r, kFlagNoAutoSelect, f.autoSelect, true);
    if (p & kOvertype) flagBox(r, kFlagOvertype, f.overtype);
    if (p & kSunken)
      styleBox(r.P2_C_STYLEEX, oneOf(type, {T::kListBox, T::kRadioButton, T::kComboBox}) ? kStaticEdge : kClientEdge,
               f.sunken);
    if (p & kBorderProperty) styleBox(r.P2_C_STYLE, kBorder, f.border);
    // For a combo box the sunken box above works on this same kStaticEdge bit, so the later step
    // decides: sunken '1' with static look '2' ends with the bit cleared.
    if (p & kStaticLook) styleBox(r.P2_C_STYLEEX, kStaticEdge, f.staticLook);
    if (p & kTabStopProperty) styleBox(r.P2_C_STYLE, kTabStop, f.tabStop);
    if (p & kFont) fontAndColours(r);
  }

 private:
  void fontAndColours(model::ControlRecord& r) const {
    model::FontEntry& font = r.FONT_ENTRY;
    if (c_.font == FontChoice::kDefault) {
      std::memset(&font, 0, sizeof font);
    } else if (c_.font == FontChoice::kImpose && c_.fontChosen) {
      // Weight and style are read before the copy overwrites the entry, so that preserveStyle can
      // put the control's own values back.
      const std::int16_t weight = font.FNT_WEIGHT;
      const std::uint8_t style = font.FNT_BIT_SWITCHES;
      std::memcpy(&font, &c_.chosenFont, model::kFontDescriptionLength);
      // The handle is cleared so that the entry does not keep one that belongs to a different
      // font.
      font.FNT_HFONT = 0;
      if (c_.preserveStyle) {
        font.FNT_WEIGHT = weight;
        font.FNT_BIT_SWITCHES = style;
      }
      const bool measured = r.P2_C_CONTROL_TYPE != T::kGroupBox &&
                            (r.P2_C_DATA_LENGTH > 0 ||
                             oneOf(r.P2_C_CONTROL_TYPE, {T::kCheckBox, T::kRadioButton, T::kStaticText}));
      // Only an imposed font is measured, and only against the control's height: a clipHeight of
      // 12 over a height of 10 counts, 10 over 10 does not. The counter is added to, never reset
      // here.
      if (measured && c_.clipHeight > r.P2_C_CYDLGUNITS) ++clipped_;
    }
    applyRows(h_, r, c_.fieldBackground, c_.fieldForeground);
  }

  model::PanelHeaderRecord& h_;
  const ChangeSet& c_;
  int& clipped_;
};

}  // namespace

bool replaceColours(model::PanelModel& m, const ChangeSet& c) {
  bool changed = false;
  for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n) {
    model::ControlRecord& r = model::control(m.controls, n);
    const model::ControlRecord before = r;
    applyRows(m.header, r, c.background, c.foreground);
    // Whole records are compared, so imposing a colour that a control already has does not count
    // as a change.
    changed = changed || std::memcmp(&before, &r, sizeof r) != 0;
  }
  const std::uint8_t base = m.header.P2_BASE_COLOR;
  if (const Rgb* colour = rowColour(c.base)) setBaseColour(m.header, *colour);
  return changed || base != m.header.P2_BASE_COLOR;
}

bool changeFields(model::PanelModel& m, const ChangeSet& c, int& clipped) {
  // With no kind box checked no control is touched, whatever the property page says.
  if (!c.kinds.anyChecked()) return false;
  bool changed = false;
  const FieldChange change(m.header, c, clipped);
  for (int n = 1; n <= m.header.P2_CONTROL_COUNT; ++n) {
    model::ControlRecord& r = model::control(m.controls, n);
    const model::ControlRecord before = r;
    change.apply(r);
    changed = changed || std::memcmp(&before, &r, sizeof r) != 0;
  }
  return changed;
}

bool applyChanges(model::PanelModel& m, const ChangeSet& c, int& clipped) {
  bool changed = replaceStrings(m, c.strings);
  // Each call stands to the left of ||, because `changed || call` would skip the call once an
  // earlier step had changed something. Colours for all controls come before the field changes, so
  // the field page's own colours win on the controls it selects.
  changed = changeMenuElements(m, c) || changed;
  changed = addBlindItems(m, c.blind) || changed;
  changed = replaceColours(m, c) || changed;
  changed = changeFields(m, c, clipped) || changed;
  return changed;
}

}  // namespace qv::masschange
