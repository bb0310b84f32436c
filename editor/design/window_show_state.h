// The design window's show state across its rebuilds: a window the user maximised is made
// maximised again when the controller closes it to show it anew (after a save, a layer move...).
#pragma once

#include <cstdint>

#include "runtime/records/debug_records.h"

namespace qv::design {

// Before the design window `window` closes: the design panel's image (its panel-2 area) asks for
// a maximised window at the next creation when this one is maximised, and for a normal one when
// it is not. A design sheet keeps its own style.
void keepShowState(const DebugBlock& b, void* designImage, std::int32_t window);

}  // namespace qv::design
