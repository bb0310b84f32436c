// The message loop that a waiting panel call runs in the application's thread: one turn after
// another until a window reports an event, the time-out fires or the queue ends.
#pragma once

#include <windows.h>

#include "runtime/display/display_state.h"

namespace qv {

// Runs turns until EVENT-ID holds an event other than 8900, or GetMessage ends the queue.
void runMessageLoop(DisplayState& s);

// Routes one message that concerns the runtime: a time-out tick, a reported event, or a message
// for a window, which goes through the dialog manager of the panel that owns it.
void routeMessage(DisplayState& s, MSG& m);

}  // namespace qv
