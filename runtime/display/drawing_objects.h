// The drawing objects every window of the process shares: the 216 palette brushes, the system-
// colour brushes, the runtime font with its metrics, and the dialog base units measured with it.
#pragma once

#include <cstdint>

#include "runtime/display/display_state.h"
#include "runtime/records/palette.h"

namespace qv {

// Creates them once the main window exists (its device context measures the font).
void createSharedObjects(DisplayState& s);

// At shut-down: the palette brushes and the runtime font are deleted; a deleted handle is cleared,
// so that nothing deletes it a second time.
void deleteSharedObjects(DisplayState& s);

}  // namespace qv
