// The tool's one ProgramTrace, registered with the debug registry at its first line.
#include "config/tool_trace.h"

namespace qv::config {

ProgramTrace& toolTrace() {
  static ProgramTrace trace("QVCONFIG", "001", QV_BUILD_STAMP, '1', CallerColumn::Own);
  return registered(trace);
}

}  // namespace qv::config
