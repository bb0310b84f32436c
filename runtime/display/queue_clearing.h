// The end of every panel call: the queue-clearing passes that run the messages a request left
// behind (and return an event reported meanwhile), and the common return path.
#pragma once

#include "runtime/display/display_state.h"

namespace qv {

void clearQueue(DisplayState& s);

// Fills LANGUAGE-SELECTED, settles EVENT-ID and the cursor, resets DISPLAY-OPTION, and shuts the
// runtime down when the main window was closed.
void takeReturnPath(DisplayState& s);

}  // namespace qv
