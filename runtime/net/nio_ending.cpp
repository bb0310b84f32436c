// The end of a connection in QV_NIO: the close of code 7 with the automatic clean-up it may bring,
// and code 8's shutdown, bounded drain, close and release of the frame buffers.
#include <winsock2.h>

#include "runtime/entries.h"
#include "runtime/entries/win_sockets.h"
#include "runtime/net/nio_state.h"
#include "runtime/net/nio_steps.h"

namespace qv::net {
namespace {

// The drain after the first wait reads what a peer still sends, within these bounds: a peer that
// neither stops sending nor closes cannot hold the call.
constexpr DWORD kDrainTimeMs = 1000;
constexpr std::int32_t kDrainBytes = 1 << 20;
constexpr std::int32_t kFirstWaitMicroseconds = 200000;
constexpr std::int32_t kDrainChunk = 65536;

bool readableWithin(std::uint32_t s, std::int32_t microseconds) {
  OneSocketSet readable{1, s};
  const timeval wait{microseconds / 1000000, microseconds % 1000000};
  return win::select(*nioBlock(), 1, &readable, nullptr, nullptr, &wait) > 0 && readable.holds(s);
}

// Reads and drops what arrives until the end of the stream, an error, or one of the bounds.
void drain(std::uint32_t socketValue) {
  static char scratch[kDrainChunk];
  const DWORD start = GetTickCount();
  std::int32_t drained = 0;
  if (!readableWithin(socketValue, kFirstWaitMicroseconds)) return;
  for (;;) {
    const std::int32_t result = win::recv(*nioBlock(), socketValue, scratch, kDrainChunk, 0);
    if (result <= 0) return;
    drained += result;
    const DWORD elapsed = GetTickCount() - start;
    if (drained >= kDrainBytes || elapsed >= kDrainTimeMs) return;
    if (!readableWithin(socketValue, static_cast<std::int32_t>((kDrainTimeMs - elapsed) * 1000))) return;
  }
}

}  // namespace

// Every socket the process opened, accepted or made from protocol information took the count; a
// record whose socket is 0 (a failed connect, a second close) leaves it alone, and it never goes
// below 0: only the close that brings it from 1 to 0 cleans up, so a clean-up is never made twice
// for one start-up, nor under a connection still open.
void closeSocket(NioConnectionRecord& r) {
  NioState& state = nioState();
  const std::int32_t s = static_cast<std::int32_t>(r.NIO_SOCKET);
  socketClosed(r.NIO_SOCKET);
  if (win::closeSocket(*nioBlock(), s) != 0) {
    const std::int32_t kept = r.NIO_RETURN_CODE;
    recordFailure(r);
    r.NIO_RETURN_CODE = kept;
  }
  if (s == 0 || state.openSockets <= 0) return;  // a record with no socket held none of the count
  --state.openSockets;
  if (state.openSockets == 0 && state.startupMode == 'A') cleanUp(r);
}

// The drain runs only when the previous operation on the record succeeded.
void endConnection(NioConnectionRecord& r) {
  win::shutdown(*nioBlock(), r.NIO_SOCKET, SD_SEND);
  if (r.NIO_RETURN_CODE == 0) drain(r.NIO_SOCKET);
  closeSocket(r);
  releaseFrameBuffers(r);
}

}  // namespace qv::net
