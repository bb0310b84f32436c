// The property dialog of a control's type over the working copy: the model's services pointed at
// the current panel, the items of the type, the value work area, and the values taken back.
#include "editor/design/window/property_dialogs.h"

#include <cstring>

#include "editor/design/window/design_context.h"
#include "editor/model/control_types.h"
#include "editor/model/event_ids.h"
#include "editor/model/extra_strings.h"
#include "editor/model/key_equivalents.h"
#include "editor/model/validation_values.h"

namespace qv::design {
namespace {

constexpr std::int32_t kPlainEditArea = 32767;    // an edit without values gets an empty area of this size
constexpr std::size_t kValueRoom = 4 * 32767;     // room for the values a dialog adds
// The types whose dialogs take other items than the value dialogs'.
enum Type {
  kCheckBox = 2, kRadioButton = 4, kStaticText = 7, kPushButton = 8, kImage = 9, kGroupBox = 10, kListView = 16, kHorizontalLine = 18,
  kVerticalLine = 19, kSelector = 22, kProgressBar = 23, kMultiLineEdit = 3, kTreeView = 17
};

// The working copy confirmed: 'O', or 'o' when the design window must make the control anew.
bool confirmed(char result) { return result == 'O' || result == 'o'; }

// The stores and checks a dialog reaches on its own work on the current panel; the event ids start
// again from the panel's highest.
void pointServices(const model::PanelRecords& m, ControlDialogPrograms::ModelPoint tipsPoint) {
  static model::EventIdCounters counters;
  counters = {};
  model::withRecords(m, model::QVE_GVNT_POINT, counters);
  model::withRecords(m, model::QVE_ESTG_POINT);
  model::withRecords(m, model::QVE_KEQV_POINT);
  if (tipsPoint != nullptr) model::withPointers(m, tipsPoint);
}

}  // namespace

PropertyDialog::PropertyDialog(const ControlDialogPrograms* programs, const model::PanelRecords& model,
                               DesignRecord& design)
    : programs_(programs), model_(model), design_(design) {}

bool PropertyDialog::typeHasDialog(int type) {
  return (type >= 1 && type <= 10) || (type >= 16 && type <= 20) || type == kSelector || type == kProgressBar;
}

void PropertyDialog::run() {
  ran_ = programs_ != nullptr && [&] {
    pointServices(model_, programs_->tipsPoint);
    switch (design_.DR_DESIGN_STATE.DS_CONTROL_COPY.P2_C_CONTROL_TYPE) {
      case model::kTypeEdit: case model::kTypeValidatedEdit: return runValueDialog(programs_->edit);
      case model::kTypeListBox: return runValueDialog(programs_->listBox);
      case model::kTypeComboBox: return runValueDialog(programs_->comboBox);
      default: return runOther();
    }
  }();
  // A type without a dialog program keeps the copy as it is.
  if (!ran_) design_.DR_DIALOG_RESULT = 'O';
}

// The edit, list box and combo box dialogs: an existing list's values (or a validated edit's) in
// the work area with flag 'Y'; a plain edit gets an empty area and 'N'.
bool PropertyDialog::runValueDialog(ControlDialogPrograms::ValueDialog dialog) {
  if (dialog == nullptr) return false;
  model::ControlRecord& copy = design_.DR_DESIGN_STATE.DS_CONTROL_COPY;
  const model::HeapRecords heap{*model_.header, *model_.controls, *model_.definitions, *model_.heap};
  if (model::hasValueList(copy.P2_C_CONTROL_TYPE)) {
    // A new control's copy names no segment yet: its area is the empty room alone.
    const bool placed = design_.DR_DIALOG_RESULT == '0';
    values_ = placed ? std::vector<std::uint8_t>(kValueRoom, 0) : model::valueBlock(heap, copy, kValueRoom);
    valueFlag_ = 'Y';
  } else {
    values_.assign(kPlainEditArea, 0);
    valueFlag_ = 'N';
  }
  size_ = static_cast<std::int32_t>(values_.size());
  dialog(&copy, design_.DR_DIALOG_TEXT, &valueFlag_, values_.data(), &size_, &design_.DR_DIALOG_RESULT);
  return true;
}

bool PropertyDialog::runOther() {
  const ControlDialogPrograms& p = *programs_;
  DesignState& s = design_.DR_DESIGN_STATE;
  model::ControlRecord* copy = &s.DS_CONTROL_COPY;
  char* text = design_.DR_DIALOG_TEXT;
  char* result = &design_.DR_DIALOG_RESULT;
  const auto labelled = [&](ControlDialogPrograms::LabelDialog dialog) {
    if (dialog == nullptr) return false;
    const std::int16_t control = s.DS_CONTROL_INDEX;
    dialog(copy, text, result, design_.DR_WORK_TEXT, &control);
    return true;
  };
  const auto line = [&](ControlDialogPrograms::LineDialog dialog) {
    if (dialog == nullptr) return false;
    dialog(copy, text, result, design_.DR_WORK_TEXT);
    return true;
  };
  const auto plain = [&](ControlDialogPrograms::PlainDialog dialog) {
    if (dialog == nullptr) return false;
    dialog(copy, text, result);
    return true;
  };
  switch (copy->P2_C_CONTROL_TYPE) {
    case kCheckBox: return labelled(p.checkBox);
    case kRadioButton: return labelled(p.radioButton);
    case kStaticText: return labelled(p.staticText);
    case kGroupBox: return labelled(p.groupBox);
    case kHorizontalLine: return line(p.horizontalLine);
    case kVerticalLine: return line(p.verticalLine);
    case kListView: return plain(p.listView);
    case kSelector: return plain(p.selector);
    case kProgressBar: return plain(p.progressBar);
    case kMultiLineEdit: return plain(p.multiLineEdit);
    case kTreeView: return plain(p.treeView);
    case kPushButton: {
      if (p.pushButton == nullptr) return false;
      button_.fetch(model_, design_);
      const std::int16_t control = s.DS_CONTROL_INDEX;
      p.pushButton(copy, text, result, design_.DR_WORK_TEXT, button_.tip, button_.name88, button_.eventId,
                   &button_.switched, &button_.key, &control);
      return true;
    }
    case kImage:
      if (p.image == nullptr) return false;
      imageTip_.fetch(model_, design_);
      p.image(copy, text, result, imageTip_.tip);
      return true;
    default: return false;
  }
}

bool PropertyDialog::stored(std::int16_t n) {
  if (!confirmed(design_.DR_DIALOG_RESULT) || !model::isControl(*model_.header, n)) return false;
  model::HeapRecords heap{*model_.header, *model_.controls, *model_.definitions, *model_.heap};
  const int type = model::control(*model_.controls, n).P2_C_CONTROL_TYPE;
  if (valueFlag_ == 'D' && model::hasValueList(type)) model::storeValues(heap, n, values_.data(), values_.size());
  if (type == kPushButton && ran_) button_.store(model_, n);
  if (type == kImage && ran_) imageTip_.store(model_, n);
  // A progress bar's style does not change on its live window.
  return design_.DR_DIALOG_RESULT == 'o' && type == kProgressBar;
}

}  // namespace qv::design
