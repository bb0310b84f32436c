// The line and progress bar dialogs on the control dialogs' frame. A line's thickness outside 1
// to 15 becomes 1; a progress bar's field is always three digits, its length set to 3 with its
// PICTURE, and its close box and close-and-stop end it as Cancel does.
#include "editor/dialogs/bar_dialogs.h"

#include <cstring>
#include <optional>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/panels/PQVCTL18.h"
#include "editor/dialogs/panels/PQVCTL19.h"
#include "editor/dialogs/panels/PQVCTL23.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace H = PQVCTL18;
namespace V = PQVCTL19;
namespace B = PQVCTL23;
// Copies a control record's size and style into panel fields, then after an event reads the fields
// back and rebuilds the record's words from them. In both classes load fills the panel, and handle
// rewrites the record before it asks which event came, so a cancelled dialog passes through the
// rewrite too before cancel() is called. The two line dialogs are one class driven by a LinePanel
// that supplies the items and event codes. The progress bar has its own class, which also
// remembers the style words it loaded. Handle reports the outcome through setState or cancel();
// other events leave the state alone.
static_assert(sizeof PQVCTL18_P4 == 6 && sizeof PQVCTL19_P4 == 6 && sizeof PQVCTL23_P4 == 34);
static_assert(H::PQVCTL18_OK == 2 && H::PQVCTL18_CANCEL == 3 && B::PQVCTL23_OK == 21 && B::PQVCTL23_CANCEL == 22);
static_assert(H::CTL18_THICKNESS.offset == 0 && V::CTL19_THICKNESS.offset == 0 && B::CTL23_NAME.offset == 1);

constexpr std::int32_t kChildVisible = 0x40000000 | 0x10000000;
// The low bits of a Windows style depend on the control class: 0x4 is a fill of a static control
// here and the vertical direction of a progress bar below. The fills 4, 5 and 6 are alternatives
// and must not be combined.
constexpr std::int32_t kFrameColor = 0x4, kScreenColor = 0x5, kWindowColor = 0x6, kStaticEdge = 0x20000;
constexpr std::int32_t kBorder = 0x800000, kSmooth = 0x1, kVerticalBar = 0x4;
// A bar's width or height below 8 dialog units is raised to 10: 7 becomes 10, while 8 and 9 stay.
constexpr int kThinnest = 1, kThickest = 15, kSmallest = 8, kRaised = 10, kBarDigits = 3;
constexpr int kNameField = 2;

// The items of one line dialog's panel.
struct LinePanel {
  unsigned char* const (&areas)[4];
  const copybook::Item& attributes;
  const copybook::Item& thickness;
  const copybook::Item& noColor;
  const copybook::Item& frame;
  const copybook::Item& screen;
  const copybook::Item& window;
  std::int16_t ok, cancel, close, stop;
  const char* traceName;
  bool horizontal;  // the thickness is the height; else the width
};

// Filled by position. The colour items share one type, so two of them in the wrong order would
// still compile and swap the fills.
const LinePanel kHorizontalLine{H::kAreas, H::PQVCTL18_ATTRIBUTE_TABLE, H::CTL18_THICKNESS, H::CTL18_NO_COLOR,
                            H::CTL18_FRAME_COLOR, H::CTL18_SCREEN_COLOR, H::CTL18_WINDOW_COLOR, H::PQVCTL18_OK,
                            H::PQVCTL18_CANCEL, H::PQVCTL18_EVENT_CLOSE_WINDOW, H::PQVCTL18_EVENT_CLOSE_AND_STOP,
                            "QVECTL18", true};
const LinePanel kVerticalLine{V::kAreas, V::PQVCTL19_ATTRIBUTE_TABLE, V::CTL19_THICKNESS, V::CTL19_NO_COLOR,
                          V::CTL19_FRAME_COLOR, V::CTL19_SCREEN_COLOR, V::CTL19_WINDOW_COLOR, V::PQVCTL19_OK,
                          V::PQVCTL19_CANCEL, V::PQVCTL19_EVENT_CLOSE_WINDOW, V::PQVCTL19_EVENT_CLOSE_AND_STOP,
                          "QVECTL19", false};

// All three traces are made on the first call and live until the program ends, so the reference
// stays valid. Names are compared as text, and any name but the two line names gets the progress
// bar's trace.
ProgramTrace& traceOf(const char* name) {
  static ProgramTrace horizontal = editorTrace("QVECTL18"), vertical = editorTrace("QVECTL19"),
                      bar = editorTrace("QVECTL23");
  const std::string n(name);
  return n == "QVECTL18" ? horizontal : n == "QVECTL19" ? vertical : bar;
}

class LineDialog : public ControlDialog {
 public:
  LineDialog(const LinePanel& p, const ControlCall& call)
      : ControlDialog(traceOf(p.traceName), {p.areas, p.attributes, 5, nullptr, 0, nullptr, nullptr, 0, p.traceName},
                      call),
        p_(p) {}

 private:
  // Returns the record's own field, so the assignment in handle changes the record directly.
  std::int32_t& size() const { return p_.horizontal ? record().P2_C_CYDLGUNITS : record().P2_C_CXDLGUNITS; }
  bool on(const copybook::Item& i) const { return panel().flag(i) == '1'; }
  void check(const copybook::Item& i, bool v) const { panel().setFlag(i, v ? '1' : '0'); }

  void load() override {
    // The field has two digits, so the sign and any hundreds are dropped: -7 shows as 07 and 112
    // as 12.
    panel().put(p_.thickness, zeroPadded((size() < 0 ? -size() : size()) % 100, 2));
    const std::int32_t s = record().P2_C_STYLE;
    // The three fill values share bit 0x4, so they are tried as 6, 5, 4 and a match rules out the
    // later ones. This keeps at most one fill ticked; with no match, "no colour" is ticked.
    const bool window = styleHas(block(), s, kWindowColor);
    const bool screen = !window && styleHas(block(), s, kScreenColor);
    const bool frame = !window && !screen && styleHas(block(), s, kFrameColor);
    check(p_.window, window);
    check(p_.screen, screen);
    check(p_.frame, frame);
    check(p_.noColor, !window && !screen && !frame);
  }
  void handle(std::int16_t event) override {
    // Text that is not a number gives no value and is treated like one out of range: blanks, 00
    // and 16 all become 1, while 15 stays.
    const std::optional<std::int64_t> typed = digitsValue(panel().bytes(p_.thickness));
    const int thickness = typed && *typed >= kThinnest && *typed <= kThickest ? static_cast<int>(*typed) : kThinnest;
    // The corrected value goes back to the panel as well, so field and record agree if the dialog
    // is displayed again.
    panel().put(p_.thickness, zeroPadded(thickness, 2));
    size() = thickness;
    const std::int32_t fill = on(p_.frame) ? kFrameColor : on(p_.screen) ? kScreenColor : on(p_.window) ? kWindowColor : 0;
    // The word is built afresh from the fields, so old fill bits cannot linger. Only the group bit
    // is taken from the old style, which must therefore be read before the assignment replaces it.
    record().P2_C_STYLE = StyleWord(block(), kChildVisible).with(fill != 0, fill).carried(record().P2_C_STYLE, kGroupStyle).word();
    record().P2_C_STYLEEX = kStaticEdge;
    trace().line("Style/Extended Style AFTER", TraceValue::hex(record().P2_C_STYLE),
                 TraceValue::hex(record().P2_C_STYLEEX));
    if (event == p_.ok) setState(dialog_state::kConfirmed);
    else if (event == p_.cancel || event == p_.close || event == p_.stop) cancel();
  }

  const LinePanel& p_;
};

class ProgressBarDialog : public ControlDialog {
 public:
  explicit ProgressBarDialog(const ControlCall& call)
      : ControlDialog(traceOf("QVECTL23"),
                      {B::kAreas, B::PQVCTL23_ATTRIBUTE_TABLE, 5, nullptr, 0, nullptr, &B::CTL23_NAME, kNameField, "pqvctl23"},
                      call) {}

 private:
  bool on(const copybook::Item& i) const { return panel().flag(i) == '1'; }
  void check(const copybook::Item& i, bool v) const { panel().setFlag(i, v ? '1' : '0'); }

  void load() override {
    // The words as they came are kept because rebuild overwrites the record; handle needs them on
    // OK to see whether the look changed.
    style_ = record().P2_C_STYLE;
    styleEx_ = record().P2_C_STYLEEX;
    panel().put(B::CTL23_NAME, std::string_view(record().CTL_DATA_NAME, sizeof record().CTL_DATA_NAME));
    check(B::CTL23_BORDER, styleHas(block(), style_, kBorder));
    check(B::CTL23_SMOOTH, styleHas(block(), style_, kSmooth));
    check(B::CTL23_VERTICAL, styleHas(block(), style_, kVerticalBar));
    check(B::CTL23_SUNKEN, styleHas(block(), styleEx_, kStaticEdge));
  }
  // Reads the panel and writes the record without checking the name; handle does that afterwards,
  // and only for OK.
  void rebuild() const {
    const std::string name = panel().bytes(B::CTL23_NAME);
    // The name ends at its first blank, so "MY BAR" is stored as "MY"; without a blank the whole
    // field is taken.
    setText(record().CTL_DATA_NAME, name.substr(0, name.find(' ')));
    setText(record().CTL_PICTURE, "9(3)");
    setText(record().CTL_VALUE, "ZERO");
    record().P2_C_DATA_LENGTH = kBarDigits;
    if (record().P2_C_CXDLGUNITS < kSmallest) record().P2_C_CXDLGUNITS = kRaised;
    if (record().P2_C_CYDLGUNITS < kSmallest) record().P2_C_CYDLGUNITS = kRaised;
    std::memset(record().P2_C_FLD_PROC_OP, 0, sizeof record().P2_C_FLD_PROC_OP);
    StyleWord w(block(), kChildVisible);
    w.with(on(B::CTL23_BORDER), kBorder).with(on(B::CTL23_SMOOTH), kSmooth).with(on(B::CTL23_VERTICAL), kVerticalBar);
    // Bits outside the base, the three options and the group bit are dropped here.
    record().P2_C_STYLE = w.carried(record().P2_C_STYLE, kGroupStyle).word();
    record().P2_C_STYLEEX = on(B::CTL23_SUNKEN) ? kStaticEdge : 0;
  }
  void handle(std::int16_t event) override {
    rebuild();
    if (event == B::PQVCTL23_CANCEL || event == B::PQVCTL23_EVENT_CLOSE_WINDOW ||
        event == B::PQVCTL23_EVENT_CLOSE_AND_STOP)
      return cancel();
    if (event != B::PQVCTL23_OK) return;
    const std::string name = panel().bytes(B::CTL23_NAME);
    // The blank test comes first, so nameAccepted is not asked about an empty name. After a
    // refusal the state is not set, and the field is marked with the message shown.
    if (static_cast<unsigned char>(name[0]) <= ' ' || !nameAccepted(true)) {
      markError(kNameField);
      panel().message("Must have a legal COBOL field name...", 1);
      return;
    }
    // Whole words are compared, so a bit that rebuild dropped or added counts as a change just as
    // a ticked box does.
    const bool restyled = record().P2_C_STYLE != style_ || record().P2_C_STYLEEX != styleEx_;
    setState(restyled ? dialog_state::kConfirmedRebuild : dialog_state::kConfirmed);
  }

  std::int32_t style_ = 0, styleEx_ = 0;
};

}  // namespace
}  // namespace qv::dialogs

// The try around the whole function also covers the dialog's construction, so no exception leaves
// through the C linkage.
extern "C" void QVECTL18(qv::model::ControlRecord* record, char* textArea, char* state, char*) try {
  qv::dialogs::LineDialog(qv::dialogs::kHorizontalLine, {record, textArea, state}).run();
} catch (...) {
}

extern "C" void QVECTL19(qv::model::ControlRecord* record, char* textArea, char* state, char*) try {
  qv::dialogs::LineDialog(qv::dialogs::kVerticalLine, {record, textArea, state}).run();
} catch (...) {
}

extern "C" void QVECTL23(qv::model::ControlRecord* record, char* textArea, char* state) try {
  qv::dialogs::ProgressBarDialog({record, textArea, state}).run();
} catch (...) {
}
