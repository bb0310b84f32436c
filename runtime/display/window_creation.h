// Creating the window of a panel that is not open yet: a dialog built from a template for the
// panel windows, an MDI child in an MDI application; and disabling the windows it stands over.
#pragma once

#include "runtime/display/display_state.h"

namespace qv {

// Creates the window of the current call's panel in a cell of its own; the active panel record
// and panel-1 HWND name the new window afterwards.
void createWindow(DisplayState& s);

}  // namespace qv
