// The trace of QVEDIT's main program, version 194, whose lines name it in their Calling column.
// The main program registers it once its profile is chosen; lines before that are not written.
#pragma once

#include "runtime/records/trace_line.h"

namespace qv::shell {

ProgramTrace& editorMainTrace();

}  // namespace qv::shell
