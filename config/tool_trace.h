// The configuration tool's trace in the runtime's event log: one registration as "QVCONFIG", its
// lines naming what the tool did or what failed. Never a password or a record's bytes.
#pragma once

#include "runtime/records/trace_line.h"

namespace qv::config {

ProgramTrace& toolTrace();

}  // namespace qv::config
