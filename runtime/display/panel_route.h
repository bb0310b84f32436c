// Where the panel call hands a call on: the display manager of this process, or the job side of
// a remote session.
#pragma once

#include "runtime/display/run_mode.h"
#include "runtime/entries.h"
#include "runtime/trace/trace_line.h"

namespace qv {

void remotePanelCall(ProgramTrace& trace, const RunModeChoice& run, void* panel1, void* panel2, void* panel3, void* panel4);

}  // namespace qv
