// QVECTL17 on PQVCTL17: the tree view's record and definition into the three pages, the element
// dialog of the shown and of the key data, and OK's steps. Each of the three event ids is its own
// assignment (never an assigned id plus one or two), so the assigner's next id lies above them all.
#include "editor/dialogs/tree_view_dialog.h"

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/control_flags.h"
#include "editor/dialogs/element_dialog.h"
#include "editor/dialogs/panels/PQVCTL17.h"
#include "editor/model/event_ids.h"
#include "editor/model/list_records.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace P = PQVCTL17;
// A layout check at compile time: the code counts on a 20-character name field and on three, three
// and four digits for the numbers, so a changed panel stops the build here.
static_assert(sizeof PQVCTL17_P4 == 56 && P::CTL17_NAME.length == 20 && P::PQVCTL17_TIPS == 9);
static_assert(P::CTL17_ELEMENTS.length == 3 && P::CTL17_DATA_LENGTH.length == 3 && P::CTL17_KEY_LENGTH.length == 4);

// Field numbers are positions in fieldItem()'s table and also index the panel's attributes, so the
// two must be renumbered together.
constexpr int kFields = 21, kNameField = 3, kNameWidth = 20;
constexpr int kCountField = 12, kDataLengthField = 10, kKeyLengthField = 11, kAutomaticField = 13;
constexpr std::int16_t kDataElement = 1, kKeyElement = 2;
// confirm() stores only event ids from 5001 to 5999; one outside is stored as 0.
constexpr std::int16_t kFirstId = 5001, kLastId = 5999;

namespace bits {
constexpr std::int32_t kBase = 0x40000000 | 0x10000000;  // child, visible
constexpr std::int32_t kButtons = 0x1, kLines = 0x2, kRootLines = 0x4, kEditLabels = 0x8, kShowSelection = 0x20;
constexpr std::int32_t kTabStop = 0x10000, kBorder = 0x800000, kDisabled = 0x8000000;
constexpr std::int32_t kStaticEdge = 0x20000;  // extended
}  // namespace bits

// Turns a field number into its panel item. Numbers run from 1 to kFields; slot 0 holds a null
// pointer only to keep the table 1-based, so 0 must not be passed.
const copybook::Item& fieldItem(int n) {
  static const copybook::Item* const items[kFields + 1] = {
      nullptr,
      &P::CTL17_SUNKEN,      &P::CTL17_BORDER,      &P::CTL17_NAME,          &P::CTL17_LINES,
      &P::CTL17_ROOT_LINES,  &P::CTL17_BUTTONS,     &P::CTL17_TOPBOT,        &P::CTL17_1CLICK,
      &P::CTL17_2CLICK,      &P::CTL17_DATA_LENGTH, &P::CTL17_KEY_LENGTH,    &P::CTL17_ELEMENTS,
      &P::CTL17_AUTO_IDS,    &P::CTL17_TABSTOP,     &P::CTL17_OUTPUT_ONLY,   &P::CTL17_SHOW_SELECTION,
      &P::CTL17_EDIT_LABELS, &P::CTL17_LEAVING,     &P::CTL17_SELECTION,     &P::CTL17_LEAVING_CHANGED,
      &P::CTL17_ENTERING};
  return *items[n];
}

// "Leaving (always)" is the first flag, X'80' of the first byte.
constexpr ShownFlag kFlags[] = {{21, 3}, {18, 0}, {19, 6}, {20, 1}};
// Check boxes paired with their bits in the style word. Field 1, the sunken edge, is absent
// because its bit belongs to the extended style, which load() and rebuild() treat apart.
constexpr ShownBit kStyleBits[] = {{4, bits::kLines},         {6, bits::kButtons}, {5, bits::kRootLines},
                                   {17, bits::kEditLabels},   {16, bits::kShowSelection},
                                   {2, bits::kBorder},        {15, bits::kDisabled}, {14, bits::kTabStop}};
struct IdField {
  int field;
  std::int16_t model::TreeViewDefinition::*id;
};
// Fields 7 to 9 must stay in step with events 1007 to 1009, from which handle() derives the field
// number.
constexpr IdField kIdFields[] = {{7, &model::TreeViewDefinition::TREE_EVNT_TPBT},
                                 {8, &model::TreeViewDefinition::TREE_EVNT_SNGL},
                                 {9, &model::TreeViewDefinition::TREE_EVNT_DBLC}};

ProgramTrace& treeViewTrace() {
  static ProgramTrace trace = editorTrace("QVECTL17");
  return trace;
}

// The definition is edited in def_: load() copies it out of the text area and confirm() alone
// copies it back. The control record has no such copy; rebuild() writes its style and flags
// directly as events arrive.
class TreeViewDialog : public ControlDialog {
 public:
  explicit TreeViewDialog(const ControlCall& call)
      : ControlDialog(treeViewTrace(),
                      {P::kAreas, P::PQVCTL17_ATTRIBUTE_TABLE, kFields, &P::PQVCTL17_PAGE_FLAG, 3,
                       &P::PQVCTL17_DIS_TIPS, &P::CTL17_NAME, kNameField, "pqvctl17"},
                      call),
        text_(reinterpret_cast<std::uint8_t*>(call.textArea)) {}

 private:
  bool on(int n) const { return panel().flag(fieldItem(n)) == '1'; }
  void setOn(int n, bool v) const { panel().setFlag(fieldItem(n), v ? '1' : '0'); }
  std::int64_t number(int n) const { return readDigits(panel().bytes(fieldItem(n))); }
  void putNumber(int n, std::int64_t v) const { panel().put(fieldItem(n), digits(v, fieldItem(n).length)); }

  // Both load() and confirm() force this shape on the record, whatever picture, value or length it
  // held before.
  void fourDigits() const {
    setText(record().CTL_PICTURE, "9(4)");
    setText(record().CTL_VALUE, "ZERO");
    record().P2_C_DATA_LENGTH = 4;
  }
  // The id of field n through the assigner: 0 gets the next one, a duplicate is settled with the user.
  std::int16_t assigned(int n) const {
    // Works on the panel field, so a caller must put the current id there first. A negative result
    // shows as 0 but is returned unchanged, which is why confirm() tests the range itself.
    auto id = static_cast<std::int16_t>(number(n));
    model::QVE_GVNT(id, model::kControlEventId);
    putNumber(n, id < 0 ? 0 : id);
    return id;
  }

  void start() override {
    longName_.clear();
    if (state() == dialog_state::kEditExisting || state() == dialog_state::kEditNew) setOn(kAutomaticField, true);
  }
  // Fills the sheet from the record and the text area. A name of 25 characters, say, shows its
  // first 20, and the whole of it is kept in longName_ for the message in settle().
  void load() override {
    const std::string name(trimmed(textOf(record().CTL_DATA_NAME)));
    panel().put(P::CTL17_NAME, name.substr(0, kNameWidth));
    if (name.size() > static_cast<std::size_t>(kNameWidth)) longName_ = name;
    fourDigits();
    const OptionFlags flags = OptionFlags::unpacked(block(), record().P2_C_FLD_PROC_OP);
    for (const ShownFlag& f : kFlags) setOn(f.field, flags[f.flag]);
    std::memcpy(&def_, text_, sizeof def_);
    putNumber(kCountField, def_.HEAD.LIST_MAX_ITEMS);
    putNumber(kDataLengthField, def_.TREE_DATA_LNGH);
    putNumber(kKeyLengthField, def_.TREE_EXRTA_LNG);
    for (const IdField& f : kIdFields) {
      putNumber(f.field, def_.*f.id);
      // An unset id gets a proposal on the sheet only; def_ keeps its 0 until confirm() assigns
      // and stores the ids.
      if (def_.*f.id == 0) assigned(f.field);
    }
    for (const ShownBit& b : kStyleBits) setOn(b.field, styleHas(block(), record().P2_C_STYLE, b.bit));
    setOn(1, styleHas(block(), record().P2_C_STYLEEX, bits::kStaticEdge));
  }
  void settle() override {
    if (state() != dialog_state::kRunning || longName_.empty()) return;
    QVE_WMSG(messageLines("The tree view's name " + longName_ + " is longer than the 20 characters "
                                        "its field shows.",
                                        "OK keeps its first 20 characters."));
  }
  void beforeDisplay() override {
    // Derived from the automatic-ids box at each call rather than remembered, so ticking or
    // clearing the box carries over to the three id fields.
    for (const IdField& f : kIdFields) setOption(f.field, on(kAutomaticField) ? 'P' : '\0');
    tipsRule();
  }
  // Builds the style from the check boxes: with only lines, buttons and border ticked, 0x50000000
  // becomes 0x50800003. The record's old word is still needed for the kGroupStyle bits carried
  // over, so it is read before being replaced. The extended style is replaced whole, by the static
  // edge bit or 0.
  void rebuild() const {
    StyleWord w(block(), bits::kBase);
    for (const ShownBit& b : kStyleBits) w.with(on(b.field), b.bit);
    record().P2_C_STYLE = w.carried(record().P2_C_STYLE, kGroupStyle).word();
    record().P2_C_STYLEEX = on(1) ? bits::kStaticEdge : 0;
    OptionFlags flags;
    for (const ShownFlag& f : kFlags) flags.set(f.flag, on(f.field));
    flags.pack(block(), record().P2_C_FLD_PROC_OP);
  }

  // The element dialog of the shown data (1) or the key (2).
  void element(std::int16_t which) {
    const bool data = which == kDataElement;
    model::FieldDescription d = data ? def_.DATA_FIELD : def_.EXTRA_FIELD;
    // The type is stored beside the field description, not in it, so it is copied in for the
    // dialog and back out afterwards.
    d.DATA_TYPE = data ? def_.TREE_DATA_TYPE : def_.TREE_EXTR_TYPE;
    // A reference, so the later assignment to length lands in def_ itself.
    std::int16_t& length = data ? def_.TREE_DATA_LNGH : def_.TREE_EXRTA_LNG;
    const char* name = record().P2_C_ATTRIB_NUMB > 0 ? (data ? "COL1" : "INVISABLE") : "";
    ElementRecord e = elementRecord(which, d, length, kJustifyNone, kModeUnnamed, "", name);
    QVECTLXX(&e);
    // Any other ending leaves def_ and the sheet as they were.
    if (e.ELEMENT_STATE != 'O') return;
    (data ? def_.DATA_FIELD : def_.EXTRA_FIELD) = e.ELEMENT_FIELD;
    (data ? def_.TREE_DATA_TYPE : def_.TREE_EXTR_TYPE) = e.ELEMENT_FIELD.DATA_TYPE;
    length = e.ELEMENT_LENGTH;
    putNumber(data ? kDataLengthField : kKeyLengthField, length);
  }

  // A missing name, count or data length is marked and the checks go on, so one OK can mark
  // several fields; only a refused name ends the method early.
  void confirm() {
    const std::string name = panel().bytes(P::CTL17_NAME);
    if (!nameGiven(name)) {
      markError(kNameField);
    } else if (nameAccepted()) {
      setText(record().CTL_DATA_NAME, upperCase(std::string(trimmed(name))));
    } else {
      return;  // a name no copybook can carry, said in a box
    }
    const std::int64_t count = number(kCountField);
    if (count == 0) {
      markError(kCountField);
      QVE_WMSG(messageLines("Treeview Definition", "Need Maximum Number in this treeview"));
    } else {
      def_.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(count);
    }
    if (number(kDataLengthField) == 0) {
      markError(kDataLengthField);
      QVE_WMSG(messageLines("Treeview Definition", "Need Data length for this treeview"));
    }
    def_.TREE_DATA_LNGH = static_cast<std::int16_t>(number(kDataLengthField));
    def_.TREE_EXRTA_LNG = static_cast<std::int16_t>(number(kKeyLengthField));
    // Cleared first so that an id turned down by the range test below leaves 0 behind and not its
    // former value. An assigner result of 6000, for instance, is stored as 0.
    for (const IdField& f : kIdFields) def_.*f.id = 0;
    for (const IdField& f : kIdFields) {
      const std::int16_t id = assigned(f.field);
      if (id >= kFirstId && id <= kLastId) def_.*f.id = id;
    }
    // Data length 40 and key length 8 give 51. The field widths cap the sum at 999 + 9999 + 3 =
    // 11001, which fits 16 bits.
    def_.HEAD.LIST_ITEM_SIZE = static_cast<std::int16_t>(def_.TREE_DATA_LNGH + def_.TREE_EXRTA_LNG + 3);
    // Comes after every change to def_, since this one copy carries the count, lengths, ids and
    // the element dialog's results to the caller.
    std::memcpy(text_, &def_, sizeof def_);
    fourDigits();
    setState(dialog_state::kConfirmed);
  }

  void handle(std::int16_t event) override {
    // Wipes the status left by the previous event, so confirm() starts its marking from a clean
    // sheet.
    for (int n = 1; n <= kFields; ++n) attributes(n)[attribute::kStatus] = '\0';
    if (event == P::PQVCTL17_EVENT_INACTIVATED) return;
    // Runs ahead of the switch so that each action below, OK included, finds the record in line
    // with the check boxes. Inactivation has already returned and leaves the record alone.
    rebuild();
    switch (event) {
      case P::PQVCTL17_TIPS: showTips(); break;
      case kDataElement:
      case kKeyElement: element(event); break;
      case 1007:
      case 1008:
      // Event 1008 gives field 8, the single-click id. The settled id is only shown here;
      // confirm() stores it.
      case 1009: assigned(event - 1000); break;
      case P::PQVCTL17_EVENT_PSHEET_OK: confirm(); break;
      case P::PQVCTL17_EVENT_PSHEET_CANCEL:
      case P::PQVCTL17_EVENT_CLOSE_WINDOW:
      case P::PQVCTL17_EVENT_CLOSE_AND_STOP: cancel(); break;
      default: break;
    }
  }

  std::uint8_t* text_;
  model::TreeViewDefinition def_{};
  std::string longName_;  // a stored name longer than the name field, said at the first display
};

}  // namespace
}  // namespace qv::dialogs

// The handler around the whole body keeps exceptions from crossing the C interface and reports a
// failure to the caller as a cancelled dialog.
void QVECTL17(qv::model::ControlRecord* record, std::uint8_t* textArea, char* dialogState) try {
  qv::dialogs::TreeViewDialog({record, reinterpret_cast<char*>(textArea), dialogState}).run();
} catch (...) {
  *dialogState = qv::dialogs::dialog_state::kCancelled;
}
