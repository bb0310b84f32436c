// The network server's trace equipment: its DEBUG-BLOCK ("QVServer", version "186"), registered with
// the debug registry at start-up, through which it calls the runtime's wrapper entries.
#pragma once

#include "runtime/records/trace_line.h"

namespace qv::server {

ProgramTrace& serverTrace();
const DebugBlock& serverBlock();

}  // namespace qv::server
