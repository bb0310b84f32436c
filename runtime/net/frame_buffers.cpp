// The frame buffers of a connection record: two fixed global memory blocks that the framed records
// work in, made when a connection is made, reused when the record connects again after its socket
// closed, freed by code 8.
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

// A buffer of QV_NIO's own in the field serves the new connection when no other open socket uses
// it: overwriting it would lose the block, and sharing a live link's buffer would erase that
// link's pending bytes (a record copied from a live one holds its buffers). Any other address is
// the caller's area, which stays the caller's.
bool provide(NioConnectionRecord& r, std::uint32_t& field) {
  auto& own = nioState().frameBuffers;
  const auto found = own.find(field);
  if (field != 0 && found != own.end() && (found->second == 0 || found->second == r.NIO_SOCKET)) {
    found->second = r.NIO_SOCKET;
    return true;
  }
  const std::int32_t block = win::item(win::globalAlloc(*nioBlock(), kFixedMemory, kFrameBufferSize));
  if (block == 0) {
    recordCode(r, kNotEnoughMemory);
    return false;
  }
  own[static_cast<std::uint32_t>(block)] = r.NIO_SOCKET;
  field = static_cast<std::uint32_t>(block);
  return true;
}

// Frees a block of QV_NIO's own; a caller's area is only let go. A hold on it ends.
void release(std::uint32_t& field) {
  nioState().held.erase(field);
  auto& own = nioState().frameBuffers;
  const auto found = own.find(field);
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

void socketClosed(std::uint32_t socket) {
  if (socket == 0) return;
  for (auto& [address, owner] : nioState().frameBuffers)
    if (owner == socket) owner = 0;
}

void adoptFrameBuffers(const NioConnectionRecord& r) {
  auto& own = nioState().frameBuffers;
  for (const std::uint32_t field : {r.NIO_RECEIVE_BUFFER, r.NIO_SEND_BUFFER}) {
    const auto found = own.find(field);
    if (found != own.end()) found->second = r.NIO_SOCKET;
  }
}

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
