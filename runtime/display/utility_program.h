// QV_UTIL, the program of the small services around the definition image (the string lookup and
// the text extent): its trace equipment, registered with the debug registry at its first call.
#pragma once

#include "runtime/records/trace_line.h"

namespace qv {

// Registered before it is returned.
ProgramTrace& utilityProgram();

}  // namespace qv
