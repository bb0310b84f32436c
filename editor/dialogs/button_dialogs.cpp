// The check box and radio button dialogs on the control dialogs' frame, one class over the items
// of either panel. The style is rebuilt after every display from the fields alone, WS_GROUP carried
// over as it came (the grouping commands own it); the option flags keep only flags 0 and 1.
#include "editor/dialogs/button_dialogs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/mnemonic_check.h"
#include "editor/dialogs/panels/PQVECTL2.h"
#include "editor/dialogs/panels/PQVECTL4.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace C = PQVECTL2;
namespace R = PQVECTL4;
// Moves a button's properties between its record, the caller's caption buffer and the panel. The
// start method puts the caption into both caption fields and load spreads the record over the
// check fields; beforeDisplay picks the caption field to show. After an event handle calls
// rebuild, which writes style, options and caption back, and only then acts on the event. Only an
// accepted OK stores the field name and confirms. A ButtonPanel holds what differs between the two
// buttons, with null items where the radio button has no such option.
static_assert(sizeof PQVECTL2_P4 == 248 && sizeof PQVECTL4_P4 == 246);
static_assert(C::PQVECTL2_OK == 2 && C::PQVECTL2_CANCEL == 3 && C::PQVECTL2_TIPS == 8 && R::PQVECTL4_TIPS == 9);

constexpr std::int32_t kBase = 0x40000000 | 0x10000000 | 0x4000;  // child, visible, notify
constexpr std::int32_t kAutoCheck = 0x3, kThreeState = 0x6, kAutoRadio = 0x9;
// The centred values contain both of their neighbours: 0x300 is 0x100 with 0x200, and 0xC00 is
// 0x400 with 0x800. Reading must therefore try the centred value first, and writing must add just
// one value from each group.
constexpr std::int32_t kLeft = 0x100, kCenter = 0x300, kRight = 0x200, kTop = 0x400, kVCenter = 0xC00, kBottom = 0x800;
constexpr std::int32_t kLeftText = 0x20, kPushLike = 0x1000, kFlat = 0x8000, kMultiLine = 0x2000;
constexpr std::int32_t kBorder = 0x800000, kTabStop = 0x10000, kStaticEdge = 0x20000;
constexpr int kExitedFlag = 0, kChangedFlag = 1;
constexpr std::size_t kCaptionLength = 100;

// The items of one of the two panels.
struct ButtonPanel {
  // A reference to the array, not a pointer, keeps its length of four in the type.
  unsigned char* const (&areas)[4];
  const copybook::Item& attributes;
  int fields;
  const copybook::Item& tips;
  const copybook::Item *name, *label, *lines, *border, *sunken, *flat, *pushLike, *multiLine;
  const copybook::Item *left, *center, *right, *top, *vcenter, *bottom, *onLeft, *onRight, *tabStop, *changed,
      *exited;
  const copybook::Item *standard, *threeState;  // null in the radio button's panel
  int nameField, labelField, linesField;
  std::int16_t ok, cancel, tipsEvent, close, stop;
  const char* word;  // the caption in the mnemonic warning
  const char* traceName;
};

// Filled by position, so the order must follow the struct. The numbers 6, 3 and 20 are the name,
// one-line caption and multi-line caption fields; swapped, they would still compile but show or
// mark the wrong field.
const ButtonPanel kCheckBox{
    C::kAreas, C::PQVECTL2_ATTRIBUTE_TABLE, 21, C::PQVECTL2_DIS_TIPS, &C::CTL2_NAME, &C::CTL2_LABEL,
    &C::CTL2_LABEL_LINES, &C::CTL2_BORDER, &C::CTL2_SUNKEN, &C::CTL2_FLAT, &C::CTL2_PUSHLIKE, &C::CTL2_MULTILINE,
    &C::CTL2_LEFT, &C::CTL2_CENTER, &C::CTL2_RIGHT, &C::CTL2_TOP, &C::CTL2_VCENTER, &C::CTL2_BOTTOM,
    &C::CTL2_ON_LEFT, &C::CTL2_ON_RIGHT, &C::CTL2_TABSTOP, &C::CTL2_CHANGED, &C::CTL2_EXITED, &C::CTL2_STANDARD,
    &C::CTL2_THREE_STATE, 6, 3, 20, C::PQVECTL2_OK, C::PQVECTL2_CANCEL, C::PQVECTL2_TIPS,
    C::PQVECTL2_EVENT_CLOSE_WINDOW, C::PQVECTL2_EVENT_CLOSE_AND_STOP, "Label", "QVECTL02"};
// The two nulls stand for the standard and three-state items. The first of them is also how
// rebuild recognises a radio button.
const ButtonPanel kRadioButton{
    R::kAreas, R::PQVECTL4_ATTRIBUTE_TABLE, 19, R::PQVECTL4_DIS_TIPS, &R::CTL4_NAME, &R::CTL4_LABEL,
    &R::CTL4_LABEL_LINES, &R::CTL4_BORDER, &R::CTL4_SUNKEN, &R::CTL4_FLAT, &R::CTL4_PUSHLIKE, &R::CTL4_MULTILINE,
    &R::CTL4_LEFT, &R::CTL4_CENTER, &R::CTL4_RIGHT, &R::CTL4_TOP, &R::CTL4_VCENTER, &R::CTL4_BOTTOM,
    &R::CTL4_ON_LEFT, &R::CTL4_ON_RIGHT, &R::CTL4_TABSTOP, &R::CTL4_CHANGED, &R::CTL4_EXITED, nullptr, nullptr,
    12, 1, 18, R::PQVECTL4_OK, R::PQVECTL4_CANCEL, R::PQVECTL4_TIPS, R::PQVECTL4_EVENT_CLOSE_WINDOW,
    R::PQVECTL4_EVENT_CLOSE_AND_STOP, "text", "QVECTL04"};

// The panel is recognised by its address, so callers must pass one of the two constants and not a
// copy; a copy of the check box panel would get the radio button's trace.
ProgramTrace& traceOf(const ButtonPanel& p) {
  static ProgramTrace check = editorTrace("QVECTL02"), radio = editorTrace("QVECTL04");
  return &p == &kCheckBox ? check : radio;
}

class ButtonDialog : public ControlDialog {
 public:
  ButtonDialog(const ButtonPanel& p, const ControlCall& call, char* label, std::int16_t control)
      : ControlDialog(traceOf(p), {p.areas, p.attributes, p.fields, nullptr, 0, &p.tips, p.name, p.nameField, p.traceName},
                      call),
        p_(p), label_(label), control_(control) {}

 private:
  // A null item reads as off, and check ignores it, so load can treat both panels alike.
  bool on(const copybook::Item* i) const { return i != nullptr && panel().flag(*i) == '1'; }
  void check(const copybook::Item* i, bool v) const {
    if (i != nullptr) panel().setFlag(*i, v ? '1' : '0');
  }
  bool has(std::int32_t mask) const { return styleHas(block(), record().P2_C_STYLE, mask); }

  void start() override {
    // Reading stops at X'00' or after 100 characters, whichever comes first.
    const std::string caption(untilNul(label_, kCaptionLength));
    panel().put(*p_.label, caption);
    panel().put(*p_.lines, caption);
  }
  void load() override {
    panel().put(*p_.name, std::string_view(record().CTL_DATA_NAME, sizeof record().CTL_DATA_NAME));
    const OptionFlags flags = OptionFlags::unpacked(block(), record().P2_C_FLD_PROC_OP);
    check(p_.exited, flags[kExitedFlag]);
    check(p_.changed, flags[kChangedFlag]);
    // Three-state is decided first and excludes standard, so the two are never ticked together. In
    // the radio button's panel both calls do nothing.
    const bool three = has(kThreeState);
    check(p_.threeState, three);
    check(p_.standard, !three && has(kAutoCheck));
    // Tried from the centred value down: a style with 0xC00 ticks only the middle, although it
    // also holds the top bit 0x400.
    const bool vcenter = has(kVCenter), top = !vcenter && has(kTop);
    check(p_.vcenter, vcenter);
    check(p_.top, top);
    check(p_.bottom, !vcenter && !top);
    // The same order for the sides: 0x300 ticks centre alone, 0x200 right, and a style with
    // neither falls to left.
    const bool center = has(kCenter), right = !center && has(kRight);
    check(p_.center, center);
    check(p_.right, right);
    check(p_.left, !center && !right);
    check(p_.onRight, has(kLeftText));
    check(p_.onLeft, !has(kLeftText));
    check(p_.pushLike, has(kPushLike));
    check(p_.flat, has(kFlat));
    check(p_.multiLine, has(kMultiLine));
    check(p_.border, has(kBorder));
    check(p_.tabStop, has(kTabStop));
    check(p_.sunken, styleHas(block(), record().P2_C_STYLEEX, kStaticEdge));
    trace().line("Style/Extended Style BEFORE", TraceValue::hex(record().P2_C_STYLE),
                 TraceValue::hex(record().P2_C_STYLEEX));
  }
  // The one-line and multi-line fields take turns, so exactly one caption field is visible for the
  // current multi-line flag.
  void beforeDisplay() override {
    const bool lines = on(p_.multiLine);
    show(p_.labelField, !lines);
    show(p_.linesField, lines);
    tipsRule();
  }
  // Reads the field that the multi-line flag selects now, the same choice beforeDisplay makes.
  std::string caption() const { return panel().bytes(on(p_.multiLine) ? *p_.lines : *p_.label); }

  void rebuild() const {
    const std::string shown = caption();
    // Both fields get the selected text, so they hold the same caption whichever is shown next.
    panel().put(*p_.label, shown);
    panel().put(*p_.lines, shown);
    OptionFlags flags;
    flags.set(kExitedFlag, on(p_.exited));
    flags.set(kChangedFlag, on(p_.changed));
    flags.pack(block(), record().P2_C_FLD_PROC_OP);
    StyleWord w(block(), kBase);
    // A radio button has a single type value. For a check box three-state wins if both flags are
    // on, since 0x6 and 0x3 together would make 0x7, another type.
    if (p_.standard == nullptr) w.with(true, kAutoRadio);
    else w.with(on(p_.threeState), kThreeState).with(!on(p_.threeState) && on(p_.standard), kAutoCheck);
    // Each chain yields exactly one value even if no flag or several are on: top goes before
    // bottom with the middle as fallback, and below centre goes before right with left as
    // fallback.
    w.with(true, on(p_.top) ? kTop : on(p_.bottom) ? kBottom : kVCenter);
    w.with(true, on(p_.center) ? kCenter : on(p_.right) ? kRight : kLeft);
    w.with(on(p_.onRight), kLeftText).with(on(p_.pushLike), kPushLike).with(on(p_.flat), kFlat);
    w.with(on(p_.multiLine), kMultiLine).with(on(p_.border), kBorder).with(on(p_.tabStop), kTabStop);
    // The old style is still needed on the right side for its group bit; the other bits come from
    // the panel.
    record().P2_C_STYLE = w.carried(record().P2_C_STYLE, kGroupStyle).word();
    record().P2_C_STYLEEX = on(p_.sunken) ? kStaticEdge : 0;
    trace().line("Style/Extended Style AFTER", TraceValue::hex(record().P2_C_STYLE),
                 TraceValue::hex(record().P2_C_STYLEEX));
    // The caption without trailing blanks (at least one character) and X'00'.
    std::size_t n = shown.size();
    while (n > 0 && static_cast<unsigned char>(shown[n - 1]) <= ' ') --n;
    // Characters up to the blank count as trailing, so line breaks at the end go as well. "Save"
    // followed by blanks gives n = 4, and an all-blank caption gives n = 0 but keeps one blank.
    const std::string kept = shown.substr(0, std::max<std::size_t>(n, 1));
    std::memcpy(label_, kept.data(), kept.size());
    label_[kept.size()] = '\0';
  }

  void handle(std::int16_t event) override {
    // Runs for every event, Cancel and tips included, so the record and the caller's caption have
    // already changed when the event is examined.
    rebuild();
    if (event == p_.tipsEvent) return showTips();
    if (event == p_.cancel || event == p_.close || event == p_.stop) return cancel();
    if (event != p_.ok) return;
    trace().line("OK was pressed");
    // Only a warning: its outcome is not used, and OK goes on.
    warnOfMnemonic(panel(), caption(), p_.word, control_);
    record().P2_C_DATA_LENGTH = 1;
    std::memset(record().CTL_VALUE, ' ', sizeof record().CTL_VALUE);
    // A refused name leaves the state unset and the record's old name in place, though length and
    // value are already written.
    if (!nameAccepted(true)) {
      trace().line("FIELD NAME error");
      return;
    }
    // Stored only after acceptance, trimmed and in capitals: " ok-flag " becomes "OK-FLAG".
    setText(record().CTL_DATA_NAME, upperCase(std::string(trimmed(panel().bytes(*p_.name)))));
    setState(dialog_state::kConfirmed);
  }

  const ButtonPanel& p_;
  // The caller's buffer itself, which must outlive the dialog and have room for the caption and
  // its X'00'.
  char* label_;
  std::int16_t control_;
};

}  // namespace
}  // namespace qv::dialogs

// The control number is read through its pointer at once, so a new control must pass a pointer to
// 0, not null.
extern "C" void QVECTL02(qv::model::ControlRecord* record, char* textArea, char* state, char* label,
                         const std::int16_t* control) try {
  qv::dialogs::ButtonDialog(qv::dialogs::kCheckBox, {record, textArea, state}, label, *control).run();
} catch (...) {
}

extern "C" void QVECTL04(qv::model::ControlRecord* record, char* textArea, char* state, char* label,
                         const std::int16_t* control) try {
  qv::dialogs::ButtonDialog(qv::dialogs::kRadioButton, {record, textArea, state}, label, *control).run();
} catch (...) {
}
