// The frame buffers of a connection record: two fixed global memory blocks that the framed records
// work in, made when a connection is made, reused when the record connects again, freed by code 8.
#include <algorithm>
#include <cstring>

#include "runtime/entries.h"
#include "runtime/entries/win_system.h"
#include "runtime/net/nio_state.h"
#include "runtime/net/nio_steps.h"

namespace qv::net {
namespace {

constexpr std::int32_t kFixedMemory = 0;
constexpr std::int32_t kNotEnoughMemory = 8;  // WSA_NOT_ENOUGH_MEMORY

bool ownBuffer(std::uint32_t address) {
  const auto& own = nioState().frameBuffers;
  return address != 0 && std::find(own.begin(), own.end(), address) != own.end();
}

// A buffer of QV_NIO's own already in the field serves the new connection: overwriting it would
// lose the block. Any other address is the caller's area, which stays the caller's.
bool provide(NioConnectionRecord& r, std::uint32_t& field) {
  if (ownBuffer(field)) return true;
  const std::int32_t block = win::item(win::globalAlloc(*nioBlock(), kFixedMemory, kFrameBufferSize));
  if (block == 0) {
    recordCode(r, kNotEnoughMemory);
    return false;
  }
  nioState().frameBuffers.push_back(static_cast<std::uint32_t>(block));
  field = static_cast<std::uint32_t>(block);
  return true;
}

// Frees a block of QV_NIO's own; a caller's area is only let go. A hold on it ends.
void release(std::uint32_t& field) {
  nioState().held.erase(field);
  auto& own = nioState().frameBuffers;
  const auto found = std::find(own.begin(), own.end(), field);
  if (field != kNoFrameBuffer && found != own.end()) {
    win::globalFree(*nioBlock(), field);
    own.erase(found);
  }
  field = kNoFrameBuffer;
}

// An empty buffer: its frame-length word 0, nothing pending.
void prepare(std::uint32_t address) {
  std::memset(reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)), 0, 8);
}

}  // namespace

bool provideFrameBuffers(NioConnectionRecord& r) {
  std::uint32_t receive = r.NIO_RECEIVE_BUFFER, send = r.NIO_SEND_BUFFER;
  const bool ok = provide(r, receive) && provide(r, send);
  r.NIO_RECEIVE_BUFFER = receive;
  r.NIO_SEND_BUFFER = send;
  if (!ok) return false;
  prepare(receive);
  prepare(send);
  nioState().pending.erase(receive);
  r.NIO_RETURN_CODE = 0;
  return true;
}

// The pending bytes lay in the receive buffer and go with it.
void releaseFrameBuffers(NioConnectionRecord& r) {
  nioState().pending.erase(r.NIO_RECEIVE_BUFFER);
  std::uint32_t receive = r.NIO_RECEIVE_BUFFER, send = r.NIO_SEND_BUFFER;
  release(receive);
  release(send);
  r.NIO_RECEIVE_BUFFER = receive;
  r.NIO_SEND_BUFFER = send;
}

bool framedBytesPending(const NioConnectionRecord& r) {
  const auto& all = nioState().pending;
  const auto found = all.find(r.NIO_RECEIVE_BUFFER);
  return found != all.end() && found->second.count > 0 && found->second.socket == r.NIO_SOCKET;
}

}  // namespace qv::net
