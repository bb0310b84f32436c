// QVECTL05 on PQVECTL5: the list box's record and list definition into the dialog, the record
// rewritten from the dialog after every display, the element dialog, the value list and the
// tooltip dialog on their buttons, and OK's checks.
#include "editor/dialogs/list_box_dialog.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/control_flags.h"
#include "editor/dialogs/element_dialog.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/panels/PQVECTL5.h"
#include "editor/dialogs/value_edit.h"
#include "editor/model/list_records.h"
#include "floor/compiled_panel.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace P = PQVECTL5;
// The build stops here if the panel's field positions or button numbers change, so that the
// numbers used below are looked at again.
static_assert(P::PQVECTL5_4.length == 62 && P::CTL5_FIELD_NAME.offset == 0 && P::CTL5_ELEMENTS.offset == 35 &&
              P::CTL5_PICTURE.offset == 44);
static_assert(P::PQVECTL5_FIELD_PROPERTIES == 2 && P::PQVECTL5_TIPS == 3 && P::PQVECTL5_VALUES == 4 &&
              P::PQVECTL5_OK == 5 && P::PQVECTL5_CANCEL == 6);

// The value list can be opened for at most this many elements; the count itself may be larger.
constexpr int kMostValues = 150;

namespace bits {
// These bits are set in every style word writeBack() builds, whatever the boxes say.
constexpr std::int32_t kBase = 0x40000000 | 0x10000000 | 0x1 | 0x200000;  // child, visible, notify, scroll bar
constexpr std::int32_t kBorder = 0x800000;
constexpr std::int32_t kTabStop = 0x10000;
constexpr std::int32_t kMultiple = 0x8;
// Written together with kMultiple from the same box, while load() looks at kMultiple alone to set
// that box.
constexpr std::int32_t kExtended = 0x800;
constexpr std::int32_t kColumns = 0x200;
constexpr std::int32_t kSort = 0x2;
constexpr std::int32_t kStaticEdge = 0x20000;
}  // namespace bits

// The option flags the dialog shows, by their field.
constexpr ShownFlag kFlags[] = {{12, 3}, {9, 0}, {11, 6}, {10, 1}};

// Fields are numbered from 1 to 13 in the order of this table, and on(), setOn(), enable() and
// markError() all use these numbers: 2 is the border, 7 the number of elements. A number outside
// that range would read past the array, and reordering the rows changes what every such number
// means.
const copybook::Item& fieldItem(int field) {
  static const copybook::Item items[] = {P::CTL5_FIELD_NAME, P::CTL5_BORDER,    P::CTL5_SUNKEN,  P::CTL5_SORT,
                                         P::CTL5_MULTIPLE,   P::CTL5_COLUMNS,   P::CTL5_ELEMENTS, P::CTL5_TAB_STOP,
                                         P::CTL5_LEAVING,    P::CTL5_LEAVING_CHANGED, P::CTL5_EACH_CHANGE,
                                         P::CTL5_ENTERING,   P::CTL5_PICTURE};
  return items[field - 1];
}

ProgramTrace& listBoxTrace() {
  static ProgramTrace trace = editorTrace("QVECTL05");
  return trace;
}

const DialogPlaces& listBoxPlaces() {
  static const DialogPlaces places{P::kAreas, P::PQVECTL5_ATTRIBUTE_TABLE, 13, nullptr, 0, &P::PQVECTL5_DIS_TIPS,
                                   &P::CTL5_FIELD_NAME, 1, "pqvectl5"};
  return places;
}

class ListBoxDialog : public ControlDialog {
 public:
  // The base class is constructed first, so panel() and record() can be bound to references here.
  // The text area remains the caller's memory.
  explicit ListBoxDialog(const ControlCall& call)
      : ControlDialog(listBoxTrace(), listBoxPlaces(), call), d_(panel()), r_(record()),
        text_(reinterpret_cast<std::uint8_t*>(call.textArea)) {}

 protected:
  void start() override { d_.put(P::CTL5_PICTURE, ""); }
  void load() override;
  void beforeDisplay() override;
  void handle(std::int16_t event) override;

 private:
  bool on(int field) const { return d_.flag(fieldItem(field)) == '1'; }
  void setOn(int field, bool value) const { d_.setFlag(fieldItem(field), value ? '1' : '0'); }
  int elements() const { return static_cast<int>(readDigits(d_.bytes(P::CTL5_ELEMENTS))); }
  std::string name() const { return d_.bytes(P::CTL5_FIELD_NAME); }
  // The list box's own field has a fixed form, a four-digit number starting at zero, so whatever
  // picture, value and length the record had are replaced both on loading and on every return.
  void fixedField() {
    setText(r_.CTL_PICTURE, "9(4)");
    setText(r_.CTL_VALUE, "ZERO");
    r_.P2_C_DATA_LENGTH = 4;
  }
  // The text stays empty until the element has a definition, and beforeDisplay() uses that to
  // decide whether the number of elements may be typed.
  void showPicture() const {
    d_.put(P::CTL5_PICTURE, elementDefined(def_.ENTRY_FIELD, def_.HEAD.LIST_ITEM_SIZE)
                                ? elementPicture(def_.HEAD.LIST_ITEM_SIZE, def_.ENTRY_FIELD)
                                : std::string());
  }
  void writeBack();
  void element();
  void confirm();

  const CompiledPanel& d_;
  model::ControlRecord& r_;
  std::uint8_t* text_;
  // A working copy of the list definition. Changes to the element stay here until confirm() or the
  // opening of the value list copies them to the caller's text area.
  model::ListBoxDefinition def_{};
};

void ListBoxDialog::load() {
  // The text area must hold at least a whole ListBoxDefinition; the copy avoids assuming that the
  // caller's bytes are aligned for it.
  std::memcpy(&def_, text_, sizeof def_);
  const OptionFlags flags = OptionFlags::unpacked(block(), r_.P2_C_FLD_PROC_OP);
  for (const ShownFlag& f : kFlags) setOn(f.field, flags[f.flag]);
  d_.put(P::CTL5_ELEMENTS, digits(def_.HEAD.LIST_MAX_ITEMS, 4));
  d_.put(P::CTL5_FIELD_NAME, textOf(r_.CTL_DATA_NAME));
  fixedField();
  // A list box just placed is named FILLER: it opens without a border and sunken.
  const std::string n(trimmed(textOf(r_.CTL_DATA_NAME)));
  const bool filler = n == "FILLER";
  const auto has = [this](std::int32_t word, std::int32_t mask) { return styleHas(block(), word, mask); };
  setOn(2, has(r_.P2_C_STYLE, bits::kBorder) && !filler);
  setOn(4, has(r_.P2_C_STYLE, bits::kSort));
  setOn(8, has(r_.P2_C_STYLE, bits::kTabStop));
  // The columns box needs a real name as well as the style bit. With a blank name or FILLER it
  // opens unticked, and the next writeBack() then removes the bit from the record.
  setOn(6, has(r_.P2_C_STYLE, bits::kColumns) && !n.empty() && !filler);
  setOn(5, has(r_.P2_C_STYLE, bits::kMultiple));
  setOn(3, has(r_.P2_C_STYLEEX, bits::kStaticEdge) || filler);
  showPicture();
}

void ListBoxDialog::beforeDisplay() {
  tipsRule();
  // The values can be given once OK has kept the count and the field has its length.
  const int count = elements();
  // The typed count must equal the stored one: with 10 stored, typing 12 disables the button and
  // typing 10 enables it again. A count of 150 is accepted, 151 is not.
  enableButton(P::PQVECTL5_DIS_VALUES,
               count == def_.HEAD.LIST_MAX_ITEMS && count > 0 && count <= kMostValues && r_.P2_C_DATA_LENGTH > 0);
  // The number of elements is typed only once their layout is defined.
  enable(7, !trimmed(d_.text(P::CTL5_PICTURE)).empty());
}

// This runs after every display, before the event is acted on, so the record follows the dialog
// even when the user cancels. The number of elements and the element's layout are not written
// here; they belong to def_.
void ListBoxDialog::writeBack() {
  OptionFlags flags;
  for (const ShownFlag& f : kFlags) flags.set(f.flag, on(f.field));
  flags.pack(block(), r_.P2_C_FLD_PROC_OP);
  setText(r_.CTL_DATA_NAME, trimmed(name()));
  fixedField();
  // The word is built afresh from the base and the boxes. Only the group bit comes from the old
  // style, which is read before the assignment replaces it.
  r_.P2_C_STYLE = StyleWord(block(), bits::kBase)
                      .with(on(2), bits::kBorder)
                      .with(on(8), bits::kTabStop)
                      .with(on(5), bits::kMultiple | bits::kExtended)
                      .with(on(6), bits::kColumns)
                      .with(on(4), bits::kSort)
                      .carried(r_.P2_C_STYLE, kGroupStyle)
                      .word();
  // Every other extended bit the record had is dropped.
  r_.P2_C_STYLEEX = on(3) ? bits::kStaticEdge : 0;
}

// The element dialog works on a separate record, and def_ changes only if it comes back with state
// 'O'. The column name "COL1" is passed only when the list box has a positive attribute number.
void ListBoxDialog::element() {
  ElementRecord e = elementRecord(1, def_.ENTRY_FIELD, def_.HEAD.LIST_ITEM_SIZE, kJustifyNone, kModeUnnamed, "",
                                  r_.P2_C_ATTRIB_NUMB > 0 ? "COL1" : "");
  QVECTLXX(&e);
  if (e.ELEMENT_STATE != 'O') return;
  def_.ENTRY_FIELD = e.ELEMENT_FIELD;
  def_.HEAD.LIST_ITEM_SIZE = e.ELEMENT_LENGTH;
  // The data type is kept twice, in the entry field and in the list definition, so both must be
  // set together.
  def_.LIST_DATA_TYPE = e.ELEMENT_FIELD.DATA_TYPE;
  showPicture();
}

// Nothing reaches the text area until all checks pass. With a blank name and a count of 0 both
// fields are marked, but the second message replaces the first, so the user reads "MAX ITEMS
// error".
void ListBoxDialog::confirm() {
  std::string message;
  const std::string n(trimmed(name()));
  if (!nameGiven(name()) || n == "FILLER" || r_.P2_C_DATA_LENGTH <= 0) {
    message = "FIELD NAME error";
    markError(1);
  } else if (!nameAccepted()) {
    return;  // a name no copybook can carry, said in a box
  }
  if (elements() <= 0) {
    message = "MAX ITEMS error";
    markError(7);
    // The field is filled with a usable count of 2, but the dialog stays open, so the user must
    // press OK again to accept it.
    d_.put(P::CTL5_ELEMENTS, "0002");
  }
  if (!message.empty()) {
    d_.message(message, 1);
    return;
  }
  // The count has to be in def_ before the copy, since the text area receives the definition as a
  // whole. Four digits give at most 9999, which fits the 16-bit item.
  def_.HEAD.LIST_MAX_ITEMS = static_cast<std::int16_t>(elements());
  std::memcpy(text_, &def_, sizeof def_);
  setState(dialog_state::kConfirmed);
}

void ListBoxDialog::handle(std::int16_t event) {
  // Marks from the previous attempt are removed before the event runs, so only errors found this
  // time are shown.
  for (int field = 1; field <= 13; ++field) attributes(field)[attribute::kStatus] = '\0';
  // If the panel activated is the element dialog's, that dialog opens whatever the event is, and
  // the event below then sees the renewed definition.
  if (textOf(d_.fixed().ACTIVATED_PANEL_NAME) == std::string_view("PQVCTLXX")) element();
  writeBack();
  switch (event) {
    case P::PQVECTL5_FIELD_PROPERTIES: element(); break;
    case P::PQVECTL5_TIPS: showTips(); break;
    case P::PQVECTL5_VALUES:
      // The value list sees the element as it is defined now; OK writes the count over what it left.
      std::memcpy(text_, &def_, sizeof def_);
      QVE_VALUE_EDIT(&r_, text_, call().listState, call().listData, call().listSize);
      break;
    case P::PQVECTL5_OK: confirm(); break;
    case P::PQVECTL5_CANCEL:
    case P::PQVECTL5_EVENT_CLOSE_WINDOW:
    case P::PQVECTL5_EVENT_CLOSE_AND_STOP: cancel(); break;
    default: break;
  }
}

}  // namespace
}  // namespace qv::dialogs

// A failure inside the dialog is reported as 'C', the same as a cancel, so no exception reaches
// the caller.
void QVECTL05(qv::model::ControlRecord* record, std::uint8_t* textArea, char* listState, std::uint8_t* listArea,
              std::int32_t* listSize, char* dialogState) try {
  qv::dialogs::ListBoxDialog({record, reinterpret_cast<char*>(textArea), dialogState, listState, listArea, listSize})
      .run();
} catch (...) {
  *dialogState = 'C';
}

void QV_CTL05_D(char*) {}
