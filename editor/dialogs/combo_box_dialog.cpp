// QVECTL06 on PQVECTL6: the combo box's definition and style into the dialog, both rewritten after
// every display, the edit part through the edit control dialog with areas of the size it takes,
// the value list and the tooltip dialog on their buttons, and OK's checks.
#include "editor/dialogs/combo_box_dialog.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "editor/dialogs/control_dialog.h"
#include "editor/dialogs/control_flags.h"
#include "editor/dialogs/edit_field_dialog.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/panels/PQVECTL6.h"
#include "editor/dialogs/value_edit.h"
#include "editor/dialogs/value_list.h"
#include "editor/model/list_records.h"
#include "floor/compiled_panel.h"
#include "floor/program_trace.h"

namespace qv::dialogs {
namespace {

namespace P = PQVECTL6;
static_assert(P::PQVECTL6_4.length == 56 && P::CTL6_FIELD_NAME.offset == 3 && P::CTL6_ELEMENTS.offset == 33 &&
              P::CTL6_PICTURE.offset == 38);
static_assert(P::PQVECTL6_FIELD_PROPERTIES == 1 && P::PQVECTL6_OK == 2 && P::PQVECTL6_CANCEL == 3 &&
              P::PQVECTL6_VALUES == 4 && P::PQVECTL6_TIPS == 8);

constexpr int kMostValues = 150;

namespace bits {
constexpr std::int32_t kBase = 0x40000000 | 0x10000000 | 0x200000;  // child, visible, scroll bar
constexpr std::int32_t kTypeMask = 0x3, kSimple = 0x1, kDropDown = 0x2, kDropDownList = 0x3;
constexpr std::int32_t kAutoScroll = 0x40, kSort = 0x100, kUpperCase = 0x2000, kLowerCase = 0x4000;
constexpr std::int32_t kTabStop = 0x10000;
// The edit part's styles, as the edit control dialog reads and writes them.
constexpr std::int32_t kEditUpper = 0x8, kEditLower = 0x10, kEditAutoScroll = 0x80, kEditBase = 0x40;
}  // namespace bits

const copybook::Item& fieldItem(int n) {
  static const copybook::Item* const items[] = {nullptr,           &P::CTL6_SIMPLE,   &P::CTL6_DROP_DOWN,
                                                &P::CTL6_DROP_DOWN_LIST, &P::CTL6_FIELD_NAME, &P::CTL6_ELEMENTS,
                                                &P::CTL6_SORT,     &P::CTL6_PICTURE};
  return *items[n];
}

// The four switches the combo box keeps of its edit part, read from and written to its style.
struct EditSwitches {
  bool upper = false, lower = false, autoScroll = false, tabStop = false;
};

ProgramTrace& comboBoxTrace() {
  static ProgramTrace trace = editorTrace("QVECTL06");
  return trace;
}

const DialogPlaces& comboBoxPlaces() {
  static const DialogPlaces places{P::kAreas, P::PQVECTL6_ATTRIBUTE_TABLE, 7, nullptr, 0, &P::PQVECTL6_DIS_TIPS,
                                   &P::CTL6_FIELD_NAME, 4, "pqvectl6"};
  return places;
}

class ComboBoxDialog : public ControlDialog {
 public:
  explicit ComboBoxDialog(const ControlCall& call)
      : ControlDialog(comboBoxTrace(), comboBoxPlaces(), call), d_(panel()), r_(record()),
        text_(reinterpret_cast<std::uint8_t*>(call.textArea)) {}

 protected:
  void load() override;
  void beforeDisplay() override;
  void handle(std::int16_t event) override;

 private:
  bool on(int n) const { return d_.flag(fieldItem(n)) == '1'; }
  void setOn(int n, bool value) const { d_.setFlag(fieldItem(n), value ? '1' : '0'); }
  int elements() const { return static_cast<int>(readDigits(d_.bytes(P::CTL6_ELEMENTS))); }
  void writeBack();
  void editPart();
  void confirm();
  bool has(std::int32_t word, std::int32_t mask) const { return styleHas(block(), word, mask); }

  const CompiledPanel& d_;
  model::ControlRecord& r_;
  std::uint8_t* text_;
  model::ListDefinitionHead def_{};
  EditSwitches switches_;
};

void ComboBoxDialog::load() {
  std::memcpy(&def_, text_, sizeof def_);
  d_.put(P::CTL6_ELEMENTS, digits(def_.LIST_MAX_ITEMS, 4));
  d_.put(P::CTL6_FIELD_NAME, textOf(r_.CTL_DATA_NAME));
  d_.put(P::CTL6_PICTURE, textOf(r_.CTL_PICTURE));
  const std::int32_t style = r_.P2_C_STYLE;
  switches_ = {has(style, bits::kUpperCase), has(style, bits::kLowerCase), has(style, bits::kAutoScroll),
               has(style, bits::kTabStop)};
  setOn(6, has(style, bits::kSort));
  // The type is read bit by bit: a style without either bit opens with no type chosen.
  for (int n : {1, 2, 3}) setOn(n, false);
  if (has(style, bits::kSimple)) setOn(1, true);
  if (has(style, bits::kDropDown)) {
    setOn(2, true);
    setOn(1, false);
  }
  if (has(style, bits::kDropDownList)) {
    setOn(3, true);
    setOn(2, false);
  }
}

void ComboBoxDialog::beforeDisplay() {
  tipsRule();
  const int count = elements();
  enableButton(P::PQVECTL6_DIS_VALUES, r_.P2_C_ATTRIB_NUMB > 0 && count == def_.LIST_MAX_ITEMS && count > 0 &&
                                           count <= kMostValues && r_.P2_C_DATA_LENGTH > 0);
}

void ComboBoxDialog::writeBack() {
  def_.LIST_MAX_ITEMS = static_cast<std::int16_t>(elements());
  def_.LIST_ITEM_SIZE = static_cast<std::int16_t>(r_.P2_C_DATA_LENGTH);
  const std::int32_t type = on(3) ? bits::kDropDownList : on(2) ? bits::kDropDown : on(1) ? bits::kSimple : 0;
  r_.P2_C_STYLE = StyleWord(block(), bits::kBase)
                      .with(switches_.upper, bits::kUpperCase)
                      .with(switches_.lower, bits::kLowerCase)
                      .with(switches_.autoScroll, bits::kAutoScroll)
                      .with(switches_.tabStop, bits::kTabStop)
                      .with(type != 0, type)
                      .with(on(6), bits::kSort)
                      .carried(r_.P2_C_STYLE, kGroupStyle)
                      .word();
}

// The edit part: the edit control dialog over the combo box's record with an edit style made of
// the switches, and areas of its own of the sizes that dialog takes; what it leaves is taken over,
// also after Cancel, and the combo box's own style and type are put back.
void ComboBoxDialog::editPart() {
  const std::int32_t comboStyle = r_.P2_C_STYLE;
  const std::uint16_t type = r_.P2_C_CONTROL_TYPE;
  r_.P2_C_STYLE = StyleWord(block(), bits::kEditBase)
                      .with(switches_.upper, bits::kEditUpper)
                      .with(switches_.tabStop, bits::kTabStop)
                      .with(switches_.lower, bits::kEditLower)
                      .with(switches_.autoScroll, bits::kEditAutoScroll)
                      .carried(comboStyle, kGroupStyle)
                      .word();
  // Areas of the sizes the edit control dialog takes, whatever this dialog was given.
  std::vector<char> text(kListViewTextLength, 0);
  std::vector<std::uint8_t> values(kValueAreaLimit, 0);
  char listState = 'N';
  std::int32_t size = static_cast<std::int32_t>(values.size());
  char state = 'I';
  QVECTL01(&r_, text.data(), &listState, values.data(), &size, &state);
  r_.P2_C_CONTROL_TYPE = type;
  d_.put(P::CTL6_FIELD_NAME, textOf(r_.CTL_DATA_NAME));
  d_.put(P::CTL6_PICTURE, textOf(r_.CTL_PICTURE));
  const std::int32_t left = r_.P2_C_STYLE;
  switches_ = {has(left, bits::kEditUpper), has(left, bits::kEditLower), has(left, bits::kEditAutoScroll),
               has(left, bits::kTabStop)};
  r_.P2_C_STYLE = comboStyle;
}

void ComboBoxDialog::confirm() {
  std::string message;
  const std::string name(textOf(r_.CTL_DATA_NAME));
  if (!nameGiven(name) || trimmed(name) == "FILLER" || !nameGiven(textOf(r_.CTL_PICTURE)) ||
      r_.P2_C_DATA_LENGTH <= 0) {
    message = "FIELD NAME error";
    markError(4);
    editPart();
  }
  if (elements() <= 0) {
    message = "MAX ITEMS error";
    markError(5);
    d_.put(P::CTL6_ELEMENTS, "0002");
  }
  if (!message.empty()) {
    d_.message(message, 1);
    return;
  }
  def_.LIST_MAX_ITEMS = static_cast<std::int16_t>(elements());
  def_.LIST_ITEM_SIZE = static_cast<std::int16_t>(r_.P2_C_DATA_LENGTH);
  std::memcpy(text_, &def_, sizeof def_);
  setState(dialog_state::kConfirmed);
}

void ComboBoxDialog::handle(std::int16_t event) {
  for (int n = 1; n <= 7; ++n) attributes(n)[attribute::kStatus] = '\0';
  if (textOf(d_.fixed().ACTIVATED_PANEL_NAME) == std::string_view("PQVECTL1")) editPart();
  writeBack();
  switch (event) {
    case P::PQVECTL6_FIELD_PROPERTIES: editPart(); break;
    case P::PQVECTL6_OK: confirm(); break;
    case P::PQVECTL6_CANCEL:
    case P::PQVECTL6_EVENT_CLOSE_WINDOW:
    case P::PQVECTL6_EVENT_CLOSE_AND_STOP: cancel(); break;
    case P::PQVECTL6_VALUES:
      // The value list sees the count and item size as they stand now.
      std::memcpy(text_, &def_, sizeof def_);
      QVE_VALUE_EDIT(&r_, text_, call().listState, call().listData, call().listSize);
      break;
    case P::PQVECTL6_TIPS: showTips(); break;
    default: break;
  }
}

}  // namespace
}  // namespace qv::dialogs

void QVECTL06(qv::model::ControlRecord* record, std::uint8_t* textArea, char* listState, std::uint8_t* listArea,
              std::int32_t* listSize, char* dialogState) try {
  qv::dialogs::ComboBoxDialog({record, reinterpret_cast<char*>(textArea), dialogState, listState, listArea, listSize})
      .run();
} catch (...) {
  *dialogState = 'C';
}

void QV_CTL06_D(char*) {}
