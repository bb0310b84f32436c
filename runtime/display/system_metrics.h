// The start-up read of the user's locale into LOCALE-INFO and of the system metrics that window
// sizing needs; both are taken at every start of the display manager.
#pragma once

#include "runtime/display/display_state.h"

namespace qv {

void readLocaleAndMetrics(DisplayState& s);

}  // namespace qv
