// The static text and group box dialogs on the control dialogs' frame. Their close box and
// close-and-stop end them as Cancel does, and a text is always handed back ended by X'00': a static
// text that fills all 4000 characters is refused at OK with a message naming the limit.
#include "editor/dialogs/text_dialogs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/mnemonic_check.h"
#include "editor/dialogs/panels/PQVCTL10.h"
#include "editor/dialogs/panels/PQVECTL7.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace S = PQVECTL7;
namespace G = PQVCTL10;
// Edits the text and the style words of a static text or a group box. Each exported function
// builds a dialog object over the caller's record and text buffer and calls run(); load() fills
// the panel from them and handle() turns the panel back into style words. handle() writes those
// words into the record at each event, before it looks at which event it was, but fills the text
// buffer only at an OK that passes its checks.
static_assert(S::CTL7_TEXT.area == 4 && S::CTL7_TEXT.length == 4000 && sizeof PQVECTL7_P4 == 4006);
static_assert(S::PQVECTL7_OK == 2 && S::PQVECTL7_CANCEL == 3 && G::PQVCTL10_OK == 1 && G::PQVCTL10_CANCEL == 2);
static_assert(G::CTL10_LABEL.length == 100 && sizeof PQVCTL10_P4 == 100);

constexpr std::int32_t kChildVisible = 0x40000000 | 0x10000000;
constexpr std::int32_t kBorder = 0x800000, kStaticEdge = 0x20000, kNoPrefix = 0x80, kCenter = 0x1, kRight = 0x2;
constexpr std::int32_t kGroupBox = 0x7;
constexpr int kTextField = 6, kLabelField = 1;

ProgramTrace& staticTrace() {
  static ProgramTrace trace = editorTrace("QVECTL07");
  return trace;
}
ProgramTrace& groupTrace() {
  static ProgramTrace trace = editorTrace("QVECTL10");
  return trace;
}

// The text up to its first X'00', within the item.
std::string textOf(const char* text, std::size_t length) { return std::string(untilNul(text, length)); }

// The text without trailing blanks (at least one character) and X'00', into the caller's item.
void handBack(char* item, std::string text) {
  // Cuts blanks and control characters from the end. The comparison is unsigned because a
  // character above 0x7F could otherwise count as negative and be cut as well.
  std::size_t n = text.size();
  while (n > 0 && static_cast<unsigned char>(text[n - 1]) <= ' ') --n;
  text.resize(std::max<std::size_t>(n, 1), ' ');
  std::memcpy(item, text.data(), text.size());
  // The item needs room for one byte more than the text: 3999 characters put the X'00' into the
  // last byte of a 4000-byte item.
  item[text.size()] = '\0';
}

class StaticTextDialog : public ControlDialog {
 public:
  StaticTextDialog(const ControlCall& call, char* text, std::int16_t control)
      : ControlDialog(staticTrace(), places(), call), text_(text), control_(control) {}

 private:
  static DialogPlaces places() {
    return {S::kAreas, S::PQVECTL7_ATTRIBUTE_TABLE, 7, nullptr, 0, nullptr, nullptr, 0, "pqvectl7"};
  }
  const CompiledPanel& d() const { return panel(); }
  bool on(const copybook::Item& i) const { return d().flag(i) == '1'; }
  void check(const copybook::Item& i, bool v) const { d().setFlag(i, v ? '1' : '0'); }

  void start() override { focus(kTextField); }
  void load() override {
    d().put(S::CTL7_TEXT, textOf(text_, kLabelTextLength));
    const std::int32_t style = record().P2_C_STYLE;
    check(S::CTL7_NOPREFIX, styleHas(block(), style, kNoPrefix));
    // Left alignment has no bit of its own and is shown when neither other bit is found. Centre is
    // tested first, so a style with both 0x1 and 0x2 loads as centred, and rebuild() then does not
    // add 0x2.
    const bool center = styleHas(block(), style, kCenter);
    const bool right = !center && styleHas(block(), style, kRight);
    check(S::CTL7_CENTER, center);
    check(S::CTL7_RIGHT, right);
    check(S::CTL7_LEFT, !center && !right);
    check(S::CTL7_SUNKEN, styleHas(block(), record().P2_C_STYLEEX, kStaticEdge));
    check(S::CTL7_BORDER, styleHas(block(), style, kBorder));
  }
  // Builds both words anew from the controls instead of altering the old ones. A style bit without
  // a control here survives only through carried(), and the extended word is replaced whole.
  void rebuild() const {
    StyleWord w(block(), kChildVisible);
    w.with(on(S::CTL7_NOPREFIX), kNoPrefix).with(on(S::CTL7_CENTER), kCenter);
    w.with(!on(S::CTL7_CENTER) && on(S::CTL7_RIGHT), kRight).with(on(S::CTL7_BORDER), kBorder);
    // Reads the record's old style, so it has to come before the assignment that overwrites it.
    w.carried(record().P2_C_STYLE, kGroupStyle);
    record().P2_C_STYLE = w.word();
    record().P2_C_STYLEEX = on(S::CTL7_SUNKEN) ? kStaticEdge : 0;
    trace().line("Style/Extended Style AFTER", TraceValue::hex(record().P2_C_STYLE),
                 TraceValue::hex(record().P2_C_STYLEEX));
  }
  void handle(std::int16_t event) override {
    rebuild();
    if (event == S::PQVECTL7_CANCEL || event == S::PQVECTL7_EVENT_CLOSE_WINDOW ||
        event == S::PQVECTL7_EVENT_CLOSE_AND_STOP)
      return cancel();
    if (event != S::PQVECTL7_OK) return;
    // The text returns through the caller's buffer; the record's own value is left blank.
    std::memset(record().CTL_VALUE, ' ', sizeof record().CTL_VALUE);
    const std::string text = d().bytes(S::CTL7_TEXT);
    // A last byte above space means that all 4000 bytes are in use and the ending X'00' would have
    // no place. The return below leaves the state unconfirmed and the caller's text as it was.
    if (static_cast<unsigned char>(text.back()) > ' ') {
      markError(kTextField);
      QVE_XMSG(messageLines("A static text holds at most 3999 characters.",
                                          "Shorten the text, or press Cancel."));
      return;
    }
    // With "Preserve Ampersands" checked an ampersand is plain text, so there is no mnemonic to
    // check.
    if (!on(S::CTL7_NOPREFIX)) warnOfMnemonic(d(), text, "text", control_);
    handBack(text_, text);
    setState(dialog_state::kConfirmed);
  }

  char* text_;
  std::int16_t control_;
};

// Follows the same course as the static text dialog, but the panel offers no style choice: the
// words come from constants, and only the kGroupStyle bits are kept from the record.
class GroupBoxDialog : public ControlDialog {
 public:
  GroupBoxDialog(const ControlCall& call, char* text, std::int16_t control)
      : ControlDialog(groupTrace(), places(), call), text_(text), control_(control) {}

 private:
  static DialogPlaces places() {
    return {G::kAreas, G::PQVCTL10_ATTRIBUTE_TABLE, 1, nullptr, 0, nullptr, nullptr, 0, "pqvctl10"};
  }
  void start() override { focus(kLabelField); }
  void load() override { panel().put(G::CTL10_LABEL, textOf(text_, G::CTL10_LABEL.length)); }
  void handle(std::int16_t event) override {
    record().P2_C_STYLE = kChildVisible | kGroupBox | (record().P2_C_STYLE & kGroupStyle);
    record().P2_C_STYLEEX = 0;
    trace().line("Style/Extended Style AFTER", TraceValue::hex(record().P2_C_STYLE),
                 TraceValue::hex(record().P2_C_STYLEEX));
    if (event == G::PQVCTL10_CANCEL || event == G::PQVCTL10_EVENT_CLOSE_WINDOW ||
        event == G::PQVCTL10_EVENT_CLOSE_AND_STOP)
      return cancel();
    if (event != G::PQVCTL10_OK) return;
    std::memset(record().CTL_VALUE, ' ', sizeof record().CTL_VALUE);
    // The item holds 100 characters, so text and X'00' take at most 101 bytes of the caller's 4000
    // and no check for a full item is needed.
    const std::string text = panel().bytes(G::CTL10_LABEL);
    warnOfMnemonic(panel(), text, "text", control_);
    // handBack() would leave at least one character; a blank label is to be empty, which a leading
    // X'00' gives.
    if (trimmed(text).empty()) std::memset(text_, 0, 10);
    else handBack(text_, text);
    setState(dialog_state::kConfirmed);
  }

  char* text_;
  std::int16_t control_;
};

}  // namespace
}  // namespace qv::dialogs

// No exception crosses the C interface, and the caller is not told of one. control is read at
// once, so it must point to a number even for a new control.
extern "C" void QVECTL07(qv::model::ControlRecord* record, char* textArea, char* state, char* text,
                         const std::int16_t* control) try {
  qv::dialogs::StaticTextDialog({record, textArea, state}, text, *control).run();
} catch (...) {
}

extern "C" void QVECTL10(qv::model::ControlRecord* record, char* textArea, char* state, char* text,
                         const std::int16_t* control) try {
  qv::dialogs::GroupBoxDialog({record, textArea, state}, text, *control).run();
} catch (...) {
}
