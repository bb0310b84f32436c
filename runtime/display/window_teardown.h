// Closing a window of the open-window table: the windows it disabled are handed back, the window
// it came from is activated again, the window is destroyed and what its cell holds is freed.
#pragma once

#include "runtime/display/display_state.h"

namespace qv {

void closeWindow(DisplayState& s, int cellNumber);

// The close request's window: what is still to be painted of it and of its controls is dropped,
// so that clearing the queue before the close does not draw a window about to go.
void dropPendingPaints(DisplayState& s);

}  // namespace qv
