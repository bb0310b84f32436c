// QVE-VALUE-EDIT on PQVEVALU: the list of values loaded from the list data area, "Selected Value"
// fitted to the list's element, the entries added, updated and deleted, and "Done" writing them
// back within the area's size.
#include "editor/dialogs/value_edit.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "editor/dialogs/element_record.h"
#include "editor/dialogs/panels/PQVEVALU.h"
#include "editor/dialogs/value_list.h"
#include "editor/model/control_types.h"
#include "editor/model/image_settings.h"
#include "editor/model/list_records.h"
#include "floor/compiled_panel.h"
#include "floor/message_boxes.h"

namespace qv::dialogs {
namespace {

namespace P = PQVEVALU;
static_assert(P::VALU_SELECTED_VALUE.area == 4 && P::VALU_SELECTED_VALUE.offset == 0 &&
              P::VALU_SELECTED_VALUE.length == kValueWidth);
static_assert(P::VALU_LIST.offset == 100 && P::VALU_SPACES_LEGAL.offset == 104);
static_assert(P::VALU_LIST_ITM.count == kValueEntries && P::VALU_LIST_ITM.length == kValueWidth);
static_assert(P::PQVEVALU_DELETE == 1 && P::PQVEVALU_UPDATE == 2 && P::PQVEVALU_ADD == 3 && P::PQVEVALU_DONE == 4);

constexpr std::int16_t kSelectionChanged = -4002;
constexpr std::int32_t kFieldWidthLimit = 324;  // the dialog units "Selected Value" has on the panel

// What the control's definition says of its values.
struct ListShape {
  int itemSize = 0;
  char dataType = 'A';
  int count = 0;
};

ListShape shapeOf(const model::ControlRecord& r, const std::uint8_t* textArea) {
  ListShape s;
  model::ListDefinitionHead head;
  std::memcpy(&head, textArea, sizeof head);
  if (r.P2_C_CONTROL_TYPE == model::kTypeListBox) {
    model::ListBoxDefinition d;
    std::memcpy(&d, textArea, sizeof d);
    s = {head.LIST_ITEM_SIZE, d.LIST_DATA_TYPE, head.LIST_MAX_ITEMS};
  } else if (r.P2_C_CONTROL_TYPE == model::kTypeComboBox) {
    s = {head.LIST_ITEM_SIZE, r.P2_C_DATA_TYPE, head.LIST_MAX_ITEMS};
  }
  return s;
}

class ValueEdit {
 public:
  ValueEdit(const ListShape& shape, char& state) : d_(P::kAreas), shape_(shape), list_(shape.itemSize), state_(state) {}

  void fitField(const model::ControlRecord& r) const;
  // The dialog until "Done"; the number of values it left in the area.
  int run(std::uint8_t* area, std::int32_t size);

 private:
  unsigned char* attribute(int field, int at) const { return d_.attributes(P::PQVEVALU_ATTRIBUTE_TABLE, field) + at; }
  void showEntries() const;
  void changed();
  void select();
  // "Done": false while values would not fit into the area, which the user is told.
  bool done(std::uint8_t* area, std::int32_t size);

  CompiledPanel d_;
  ListShape shape_;
  ValueList list_;
  char& state_;
  int selected_ = -1;  // the entry shown in "Selected Value", -1 none
};

// "Selected Value" edits a value as the runtime edits the list's element: its length, width and
// data type in the dialog's own image, until the next call fits it again.
void ValueEdit::fitField(const model::ControlRecord& r) const {
  model::ControlEntrySettings s;
  model::QVE_MODCTL_GET(P::at(P::VALU_SELECTED_VALUE), s, PQVEVALU_P2, PQVEVALU_P4);
  s.DATA_LENGTH = static_cast<std::uint16_t>(shape_.itemSize);
  s.CXDLGUNITS = std::clamp<std::int32_t>(r.P2_C_CXDLGUNITS, 8, kFieldWidthLimit);
  s.DATA_TYPE = shape_.dataType;
  model::QVE_MODCTL_PUT(P::at(P::VALU_SELECTED_VALUE), s, PQVEVALU_P2, PQVEVALU_P4);
}

void ValueEdit::showEntries() const {
  d_.fill(P::VALU_LIST_SELS, '\0');
  for (int k = 0; k < kValueEntries; ++k) {
    if (list_.isFree(k)) {
      d_.fill(P::VALU_LIST_ITM, '\0', k + 1);
    } else {
      d_.put(P::VALU_LIST_ITM, list_.entry(k), k + 1);
    }
  }
  *attribute(2, 4) = 'R';
}

// After an add, update or delete: the list shown anew, the value field cleared for the next one.
void ValueEdit::changed() {
  showEntries();
  state_ = 'D';
  selected_ = -1;
  d_.put(P::VALU_SELECTED_VALUE, "");
  *attribute(1, attribute::kStatus) = 'C';
}

void ValueEdit::select() {
  selected_ = -1;
  for (int k = 0; k < kValueEntries && selected_ < 0; ++k)
    if (d_.flag(P::VALU_LIST_SEL, k + 1) == 'S' && !list_.isFree(k)) selected_ = k;
  if (selected_ < 0) {
    d_.put(P::VALU_SELECTED_VALUE, "");
    return;
  }
  const std::string e = list_.entry(selected_);
  const std::string shown = showsDigits(shape_.dataType) ? digitDisplay(e, shape_.itemSize) : e.substr(0, shape_.itemSize);
  d_.fill(P::VALU_SELECTED_VALUE, '\0');
  std::memcpy(d_.at(P::VALU_SELECTED_VALUE), shown.data(), shown.size());
  *attribute(1, attribute::kStatus) = 'C';
}

bool ValueEdit::done(std::uint8_t* area, std::int32_t size) {
  std::vector<std::uint8_t> written(static_cast<std::size_t>(std::clamp<std::int32_t>(size, 0, kValueAreaLimit)));
  const ValueList::Saved saved = list_.save(written.data(), static_cast<std::int32_t>(written.size()));
  if (saved.lost > 0) {
    QVE_XMSG(messageLines(
        "The control's list area holds " + std::to_string(written.size()) + " bytes: " + std::to_string(saved.lost) +
            " of the values do not fit.",
        "Delete values or shorten the list's items, then press Done again."));
    return false;
  }
  std::memcpy(area, written.data(), written.size());
  shape_.count = saved.values;
  return true;
}

int ValueEdit::run(std::uint8_t* area, std::int32_t size) {
  list_.load(area, size, shape_.count);
  d_.setFlag(P::VALU_SPACES_LEGAL, list_.spacesLegal() ? '1' : '0');
  d_.fill(P::PQVEVALU_ATTRIBUTE_TABLE, '\0');
  showEntries();
  for (;;) {
    const std::int16_t event = d_.show(P::PQVEVALU_DO_DISPLAY);
    *attribute(1, attribute::kStatus) = '\0';
    *attribute(2, 4) = '\0';
    list_.setSpacesLegal(d_.flag(P::VALU_SPACES_LEGAL) == '1');
    const std::string value = d_.bytes(P::VALU_SELECTED_VALUE);
    const bool some = list_.acceptable(value, shape_.itemSize);
    if (event == P::PQVEVALU_ADD && list_.acceptable(value, kValueWidth)) {
      if (list_.add(value)) changed();
    } else if (event == P::PQVEVALU_UPDATE && selected_ >= 0 && some) {
      list_.update(selected_, value);
      changed();
    } else if (event == P::PQVEVALU_DELETE && selected_ >= 0 && some) {
      list_.remove(selected_);
      changed();
    } else if (event == kSelectionChanged) {
      select();
    } else if (event == P::PQVEVALU_DONE && done(area, size)) {
      break;
    }
  }
  d_.show(P::PQVEVALU_DO_CLOSE);
  return shape_.count;
}

}  // namespace
}  // namespace qv::dialogs

void QVE_VALUE_EDIT(qv::model::ControlRecord* record, std::uint8_t* textArea, char* listState,
                    std::uint8_t* listArea, std::int32_t* listSize) {
  using namespace qv::dialogs;
  const ListShape shape = shapeOf(*record, textArea);
  if (shape.itemSize <= 0) return;
  if (shape.itemSize > kValueWidth) {
    qv::QVE_XMSG(qv::messageLines(
        "The list's items are " + std::to_string(shape.itemSize) + " bytes long.",
        "Values can be given for items of up to 100 bytes: the list is left as it is."));
    return;
  }
  ValueEdit dialog(shape, *listState);
  dialog.fitField(*record);
  // "Done" leaves the definition counting the values written; the rest of it stays as it came.
  const auto count = static_cast<std::int16_t>(dialog.run(listArea, *listSize));
  std::memcpy(textArea + offsetof(qv::model::ListDefinitionHead, LIST_MAX_ITEMS), &count, sizeof count);
}

void QVE_VALU() {}
