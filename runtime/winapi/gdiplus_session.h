// The process's one GDI+ session: started when the first picture needs GDI+ and ended once, when
// the runtime shuts down, so that no update ends a session that another part still uses.
#pragma once

#include "runtime/records/runtime_globals.h"
#include "runtime/records/trace_line.h"

namespace qv {

// Starts GDI+ unless it runs already; GDIPLUS-TOKEN holds the session's token. False when GDI+
// cannot be started.
bool startGdiplus(ProgramTrace& trace, RuntimeGlobalData& globals);

// Ends the session when one runs; GDIPLUS-TOKEN becomes 0.
void endGdiplus(ProgramTrace& trace, RuntimeGlobalData& globals);

}  // namespace qv
