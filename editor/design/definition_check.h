// The check for controls whose definition is not complete, run before a panel is saved or closed:
// a data field of no length and a radio button in no group are marked and named, and check boxes
// and radio buttons are given the notify style they need to report their clicks.
#pragma once

#include <string>

#include "editor/model/panel_model.h"

namespace qv::design {

struct DefinitionCheck {
  int marked = 0;      // the controls marked ('Y' selected), the others unmarked
  std::string reason;  // why the last of them was marked
};

DefinitionCheck checkDefinitions(const model::PanelHeaderRecord& header, model::ControlTable& controls);

// The question when something was marked: true when the user lets the panel be saved all the same.
bool saveWithErrors(const DefinitionCheck& check, std::string_view panelName, std::int32_t owner);

}  // namespace qv::design
