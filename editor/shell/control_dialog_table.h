// The property dialogs of the control types as the editing session's design-event step reaches
// them, filled from the dialogs' room.
#pragma once

#include "editor/design/window/property_dialogs.h"

namespace qv::shell {

const design::ControlDialogPrograms& controlDialogPrograms();

}  // namespace qv::shell
