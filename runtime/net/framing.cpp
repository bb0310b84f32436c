// The frame buffers of a record and the check that both framed codes begin with.
#include "runtime/net/framing.h"

#include <cstring>

#include "runtime/net/nio_steps.h"
#include "runtime/records/session_kinds.h"

namespace qv::net {

std::uint8_t* frameBuffer(std::uint32_t field) {
  if (field == 0 || field == kNoFrameBuffer) return nullptr;
  return reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(field));
}

// A record holds both buffers or neither; one that holds only a receive buffer has no connection either.
bool buffersPresent(NioConnectionRecord& r) {
  if (frameBuffer(r.NIO_RECEIVE_BUFFER) != nullptr && frameBuffer(r.NIO_SEND_BUFFER) != nullptr) return true;
  setMessage(r, "NO SOCKET ESTABLISHED YET");
  r.NIO_RETURN_CODE = -1;
  return false;
}

}  // namespace qv::net
