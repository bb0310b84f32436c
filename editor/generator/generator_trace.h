// The copybook generator's tracing equipment: its DEBUG-BLOCK, registered with the debug registry
// on first use, through which it also makes the wrapper calls that want a caller's block.
#pragma once

#include "runtime/records/trace_line.h"

namespace qv::generator {

ProgramTrace& generatorTrace();

}  // namespace qv::generator
