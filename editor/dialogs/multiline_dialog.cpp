// The multi-line edit dialog on the control dialogs' frame. After every display the record is
// rewritten from the two pages: data type, length and PICTURE, the option flags and both style
// words (WS_GROUP carried over). "Always on top" and "First Char Uppercase" mean here what they
// mean for a one-line edit: WS_EX_TOPMOST and option flag 13.
#include "editor/dialogs/multiline_dialog.h"

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/control_flags.h"
#include "editor/dialogs/panels/PQVECTL3.h"
#include "editor/model/picture_builder.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace P = PQVECTL3;
static_assert(sizeof PQVECTL3_P4 == 67 && P::CTL3_NAME.length == 30 && P::CTL3_LENGTH.length == 5);
static_assert(P::PQVECTL3_TIPS == 49);

// Field numbers run from 1 to kFields and are shared by fieldItem(), the tables below and the
// attribute rows, so renumbering one means renumbering all of them.
constexpr int kFields = 34;
constexpr int kNameField = 2, kLengthField = 30;

namespace bits {
// Every rebuilt style starts from these bits, so a record loaded without one of them has it after
// the first rebuild().
constexpr std::int32_t kBase = 0x40000000 | 0x10000000 | 0x4;  // child, visible, ES_MULTILINE
constexpr std::int32_t kCenter = 0x1, kRight = 0x2, kUpper = 0x8, kLower = 0x10, kAutoVScroll = 0x40;
constexpr std::int32_t kNoHideSel = 0x100, kOemConvert = 0x400, kReadOnly = 0x800, kWantReturn = 0x1000;
constexpr std::int32_t kNumber = 0x2000, kTabStop = 0x10000, kVScroll = 0x200000, kBorder = 0x800000;
constexpr std::int32_t kDisabled = 0x08000000;
constexpr std::int32_t kTopmost = 0x8, kClientEdge = 0x200, kStaticEdge = 0x20000;  // extended
}  // namespace bits

namespace flag {
// These are positions in the option flags. kProtected and kFirstUpper are left out of kFlags
// because each is one choice of an exclusive group, not a check box of its own.
constexpr int kLeaving = 0, kLeavingModified = 1, kFull = 2, kEntering = 3, kNoSelect = 4, kBeepFull = 9;
constexpr int kProtected = 12, kFirstUpper = 13, kOvertype = 14;
}  // namespace flag

// The option flags the dialog shows as they stand (flag 4 is shown inverted by field 32).
constexpr ShownFlag kFlags[] = {{12, flag::kLeaving}, {13, flag::kLeavingModified}, {14, flag::kFull},
                                {15, flag::kEntering}, {31, flag::kBeepFull},       {34, flag::kOvertype}};
// load() and rebuild() both walk this table, so an entry added here is shown and stored alike.
// Bits that belong to a group of choices, or depend on another field, are handled one by one in
// those two methods.
constexpr ShownBit kStyleBits[] = {{17, bits::kOemConvert}, {16, bits::kWantReturn}, {9, bits::kNoHideSel},
                                   {7, bits::kBorder},      {33, bits::kTabStop}};
constexpr ShownBit kExtendedBits[] = {{8, bits::kStaticEdge}, {6, bits::kClientEdge}, {10, bits::kTopmost}};
// The "Characters accepted" choices and their data-type codes.
constexpr struct {
  int field;
  char code;
} kCharacters[] = {{18, 'A'}, {19, 'B'}, {20, 'C'}, {21, '9'}};

// The null in slot 0 keeps the index equal to the field number, so n must lie between 1 and
// kFields and the order of the list must not change.
const copybook::Item& fieldItem(int n) {
  static const copybook::Item* const items[kFields + 1] = {
      nullptr,
      &P::CTL3_VSCROLL,     &P::CTL3_NAME,        &P::CTL3_LEFT,         &P::CTL3_CENTER,
      &P::CTL3_RIGHT,       &P::CTL3_SUNKEN,      &P::CTL3_BORDER,       &P::CTL3_STATIC_EDGE,
      &P::CTL3_NOHIDESEL,   &P::CTL3_TOPMOST,     &P::CTL3_AUTO_VSCROLL, &P::CTL3_LEAVING,
      &P::CTL3_LEAVING_MODIFIED, &P::CTL3_FULL,   &P::CTL3_ENTERING,     &P::CTL3_WANT_RETURN,
      &P::CTL3_OEMCONVERT,  &P::CTL3_ANY,         &P::CTL3_ALPHABETIC,   &P::CTL3_ALPHANUMERIC,
      &P::CTL3_NUMERIC,     &P::CTL3_MIXED,       &P::CTL3_LOWER,        &P::CTL3_UPPER,
      &P::CTL3_FIRST_UPPER, &P::CTL3_UNPROTECTED, &P::CTL3_GRAYED,       &P::CTL3_NOT_GRAYED,
      &P::CTL3_OUTPUT_ONLY, &P::CTL3_LENGTH,      &P::CTL3_BEEP_FULL,    &P::CTL3_SELECT_ALL,
      &P::CTL3_TABSTOP,     &P::CTL3_OVERTYPE};
  return *items[n];
}

// The PICTURE of L characters: X, X(9), X(80), X(1000), X(32765); blank past the longest.
std::string multiLinePicture(std::int64_t length) {
  // Zero and anything above the limit give an empty picture; the length 1 is written without a
  // count.
  if (length < 1 || length > model::kCharacterLimit) return {};
  return length == 1 ? "X" : "X(" + std::to_string(length) + ")";
}

ProgramTrace& multiLineTrace() {
  static ProgramTrace trace = editorTrace("QVECTL03");
  return trace;
}

// The record is the working copy: load() fills the pages from it once, and handle() writes the
// pages back into it through rebuild() after a display, before it looks at which command was
// given. confirm() then only has to check the name and length and store what rebuild() leaves out.
class MultiLineDialog : public ControlDialog {
 public:
  explicit MultiLineDialog(const ControlCall& call)
      : ControlDialog(multiLineTrace(),
                      {P::kAreas, P::PQVECTL3_ATTRIBUTE_TABLE, kFields, &P::PQVECTL3_PAGE_FLAG, 2,
                       &P::PQVECTL3_DIS_TIPS, &P::CTL3_NAME, kNameField, "pqvectl3"},
                      call) {}

 private:
  bool on(int n) const { return panel().flag(fieldItem(n)) == '1'; }
  void setOn(int n, bool v) const { panel().setFlag(fieldItem(n), v ? '1' : '0'); }
  bool has(std::int32_t word, std::int32_t mask) const { return styleHas(block(), word, mask); }
  std::int64_t length() const { return readDigits(panel().bytes(P::CTL3_LENGTH)); }
  // Turns on one field of the group and the others off; 0 matches no field number and so leaves
  // the whole group off.
  void choose(std::initializer_list<int> group, int chosen) const {
    for (int n : group) setOn(n, n == chosen);
  }

  void traceRecord(const char* when) const {
    trace().line(std::string("Common Options  ") + when,
                 TraceValue::hex(OptionFlags::unpacked(block(), record().P2_C_FLD_PROC_OP).traced(block())));
    trace().line(std::string("Style/Extended Style ") + when, TraceValue::hex(record().P2_C_STYLE),
                 TraceValue::hex(record().P2_C_STYLEEX));
  }

  void load() override {
    model::ControlRecord& r = record();
    traceRecord("BEFORE");
    panel().put(P::CTL3_NAME, std::string_view(r.CTL_DATA_NAME, sizeof r.CTL_DATA_NAME));
    panel().put(P::CTL3_LENGTH, digits(r.P2_C_DATA_LENGTH, P::CTL3_LENGTH.length));
    const std::int32_t style = r.P2_C_STYLE, extended = r.P2_C_STYLEEX;
    // A numeric code or "9" without ES_NUMBER shows no choice; an unknown code shows "Any character".
    int characters = 18;
    // ES_NUMBER is tested first and outranks the data type, so a record with that bit shows field
    // 21 whatever its code.
    if (has(style, bits::kNumber)) characters = 21;
    else if (r.P2_C_DATA_TYPE == '9' || model::numericCode(r.P2_C_DATA_TYPE)) characters = 0;
    else
      for (const auto& c : kCharacters)
        if (c.code == r.P2_C_DATA_TYPE) characters = c.field;
    choose({18, 19, 20, 21}, characters);
    const OptionFlags flags = OptionFlags::unpacked(block(), r.P2_C_FLD_PROC_OP);
    for (const ShownFlag& f : kFlags) setOn(f.field, flags[f.flag]);
    setOn(32, !flags[flag::kNoSelect]);
    const bool scrollBars = has(style, bits::kVScroll);
    setOn(1, scrollBars);
    // A scroll bar shows automatic scrolling as on too, though rebuild() stores only one of the
    // two bits: a style with just 0x200000 sets fields 1 and 11, and goes back as 0x200000 without
    // 0x40.
    setOn(11, scrollBars || has(style, bits::kAutoVScroll));
    for (const ShownBit& b : kStyleBits) setOn(b.field, has(style, b.bit));
    for (const ShownBit& b : kExtendedBits) setOn(b.field, has(extended, b.bit));
    // The right bit wins when both alignment bits are set: 0x3 shows field 5, and rebuild() then
    // stores 0x2 alone.
    choose({3, 4, 5}, has(style, bits::kRight) ? 5 : has(style, bits::kCenter) ? 4 : 3);
    choose({22, 23, 24, 25}, has(style, bits::kLower)   ? 23
                             : has(style, bits::kUpper) ? 24
                             : flags[flag::kFirstUpper] ? 25
                                                        : 22);
    // The first match wins, from read-only down to unprotected. A style with both ES_READONLY and
    // WS_DISABLED shows field 29 only, and the next rebuild() therefore drops WS_DISABLED.
    choose({26, 27, 28, 29}, has(style, bits::kReadOnly)     ? 29
                             : flags[flag::kProtected]       ? 28
                             : has(style, bits::kDisabled)   ? 27
                                                             : 26);
  }

  void beforeDisplay() override { tipsRule(); }

  // The style words are built from nothing rather than patched, so a style bit that has no field
  // on the pages is lost, WS_GROUP excepted. A new style that must survive the dialog needs a
  // field or an entry in the carried mask.
  void rebuild() const {
    model::ControlRecord& r = record();
    // With no choice on, as load() leaves a numeric code without ES_NUMBER, the code stored is
    // 'A'.
    char code = 'A';
    for (const auto& c : kCharacters)
      if (on(c.field)) code = c.code;
    r.P2_C_DATA_TYPE = code;
    const std::int64_t n = length();
    r.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(n);
    setText(r.CTL_PICTURE, multiLinePicture(n));
    OptionFlags flags;
    for (const ShownFlag& f : kFlags) flags.set(f.flag, on(f.field));
    flags.set(flag::kNoSelect, !on(32));
    flags.set(flag::kProtected, on(28));
    flags.set(flag::kFirstUpper, on(25));
    flags.pack(block(), r.P2_C_FLD_PROC_OP);
    StyleWord w(block(), bits::kBase);
    // The automatic scroll bit is written only without a scroll bar, the counterpart of load()
    // showing both as on.
    w.with(on(1), bits::kVScroll).with(on(11) && !on(1), bits::kAutoVScroll);
    for (const ShownBit& b : kStyleBits) w.with(on(b.field), b.bit);
    w.with(on(21), bits::kNumber).with(on(29), bits::kReadOnly).with(on(27), bits::kDisabled);
    w.with(on(4), bits::kCenter).with(!on(4) && on(5), bits::kRight);
    w.with(on(23), bits::kLower).with(on(24), bits::kUpper);
    // The old style is read for its group bit before the assignment replaces it.
    r.P2_C_STYLE = w.carried(r.P2_C_STYLE, kGroupStyle).word();
    std::int32_t extended = 0;
    for (const ShownBit& b : kExtendedBits)
      if (on(b.field)) extended |= b.bit;
    r.P2_C_STYLEEX = extended;
    traceRecord("AFTER");
  }

  // The state is set to confirmed first and put back to running when the length fails, so a
  // refused OK keeps the dialog open.
  void confirm() {
    trace().line("OK was pressed");
    setState(dialog_state::kConfirmed);
    const bool named = nameAccepted();
    // The range test uses the digits as typed, not the 16-bit length rebuild() stored: 70000 is
    // kept there as 4464, which would pass.
    const std::int64_t n = length();
    const bool sized = n >= 1 && n <= model::kCharacterLimit;
    // This runs even when the name was refused, so a bad length is marked in the same pass.
    if (!sized) {
      markError(kLengthField);
      trace().line("FIELD SIZE error");
      setState(dialog_state::kRunning);
    }
    if (named && sized) {
      // rebuild() does not touch the name, so the record keeps its old one until an OK passes both
      // checks.
      setText(record().CTL_DATA_NAME, upperCase(std::string(trimmed(panel().bytes(P::CTL3_NAME)))));
      record().P2_C_DATA_LENGTH = static_cast<std::uint16_t>(n);
    }
    setText(record().CTL_VALUE, "SPACE");
  }

  void handle(std::int16_t event) override {
    // Error marks from an earlier OK are removed before anything else, so a corrected field does
    // not stay marked.
    for (int n = 1; n <= kFields; ++n) attributes(n)[attribute::kStatus] = '\0';
    // Losing the focus is no command, and the record is left as the previous event made it.
    if (event == P::PQVECTL3_EVENT_INACTIVATED) return;
    // This comes before the commands, so the tooltip dialog and confirm() find a record that
    // matches the pages. An event not named below ends with this rewrite.
    rebuild();
    if (event == P::PQVECTL3_TIPS) return showTips();
    if (event == P::PQVECTL3_EVENT_PSHEET_OK) return confirm();
    if (event == P::PQVECTL3_EVENT_PSHEET_CANCEL || event == P::PQVECTL3_EVENT_CLOSE_WINDOW ||
        event == P::PQVECTL3_EVENT_CLOSE_AND_STOP)
      cancel();
  }
};

}  // namespace
}  // namespace qv::dialogs

// No exception may leave through the C interface, so a failure reaches the caller as a cancel; the
// handler sets the state only and does not restore the record.
extern "C" void QVECTL03(qv::model::ControlRecord* record, char* textArea, char* state) try {
  qv::dialogs::MultiLineDialog({record, textArea, state}).run();
} catch (...) {
  *state = qv::dialogs::dialog_state::kCancelled;
}
