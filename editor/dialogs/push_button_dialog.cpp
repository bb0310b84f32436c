// The push button dialog on the control dialogs' frame. The style is rebuilt after every display
// from the fields (WS_GROUP carried over, as the grouping commands own it); the items of the menu
// element are written back only by an OK that ends the dialog, so a cancel leaves them as they came.
#include "editor/dialogs/push_button_dialog.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/control_flags.h"
#include "editor/dialogs/field_text.h"
#include "editor/dialogs/mnemonic_check.h"
#include "editor/dialogs/panels/PQVECTL8.h"
#include "editor/model/event_ids.h"
#include "editor/model/key_equivalents.h"
#include "editor/model/store_results.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace P = PQVECTL8;
// Copies below use these fixed lengths, 21 for the name and 4 for the id, and handle() switches on
// the event numbers, so a panel header that no longer agrees must stop the build.
static_assert(sizeof PQVECTL8_P4 == 776 && P::CTL8_LABEL.length == 100 && P::CTL8_TOOLTIP.length == 499);
static_assert(P::CTL8_88_NAME.length == kButtonNameLength && P::CTL8_EVENT_ID.length == kButtonIdDigits);
static_assert(P::PQVECTL8_OK == 21 && P::PQVECTL8_CANCEL == 22 && P::PQVECTL8_SELECT_KEY == 15);

constexpr int kFields = 22;
constexpr int kLabelField = 4, kNameField = 15, kIdField = 16, kAutomaticField = 17, kLinesField = 21;
constexpr int kHelpField = 22, kDefaultField = 1;
constexpr std::int16_t kEnterKey = 6;
constexpr std::int16_t kEquateToHelp = 6022, kIdLeft = 1016, kAutomaticClicked = 1017, kLinesClicked = 1008;
constexpr int kNoFocusFlag = 1;

namespace bits {
constexpr std::int32_t kBase = 0x40000000 | 0x10000000 | 0x4000;  // child, visible, notify
constexpr std::int32_t kDefault = 0x1, kMultiLine = 0x2000, kFlat = 0x8000, kTabStop = 0x10000, kBorder = 0x800000;
constexpr std::int32_t kTop = 0x400, kBottom = 0x800, kVCenter = 0xC00;
constexpr std::int32_t kLeft = 0x100, kRight = 0x200, kCenter = 0x300;
constexpr std::int32_t kStaticEdge = 0x20000;  // extended
}  // namespace bits

// The table's order is the panel's field numbering, so on(), setOn() and the attribute calls all
// speak of the same n. n must lie between 1 and 22; entry 0 is null and nothing checks the range.
const copybook::Item& fieldItem(int n) {
  static const copybook::Item* const items[kFields + 1] = {
      nullptr,
      &P::CTL8_DEFAULT,  &P::CTL8_SWITCHED, &P::CTL8_TOOLTIP,   &P::CTL8_LABEL,       &P::CTL8_FLUSH,
      &P::CTL8_BORDER,   &P::CTL8_FLAT,     &P::CTL8_MULTILINE, &P::CTL8_TOP,         &P::CTL8_VCENTER,
      &P::CTL8_BOTTOM,   &P::CTL8_LEFT,     &P::CTL8_CENTER,    &P::CTL8_RIGHT,       &P::CTL8_88_NAME,
      &P::CTL8_EVENT_ID, &P::CTL8_AUTO_ID,  &P::CTL8_TABSTOP,   &P::CTL8_KEY_NAME,    &P::CTL8_NO_FOCUS,
      &P::CTL8_LABEL_LINES, &P::CTL8_EQUATE_HELP};
  return *items[n];
}

// Read in both directions: load() turns bits into flags and rebuild() turns flags into bits, so a
// style added here is shown and stored alike.
constexpr ShownBit kStyleBits[] = {{1, bits::kDefault},  {6, bits::kBorder},   {7, bits::kFlat},
                                   {8, bits::kMultiLine}, {18, bits::kTabStop}};

// The button's items as the caller passes them.
struct ButtonItems {
  // These pointers stay the caller's memory, read by load() and written by confirm(). The tip
  // needs 500 bytes: up to 499 characters and the X'00'.
  char* label;
  char* tip;
  char* name88;
  char* eventId;
  char* switched;
  std::int16_t* key;
  std::int16_t control;
};

ProgramTrace& buttonTrace() {
  static ProgramTrace trace = editorTrace("QVECTL08");
  return trace;
}

class PushButtonDialog : public ControlDialog {
 public:
  PushButtonDialog(const ControlCall& call, const ButtonItems& items)
      : ControlDialog(buttonTrace(),
                      {P::kAreas, P::PQVECTL8_ATTRIBUTE_TABLE, kFields, nullptr, 0, nullptr, nullptr, 0, "pqvectl8"},
                      call),
        items_(items) {}

 private:
  bool on(int n) const { return panel().flag(fieldItem(n)) == '1'; }
  void setOn(int n, bool v) const { panel().setFlag(fieldItem(n), v ? '1' : '0'); }
  std::int16_t eventId() const { return static_cast<std::int16_t>(readDigits(panel().bytes(P::CTL8_EVENT_ID))); }
  void putEventId(std::int16_t id) const { panel().put(P::CTL8_EVENT_ID, digits(id, kButtonIdDigits)); }
  std::int16_t menuElement() const { return static_cast<std::int16_t>(record().P2_C_MENU_ELEMENT); }
  // Field 8, the multi-line flag, decides which of the two caption items is read.
  std::string label() const { return panel().bytes(on(8) ? P::CTL8_LABEL_LINES : P::CTL8_LABEL); }

  void showKey() const {
    char name[model::kKeyNameWidth];
    model::QVE_KEQV_NAME(key_, name);
    panel().put(P::CTL8_KEY_NAME, std::string_view(name, sizeof name));
  }
  // Assigns an event id starting from the typed one: 0 gets the next free id, a duplicate is
  // settled with the user.
  void assign() const {
    std::int16_t id = eventId();
    // The call works on id itself. A negative result is shown as 0, which confirm() refuses, so a
    // button cannot be accepted without an id.
    model::QVE_GVNT(id, model::kMenuEventId);
    putEventId(id < 0 ? 0 : id);
  }

  void start() override {
    if (state() != dialog_state::kEditExisting && state() != dialog_state::kEditNew) return;
    key_ = 0;
    panel().fill(P::CTL8_KEY_NAME, ' ');
    // The automatic flag and option 'P' on the id field go together; the kAutomaticClicked case in
    // handle() keeps the same pairing.
    setOn(kAutomaticField, true);
    setOption(kIdField, 'P');
    focus(kNameField);
  }
  void load() override {
    const model::ControlRecord& r = record();
    putEventId(static_cast<std::int16_t>(readDigits(std::string_view(items_.eventId, kButtonIdDigits))));
    panel().put(P::CTL8_88_NAME, std::string_view(items_.name88, kButtonNameLength));
    key_ = *items_.key;
    // Cleared here because the Enter test further down sets 'P' again only when that key is
    // refused.
    setOption(kDefaultField, '\0');
    showKey();
    // Key 0 means no shortcut and needs no check. A refused key brings only the message: key_
    // keeps its number until selectKey() replaces it.
    if (key_ > 0) {
      char name[model::kKeyNameWidth];
      std::memcpy(name, panel().at(P::CTL8_KEY_NAME), sizeof name);
      const std::int16_t rc = model::QVE_KEQV_CHECK(key_, menuElement(), items_.control, name);
      if (rc != 0) {
        // The exclamation icon and an OK button.
        panel().messageBox(rc == model::kNotAvailable
                               ? "Keyboard Equivelent is already used - you  should select another..."
                               : "Keyboard Equivelent is just plain invalid - please select another...",
                           '1', '0');
      }
    }
    setOn(2, items_.switched[0] == 'Y');
    const std::string caption(untilNul(items_.label, P::CTL8_LABEL.length));
    panel().put(P::CTL8_LABEL, caption);
    // Both caption items start with the same text, so label() finds it whichever way the
    // multi-line flag stands.
    panel().put(P::CTL8_LABEL_LINES, caption);
    panel().put(P::CTL8_TOOLTIP, untilNul(items_.tip, P::CTL8_TOOLTIP.length));
    const auto has = [this](std::int32_t word, std::int32_t mask) { return styleHas(block(), word, mask); };
    for (const ShownBit& b : kStyleBits) setOn(b.field, has(r.P2_C_STYLE, b.bit));
    char enter[model::kKeyNameWidth];
    model::QVE_KEQV_NAME(kEnterKey, enter);
    // Must follow the style loop, which sets the default flag from kDefault. When Enter is refused
    // the flag is turned off again, and rebuild() leaves the bit out of the style as long as it
    // stays off.
    if (model::QVE_KEQV_CHECK(kEnterKey, menuElement(), items_.control, enter) != 0) {
      setOn(kDefaultField, false);
      setOption(kDefaultField, 'P');  // another element owns the Enter key
    }
    // kVCenter is kTop and kBottom together (0x400 + 0x800 = 0xC00), so it is tested first; a
    // centred word would also pass the test for kTop. The same holds for kCenter, 0x100 + 0x200 =
    // 0x300. A word with none of these bits shows as bottom (11) and left (12).
    const int vertical = has(r.P2_C_STYLE, bits::kVCenter) ? 10 : has(r.P2_C_STYLE, bits::kTop) ? 9 : 11;
    const int horizontal = has(r.P2_C_STYLE, bits::kCenter) ? 13 : has(r.P2_C_STYLE, bits::kRight) ? 14 : 12;
    for (int n : {9, 10, 11}) setOn(n, n == vertical);
    for (int n : {12, 13, 14}) setOn(n, n == horizontal);
    setOn(20, OptionFlags::unpacked(block(), r.P2_C_FLD_PROC_OP)[kNoFocusFlag]);
    setOn(5, has(r.P2_C_STYLEEX, bits::kStaticEdge));
    // Without a usable id the search starts from 0, so the dialog normally opens with a free id
    // filled in. This needs the id put into the panel at the top of load().
    if (eventId() <= 0) {
      putEventId(0);
      assign();
    }
  }
  // One of the two caption fields is visible at a time, and the help choice disappears once the id
  // already is kContextHelpEvent.
  void beforeDisplay() override {
    show(kLabelField, !on(8));
    show(kLinesField, on(8));
    show(kHelpField, eventId() != kContextHelpEvent);
  }
  // Runs from handle() before the event is acted on, so the record follows the panel whatever the
  // event. The caption is copied into both items to keep them equal when the visible field
  // changes.
  void rebuild() const {
    const std::string shown = label();
    panel().put(P::CTL8_LABEL, shown);
    panel().put(P::CTL8_LABEL_LINES, shown);
    // The word is built anew from kBase: a style bit with no field here is lost, unless it is
    // carried over below.
    StyleWord w(block(), bits::kBase);
    for (const ShownBit& b : kStyleBits) w.with(on(b.field), b.bit);
    // One vertical and one horizontal bit group is set in any case; with no radio on, the result
    // is kVCenter and kLeft.
    w.with(true, on(9) ? bits::kTop : on(11) ? bits::kBottom : bits::kVCenter);
    w.with(true, on(13) ? bits::kCenter : on(14) ? bits::kRight : bits::kLeft);
    // The old style is read for kGroupStyle before the assignment replaces it.
    record().P2_C_STYLE = w.carried(record().P2_C_STYLE, kGroupStyle).word();
    // The extended style is replaced whole, so no other extended bit survives.
    record().P2_C_STYLEEX = on(5) ? bits::kStaticEdge : 0;
    OptionFlags flags;
    flags.set(kNoFocusFlag, on(20));
    flags.pack(block(), record().P2_C_FLD_PROC_OP);
    trace().line("Style/Extended Style AFTER", TraceValue::hex(record().P2_C_STYLE),
                 TraceValue::hex(record().P2_C_STYLEEX));
  }

  // The name is shown again from the number the call leaves in chosen, which keeps key_ and the
  // text on the panel in step.
  void selectKey() {
    char name[model::kKeyNameWidth];
    std::memcpy(name, panel().at(P::CTL8_KEY_NAME), sizeof name);
    std::int16_t chosen = key_;
    model::QVE_KEQV_FETCH(chosen, menuElement(), 0, name);
    key_ = chosen;
    showKey();
  }

  // The checks come before the first write to items_, so a refused OK leaves the caller's items
  // untouched; the state is set last, once all of them are written.
  void confirm() {
    trace().line("OK was pressed");
    // A button carries no data of its own: its length is 0 and its VALUE blank, even when a check
    // below refuses the OK.
    record().P2_C_DATA_LENGTH = 0;
    std::memset(record().CTL_VALUE, ' ', sizeof record().CTL_VALUE);
    std::string caption = label();
    // Only this exact spelling is changed, trailing blanks aside: "Ok" becomes "OK", while "ok"
    // stays.
    if (withoutTrailing(caption) == "Ok") caption = "OK";
    warnOfMnemonic(panel(), caption, "text", items_.control);
    // The name ends at its first blank and is raised to capitals, so "save file" becomes "SAVE".
    // An empty name is allowed and skips the check.
    const std::string name88 = upperCase(beforeGap(panel().bytes(P::CTL8_88_NAME), 1));
    if (!name88.empty()) {
      const std::string problem = nameProblem(name88);
      if (!problem.empty()) {
        markError(kNameField);
        QVE_XMSG(messageLines("\"" + name88 + "\" cannot be the button's 88-name:", problem + ".",
                                            "Type another name."));
        return;
      }
    }
    const std::int16_t id = eventId();
    if (id <= 0) {
      markError(kIdField);
      QVE_XMSG(messageLines("QVE-EDIT Button-Edit", "Button must have an Event ID Assigned"));
      return;
    }
    // Blanks first, then the name over them: the item is filled to 21 characters and has no X'00'
    // at its end.
    std::memset(items_.name88, ' ', kButtonNameLength);
    std::memcpy(items_.name88, name88.data(), std::min<std::size_t>(name88.size(), kButtonNameLength));
    // Off is written as X'00', not as 'N'; load() takes anything but 'Y' as off.
    items_.switched[0] = on(2) ? 'Y' : '\0';
    const std::string idDigits = digits(id, kButtonIdDigits);
    std::memcpy(items_.eventId, idDigits.data(), kButtonIdDigits);
    *items_.key = key_;
    // The caption up to its last character (at least one) and X'00'; the tooltip before its first
    // gap of five blanks, then X'00'.
    std::string kept = withoutTrailing(caption);
    if (kept.empty()) kept = " ";
    std::memcpy(items_.label, kept.data(), kept.size());
    items_.label[kept.size()] = '\0';
    const std::string tip = withoutTrailing(beforeGap(panel().bytes(P::CTL8_TOOLTIP), 5));
    std::memcpy(items_.tip, tip.data(), tip.size());
    items_.tip[tip.size()] = '\0';
    setState(dialog_state::kConfirmed);
  }

  // Error marks of the previous round are cleared first, so that only those set by this event are
  // displayed. rebuild() comes before the switch because confirm() reads the caption it has
  // levelled.
  void handle(std::int16_t event) override {
    for (int n = 1; n <= kFields; ++n) attributes(n)[attribute::kStatus] = '\0';
    rebuild();
    switch (event) {
      case kEquateToHelp:
        // This happens after rebuild(), so the no-focus flag set here reaches the record with the
        // next event.
        putEventId(kContextHelpEvent);
        setOn(20, true);
        break;
      case P::PQVECTL8_SELECT_KEY: selectKey(); break;
      case kIdLeft: assign(); break;
      case kAutomaticClicked: setOption(kIdField, on(kAutomaticField) ? 'P' : '\0'); break;
      case P::PQVECTL8_OK: confirm(); break;
      case P::PQVECTL8_CANCEL:
      case P::PQVECTL8_EVENT_CLOSE_WINDOW:
      case P::PQVECTL8_EVENT_CLOSE_AND_STOP: cancel(); break;
      default: break;  // 1008 among them: the next display swaps the label fields
    }
  }

  ButtonItems items_;
  // The chosen key's number, 0 for none. The panel holds only its name, so this is what confirm()
  // hands back.
  std::int16_t key_ = 0;
};

}  // namespace
}  // namespace qv::dialogs

// The handler around the whole body turns an exception into a cancel, so none passes through the C
// linkage to the caller.
extern "C" void QVECTL08(qv::model::ControlRecord* record, char* textArea, char* state, char* label, char* tip,
                         char* name88, char* eventId, char* switched, std::int16_t* key,
                         const std::int16_t* control) try {
  qv::dialogs::PushButtonDialog({record, textArea, state}, {label, tip, name88, eventId, switched, key, *control})
      .run();
} catch (...) {
  *state = qv::dialogs::dialog_state::kCancelled;
}
