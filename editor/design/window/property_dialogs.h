// The property dialogs of the control types as the design-event step calls them: each type's
// program with the items it takes, the value work area of the edit, list box and combo box dialogs
// built from the model before and taken back after the control is stored.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/design/design_record.h"
#include "editor/design/window/outside_items.h"
#include "editor/model/current_panel.h"

namespace qv::design {

// The dialog programs by the items they take after the working copy and its definition buffer; a
// null program answers OK and leaves the copy unchanged, as a test that stands in for a dialog wants.
// The controller gives the dialogs' own programs.
struct ControlDialogPrograms {
  // The value flag, the value work area and its size, the dialog result: edit (1, 20), list box, combo box.
  using ValueDialog = void (*)(model::ControlRecord* copy, char* definition, char* valueFlag, std::uint8_t* values,
                               std::int32_t* size, char* result);
  // The result, the label (DR-WORK-TEXT) and the control's number (0 for a new one).
  using LabelDialog = void (*)(model::ControlRecord* copy, char* definition, char* result, char* label,
                               const std::int16_t* control);
  using LineDialog = void (*)(model::ControlRecord* copy, char* definition, char* result, char* label);
  using PlainDialog = void (*)(model::ControlRecord* copy, char* definition, char* result);
  // The result, the caption (DR-WORK-TEXT), the tooltip, 88-name, event id, switch and key of the
  // button's menu element, and the control's number.
  using ButtonDialog = void (*)(model::ControlRecord* copy, char* definition, char* result, char* label, char* tip,
                                char* name88, char* eventId, char* switched, std::int16_t* key,
                                const std::int16_t* control);
  using ImageDialog = void (*)(model::ControlRecord* copy, char* definition, char* result, char* tip);
  // The services that keep the current panel's model (the tooltips of the "&?" switch).
  using ModelPoint = void (*)(model::PanelFileBlock*, model::PanelHeaderRecord*, model::StringPointerTable*,
                              model::StringTextPool*, model::ControlTable*, model::ControlDefinitionArea*,
                              model::ControlHeap*, model::PropertySheetPageTable*, model::MenuTable*);

  ValueDialog edit = nullptr, listBox = nullptr, comboBox = nullptr;
  LabelDialog checkBox = nullptr, radioButton = nullptr, staticText = nullptr, groupBox = nullptr;
  LineDialog horizontalLine = nullptr, verticalLine = nullptr;
  PlainDialog listView = nullptr, selector = nullptr, progressBar = nullptr, multiLineEdit = nullptr,
              treeView = nullptr;
  ButtonDialog pushButton = nullptr;
  ImageDialog image = nullptr;
  ModelPoint tipsPoint = nullptr;
};

// One dialog of the working copy's type: run() calls it, stored() takes the values (the push
// button's element, the image's tooltip) back once the confirmed copy is stored as control n, and
// says whether the design window must be made anew (a progress bar's look changed).
class PropertyDialog {
 public:
  PropertyDialog(const ControlDialogPrograms* programs, const model::PanelRecords& model, DesignRecord& design);
  // Whether the copy's type has a dialog at all (types 11 to 15 and 21 have none).
  static bool typeHasDialog(int type);
  void run();
  bool stored(std::int16_t n);

 private:
  bool runValueDialog(ControlDialogPrograms::ValueDialog dialog);
  bool runOther();

  const ControlDialogPrograms* programs_;
  model::PanelRecords model_;
  DesignRecord& design_;
  std::vector<std::uint8_t> values_;
  std::int32_t size_ = 0;
  char valueFlag_ = 'N';
  bool ran_ = false;  // the type's dialog was there and ran
  ButtonItems button_{};
  ImageTip imageTip_{};
};

}  // namespace qv::design
