// QVECTL22 on PQVCTL22: the selector's record into the dialog, rewritten from it after every
// display, the element dialog of its data in mode "2", the tooltip dialog and OK's checks.
#include "editor/dialogs/selector_dialog.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/control_flags.h"
#include "editor/dialogs/element_dialog.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/panels/PQVCTL22.h"
#include "floor/compiled_panel.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace P = PQVCTL22;
// Pins the layout of the panel area and the event numbers used in handle(), so that a changed
// panel header fails to compile.
static_assert(P::PQVCTL22_4.length == 226 && P::CTL22_FIELD_NAME.offset == 3 && P::CTL22_CUSTOM_VALUE.offset == 34 &&
              P::CTL22_PICTURE.offset == 199);
static_assert(P::PQVCTL22_TIPS == 7 && P::PQVCTL22_OK == 21 && P::PQVCTL22_CANCEL == 22 &&
              P::PQVCTL22_FIELD_PROPERTIES == 23);

namespace bits {
constexpr std::int32_t kBase = 0x40000000 | 0x4000 | 0x10000000;  // child, notify, visible
constexpr std::int32_t kAcrossMask = 0x300, kLeft = 0x100, kRight = 0x200, kCentre = 0x300;
constexpr std::int32_t kDownMask = 0xC00, kTop = 0x400, kBottom = 0x800, kMiddle = 0xC00;
constexpr std::int32_t kFlat = 0x8000;
constexpr std::int32_t kMultiLine = 0x2000;
constexpr std::int32_t kBorder = 0x800000;
constexpr std::int32_t kTabStop = 0x10000;
constexpr std::int32_t kStaticEdge = 0x20000;
}  // namespace bits

// Pairs of panel field and option flag: {19, 10} shows flag 10 in field 19. load() and writeBack()
// both walk this table, which keeps the two directions alike.
constexpr ShownFlag kFlags[] = {{19, 10}, {11, 11}, {20, 0}};
constexpr int kFields = 21;

// Fields count from 1 and the table from 0. The order is the panel's field numbering, and field
// must lie between 1 and 21, as nothing checks it.
const copybook::Item& fieldItem(int field) {
  static const copybook::Item items[] = {
      P::CTL22_FLUSH,         P::CTL22_BORDER,  P::CTL22_FLAT,     P::CTL22_FIELD_NAME, P::CTL22_TAB_STOP,
      P::CTL22_CUSTOM_VALUE,  P::CTL22_LOW_VALUE, P::CTL22_SPACE,  P::CTL22_ZERO,       P::CTL22_CUSTOM,
      P::CTL22_CHARACTER_KEY, P::CTL22_PICTURE, P::CTL22_TOP,      P::CTL22_MIDDLE,     P::CTL22_BOTTOM,
      P::CTL22_LEFT,          P::CTL22_CENTER,  P::CTL22_RIGHT,    P::CTL22_INVISIBLE,  P::CTL22_LEAVING,
      P::CTL22_MULTILINE};
  return items[field - 1];
}

// The VALUE text is one of these words followed only by spaces.
bool valueIs(std::string_view value, std::initializer_list<std::string_view> words) {
  const std::string_view v = trimmed(value);
  for (std::string_view w : words)
    if (v == w) return true;
  return false;
}

ProgramTrace& selectorTrace() {
  static ProgramTrace trace = editorTrace("QVECTL22");
  return trace;
}

const DialogPlaces& selectorPlaces() {
  static const DialogPlaces places{P::kAreas, P::PQVCTL22_ATTRIBUTE_TABLE, kFields, nullptr, 0, &P::PQVCTL22_DIS_TIPS,
                                   &P::CTL22_FIELD_NAME, 4, "pqvctl22"};
  return places;
}

class SelectorDialog : public ControlDialog {
 public:
  // d_ and r_ refer to the panel and record of the base class, which is constructed before them.
  explicit SelectorDialog(const ControlCall& call)
      : ControlDialog(selectorTrace(), selectorPlaces(), call), d_(panel()), r_(record()) {}

 protected:
  void load() override;
  void beforeDisplay() override;
  void handle(std::int16_t event) override;

 private:
  bool on(int field) const { return d_.flag(fieldItem(field)) == '1'; }
  void setOn(int field, bool value) const { d_.setFlag(fieldItem(field), value ? '1' : '0'); }
  // Cuts the picture before its first blank, so "X(10)   " is shown as "X(10)"; without a blank
  // the whole text is kept.
  void showPicture(std::string_view picture) const {
    const std::string_view p = picture.substr(0, picture.find(' '));
    d_.put(P::CTL22_PICTURE, p);
  }
  void writeBack();
  void element();
  void confirm();

  const CompiledPanel& d_;
  model::ControlRecord& r_;
};

void SelectorDialog::load() {
  const OptionFlags flags = OptionFlags::unpacked(block(), r_.P2_C_FLD_PROC_OP);
  for (const ShownFlag& f : kFlags) setOn(f.field, flags[f.flag]);
  const auto has = [this](std::int32_t word, std::int32_t mask) { return styleHas(block(), word, mask); };
  d_.put(P::CTL22_FIELD_NAME, textOf(r_.CTL_DATA_NAME));
  // The four VALUE radios start off and one is set below. The word lists do not overlap, so at
  // most one of low, zero and space is true.
  for (int field : {7, 8, 9, 10}) setOn(field, false);
  d_.put(P::CTL22_CUSTOM_VALUE, "");
  const std::string_view value = textOf(r_.CTL_VALUE);
  const bool low = valueIs(value, {"LOW-VALUES", "LOW-VALUE"});
  const bool zero = valueIs(value, {"ZERO", "ZEROES", "0"});
  // The empty word stands for a VALUE of blanks only, which therefore shows as SPACE rather than
  // as a custom text.
  const bool space = valueIs(value, {"SPACE", "SPACES", ""});
  setOn(7, low);
  setOn(9, zero);
  setOn(8, space);
  // Any other VALUE is custom: "HIGH-VALUES" turns on field 10 and appears as its text.
  if (!low && !zero && !space) {
    setOn(10, true);
    d_.put(P::CTL22_CUSTOM_VALUE, value);
  }
  showPicture(textOf(r_.CTL_PICTURE));
  const std::int32_t style = r_.P2_C_STYLE;
  // kMiddle (0xC00) contains the bits of kTop and kBottom, and kCentre (0x300) those of kLeft and
  // kRight, so the combined values are tested first. With no bit set the choice falls to bottom
  // (15) and left (16).
  const int down = has(style, bits::kMiddle) ? 14 : has(style, bits::kTop) ? 13 : 15;
  for (int field : {13, 14, 15}) setOn(field, field == down);
  const int across = has(style, bits::kCentre) ? 17 : has(style, bits::kRight) ? 18 : 16;
  for (int field : {16, 17, 18}) setOn(field, field == across);
  setOn(3, has(style, bits::kFlat));
  setOn(21, has(style, bits::kMultiLine));
  setOn(5, has(style, bits::kTabStop));
  setOn(2, has(style, bits::kBorder));
  setOn(1, has(r_.P2_C_STYLEEX, bits::kStaticEdge));
}

void SelectorDialog::beforeDisplay() {
  // A multi-line selector is loaded at run time: its VALUE is always LOW-VALUE.
  if (on(21)) {
    for (int field : {8, 9, 10}) setOn(field, false);
    setOn(7, true);
  }
  // The custom text lives only while its radio is on. Choosing another VALUE or multi-line empties
  // it before the next display, and it does not return when custom is chosen again.
  const bool custom = on(10) && !on(21);
  if (!custom) d_.put(P::CTL22_CUSTOM_VALUE, "");
  enable(6, custom);
  tipsRule();
}

// Brings the record up to the panel before an event is acted on. Whatever a later step changes in
// the record must also go to the panel, or the next call here overwrites it.
void SelectorDialog::writeBack() {
  setText(r_.CTL_DATA_NAME, trimmed(d_.bytes(P::CTL22_FIELD_NAME)));
  setText(r_.CTL_PICTURE, trimmed(d_.bytes(P::CTL22_PICTURE)));
  // With none of the four radios on, CTL_VALUE keeps its text.
  if (on(7)) setText(r_.CTL_VALUE, "LOW-VALUES");
  if (on(9)) setText(r_.CTL_VALUE, "ZERO");
  if (on(8)) setText(r_.CTL_VALUE, "SPACE");
  if (on(10)) setText(r_.CTL_VALUE, d_.bytes(P::CTL22_CUSTOM_VALUE));
  // Starts from a fresh set and fills in the three flags of kFlags; nothing is read from the
  // record's earlier flags.
  OptionFlags flags;
  for (const ShownFlag& f : kFlags) flags.set(f.flag, on(f.field));
  flags.pack(block(), r_.P2_C_FLD_PROC_OP);
  // Built anew from kBase, with kGroupStyle taken from the old style before the assignment
  // replaces it. With no radio on, the alignment becomes kMiddle and kLeft.
  r_.P2_C_STYLE = StyleWord(block(), bits::kBase)
                      .with(true, on(13) ? bits::kTop : on(15) ? bits::kBottom : bits::kMiddle)
                      .with(true, on(17) ? bits::kCentre : on(18) ? bits::kRight : bits::kLeft)
                      .with(on(3), bits::kFlat)
                      .with(on(21), bits::kMultiLine)
                      .with(on(2), bits::kBorder)
                      .with(on(5), bits::kTabStop)
                      .carried(r_.P2_C_STYLE, kGroupStyle)
                      .word();
  r_.P2_C_STYLEEX = on(1) ? bits::kStaticEdge : 0;
}

// The field's data through the element dialog, its name shown there but not changed.
void SelectorDialog::element() {
  // The field's description lies at +280, its first byte the data type.
  r_.CTL_EDIT_TYPE_OPTION = r_.P2_C_DATA_TYPE;
  model::FieldDescription description;
  // The copy starts at CTL_EDIT_TYPE_OPTION and runs on over the members after it, which is why
  // the data type had to be put into that first byte beforehand.
  std::memcpy(&description, &r_.CTL_EDIT_TYPE_OPTION, sizeof description);
  ElementRecord e = elementRecord(1, description, r_.P2_C_DATA_LENGTH, kJustifyNone, kModeControlField, "",
                                  d_.bytes(P::CTL22_FIELD_NAME));
  QVECTLXX(&e);
  // Any state but 'O' leaves name, length and picture as they were.
  if (e.ELEMENT_STATE != 'O') return;
  std::memcpy(d_.at(P::CTL22_FIELD_NAME), e.ELEMENT_NAME, sizeof e.ELEMENT_NAME);
  // The way back of the copy above. The type is then repeated in P2_C_DATA_TYPE, from which the
  // next call fills the first byte again.
  std::memcpy(&r_.CTL_EDIT_TYPE_OPTION, &e.ELEMENT_FIELD, sizeof e.ELEMENT_FIELD);
  r_.P2_C_DATA_TYPE = e.ELEMENT_FIELD.DATA_TYPE;
  // A negative length becomes 0, which confirm() treats as an incomplete definition.
  r_.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(std::max<std::int16_t>(e.ELEMENT_LENGTH, 0));
  const std::string picture = elementPicture(e.ELEMENT_LENGTH, e.ELEMENT_FIELD);
  // The picture goes to the record and to the panel, because writeBack() takes it from the panel
  // at the next event and would otherwise bring the old one back.
  setText(r_.CTL_PICTURE, picture);
  showPicture(picture);
}

void SelectorDialog::confirm() {
  const std::string name = d_.bytes(P::CTL22_FIELD_NAME);
  // OK needs a name other than FILLER and a length above 0, and after that nameAccepted() decides.
  // If it refuses, the state stays as it is.
  if (nameGiven(name) && trimmed(name) != "FILLER" && r_.P2_C_DATA_LENGTH > 0) {
    if (nameAccepted()) setState(dialog_state::kConfirmed);
    return;
  }
  d_.setNumber(P::PQVCTL22_MESSAGE_DESTINATION, 1);
  // When length and name are both missing, only the length is reported; the name's turn comes with
  // the next OK.
  if (r_.P2_C_DATA_LENGTH <= 0) {
    d_.put(P::PQVCTL22_MESSAGE_TEXT, "Field definition not complete");
  } else {
    d_.put(P::PQVCTL22_MESSAGE_TEXT, "Data name must be unique COBOL name...");
    markError(4);
  }
}

// Old error marks go first, then the panel is written to the record, so that element() and
// confirm() work with what is on the screen. Closing the window counts as Cancel.
void SelectorDialog::handle(std::int16_t event) {
  for (int field = 1; field <= kFields; ++field) attributes(field)[attribute::kStatus] = '\0';
  writeBack();
  switch (event) {
    case P::PQVCTL22_TIPS: showTips(); break;
    case P::PQVCTL22_FIELD_PROPERTIES: element(); break;
    case P::PQVCTL22_OK: confirm(); break;
    case P::PQVCTL22_CANCEL:
    case P::PQVCTL22_EVENT_CLOSE_WINDOW:
    case P::PQVCTL22_EVENT_CLOSE_AND_STOP: cancel(); break;
    default: break;
  }
}

}  // namespace
}  // namespace qv::dialogs

// An exception from anywhere in the dialog ends as 'C', so the caller does not keep the record and
// nothing is thrown past this entry.
void QVECTL22(qv::model::ControlRecord* record, std::uint8_t* textArea, char* dialogState) try {
  qv::dialogs::SelectorDialog({record, reinterpret_cast<char*>(textArea), dialogState}).run();
} catch (...) {
  *dialogState = 'C';
}

void QV_CTL22_D(char*) {}
