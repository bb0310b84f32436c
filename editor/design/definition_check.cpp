// Each control's capabilities say whether it holds data; the reasons and the question are the
// editor's own texts.
#include "editor/design/definition_check.h"

#include "editor/model/control_types.h"
#include "runtime/records/control_entries.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_calls.h"

namespace qv::design {
namespace {

constexpr std::int32_t kNotify = 0x4000;  // BS_NOTIFY
constexpr char kMarked = 'Y';

}  // namespace

// Each run starts the marks afresh, so the user's own selection is replaced, and the notify style
// is written into the records even when nothing is incomplete.
DefinitionCheck checkDefinitions(const model::PanelHeaderRecord& header, model::ControlTable& controls) {
  DefinitionCheck check;
  for (int n = 1; n <= header.P2_CONTROL_COUNT && n <= model::kControlLimit; ++n) {
    model::ControlRecord& c = controls.CONTROLS[n - 1];
    c.CTL_SELECTED = '\0';
    const std::uint16_t type = c.P2_C_CONTROL_TYPE;
    if (model::hasDataItem(model::capabilitiesOf(type)) && c.P2_C_DATA_LENGTH < 1) {
      c.CTL_SELECTED = kMarked;
      check.reason = "Field with Zero Length !";
    }
    // The bit is added to whatever style is there, so running the check again changes nothing
    // more.
    if (type == ControlType::kCheckBox || type == ControlType::kRadioButton) c.P2_C_STYLE |= kNotify;
    if (type == ControlType::kRadioButton && c.CTL_GROUP_NUMBER == 0) {
      c.CTL_SELECTED = kMarked;
      check.reason = "Radio button not \"grouped\", use menu/group.";
    }
    // Counted after both tests, so a control that fails both counts once. A data field of length 0
    // followed by a radio button of group 0 gives marked 2 with the radio button's reason.
    if (c.CTL_SELECTED == kMarked) ++check.marked;
  }
  return check;
}

bool saveWithErrors(const DefinitionCheck& check, std::string_view panelName, std::int32_t owner) {
  // With nothing marked no box appears and the answer is true; otherwise only OK lets the save go
  // on.
  if (check.marked == 0) return true;
  const std::string question = "Save panel " + std::string(panelName) + " with errors ?";
  const wapi::MessageBoxAnswer answer =
      wapi::messageBox({.caption = "INCOMPLETE DEFINITION !",
                        .lines = {"Selected controls need further definition...", check.reason, question, ""},
                        .buttons = services::kButtonsOkCancel,
                        .icon = services::kIconQuestion,
                        .owner = owner});
  return answer.button == services::kAnswerOk;
}

}  // namespace qv::design
