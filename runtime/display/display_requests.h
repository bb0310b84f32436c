// The requests of a panel call after the first: display, close, the window commands and the
// others that DISPLAY-OPTION names, each carried out on the panel's window.
#pragma once

#include <string>

#include "runtime/display/display_state.h"

namespace qv {

// The name of a request in the "Request:" trace line.
std::string requestName(std::int16_t option);

// Carries out the current call's DISPLAY-OPTION.
void carryOutRequest(DisplayState& s);

}  // namespace qv
