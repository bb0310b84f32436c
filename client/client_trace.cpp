// The client's one ProgramTrace.
#include "client/client_trace.h"

namespace qv::client {

ProgramTrace& clientTrace() {
  static ProgramTrace trace("QVCLIENT", "490", QV_BUILD_STAMP);
  return trace;
}

const DebugBlock& clientBlock() { return clientTrace().block(); }

}  // namespace qv::client
