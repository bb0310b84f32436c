// The two-digit count of a subclass procedure's calls in progress, kept in RUNTIME-GLOBAL-DATA and
// shown as the last two characters of the procedure's name in its trace lines.
#pragma once

#include "runtime/trace/trace_line.h"

namespace qv::subclass {

// A count that is not two digits starts again at "01".
void raiseNesting(ProgramTrace& trace, char (&count)[2]);
void lowerNesting(ProgramTrace& trace, char (&count)[2]);

}  // namespace qv::subclass
