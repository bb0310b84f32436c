// The network client's trace equipment: its DEBUG-BLOCK ("QVCLIENT", release "490"), through which
// it calls the runtime's wrapper entries and writes its trace lines.
#pragma once

#include "runtime/records/trace_line.h"

namespace qv::client {

ProgramTrace& clientTrace();
const DebugBlock& clientBlock();

}  // namespace qv::client
