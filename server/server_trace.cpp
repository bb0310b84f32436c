// The server's one ProgramTrace.
#include "server/server_trace.h"

namespace qv::server {

ProgramTrace& serverTrace() {
  static ProgramTrace trace("QVServer", "186", QV_BUILD_STAMP);
  return trace;
}

const DebugBlock& serverBlock() { return serverTrace().block(); }

}  // namespace qv::server
