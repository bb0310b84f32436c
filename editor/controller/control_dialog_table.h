// The property dialogs of the control types as the controller gives them to the design-event step.
#pragma once

#include "editor/design/window/property_dialogs.h"

namespace qv::design {

const ControlDialogPrograms& controlDialogPrograms();

}  // namespace qv::design
