// The process-wide state of QV_NIO.
#include "runtime/net/nio_state.h"

#include <cstring>

namespace qv::net {
namespace {

constexpr const char* kRevision = "007";

}  // namespace

NioState::NioState() : trace("QV_NIO", kRevision, QV_BUILD_STAMP, '1') {
  lastError.ERROR_CODE = 0;
  std::memset(lastError.ERROR_TEXT, ' ', sizeof lastError.ERROR_TEXT);
}

// Built on first use and kept until the process ends, so all steps share one state; C++ makes the
// initialization of a local static thread-safe.
NioState& nioState() {
  static NioState s;
  return s;
}

const DebugBlock* nioBlock() { return &nioState().trace.block(); }

}  // namespace qv::net
