// The process-wide state of QV_CRYPT.
#include "runtime/net/crypt_state.h"

namespace qv::net {
namespace {

constexpr const char* kRevision = "003";

}  // namespace

CryptState::CryptState() : trace("QV_CRYPT", kRevision, QV_BUILD_STAMP, '1') {}

CryptState& cryptState() {
  static CryptState s;
  return s;
}

const DebugBlock* cryptBlock() { return &cryptState().trace.block(); }

}  // namespace qv::net
