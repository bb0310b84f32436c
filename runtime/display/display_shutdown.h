// Shutting the runtime down when the main window closes: classes unregistered, shared drawing
// objects deleted, the single-instance atom and mutex released; the next call starts anew.
#pragma once

#include "runtime/display/display_state.h"

namespace qv {

void shutDown(DisplayState& s);

}  // namespace qv
