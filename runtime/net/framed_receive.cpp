// Code 900 of QV_NIO: one record from the receive buffer's pending bytes and its socket, plain or
// encrypted; a frame that can never be right fails the call, drops the pending bytes, closes the link.
#include <winsock2.h>

#include <algorithm>
#include <cstring>

#include "common/byte_order.h"
#include "runtime/entries.h"
#include "runtime/entries/win_sockets.h"
#include "runtime/net/framing.h"
#include "runtime/net/link_crypt.h"
#include "runtime/net/nio_state.h"
#include "runtime/net/nio_steps.h"
#include "runtime/records/session_kinds.h"
#include "runtime/records/transport_codes.h"

namespace qv::net {
namespace {

constexpr std::int32_t kConnectionAborted = 10053;  // WSAECONNABORTED
constexpr std::int32_t kSmallestCipher = 16;        // a plain frame of 12 bytes, padded
constexpr std::int32_t kRealignOffset = 9;          // "P0" is looked for from this byte on
constexpr std::int32_t kDirectFrom = 65536;         // records this long come past the buffer

// One code 900: the record, its receive buffer and the buffer's pending bytes.
struct Receive {
  NioConnectionRecord& r;
  std::uint8_t* buffer;
  PendingReceive& pending;
};

// One read of at most `room` bytes to `at`, the frame's bytes then `count` with them: how many
// came, or 0 on a failure or a closed peer (the record tells which).
std::int32_t readSome(Receive& x, std::uint8_t* at, std::int32_t room, std::int32_t count) {
  NioConnectionRecord& r = x.r;
  learnLocalPort(r);
  x.pending.socket = r.NIO_SOCKET;
  const std::int32_t s = static_cast<std::int32_t>(r.NIO_SOCKET);
  const std::int32_t result = win::recv(*nioBlock(), s, at, room, 0);
  if (result == SOCKET_ERROR) {
    recordFailure(r);
    nioState().trace.line("Cliser Recv Failed", TraceValue::text(std::string_view(r.NIO_MESSAGE, 20)));
    return 0;
  }
  if (result == 0) {
    lostConnection(r);
    return 0;
  }
  r.NIO_RETURN_CODE = 0;
  setMessage(r, "Received " + numberField(result) + " (" + digitField(count + result) + ") bytes on socket " +
                    digitField(s));
  return result;
}

// One read after the pending bytes, as much as the buffer can take.
bool fill(Receive& x) {
  x.pending.lastFill = 0;
  const std::int32_t result =
      readSome(x, x.buffer + x.pending.count, kFrameBufferSize - x.pending.count, x.pending.count);
  x.pending.count += result;
  x.pending.lastFill = result;
  return result > 0;
}

bool fillTo(Receive& x, std::int32_t wanted) {
  while (x.pending.count < wanted) {
    if (!fill(x)) return false;
  }
  return true;
}

void breakLink(Receive& x, std::int32_t length) {
  NioConnectionRecord& r = x.r;
  nioState().trace.line("Broken frame (Length/Pending)", TraceValue::number(length),
                        TraceValue::number(x.pending.count));
  const std::uint32_t s = r.NIO_SOCKET;
  x.pending.count = 0;
  std::memset(x.buffer, 0, kFrameHeader);
  closeSocket(r);
  r.NIO_SOCKET = 0;
  r.NIO_ERROR_CODE = kConnectionAborted;
  setMessage(r, "Broken frame received, connection closed on socket " + digitField(s));
  r.NIO_RETURN_CODE = -1;
}

// A stream that starts with a length word of 0 or less is realigned on the frame of a "P0"
// record: the bytes before that frame go. Without one there is nothing to realign on.
bool realign(Receive& x) {
  const std::int32_t count = x.pending.count;
  for (std::int32_t p = kRealignOffset; p + 1 < count; ++p) {
    if (std::memcmp(x.buffer + p, kind::kPanelCallLengths, kKindLength) != 0) continue;
    const std::int32_t drop = p - kFrameHeader;
    std::memmove(x.buffer, x.buffer + drop, count - drop);
    x.pending.count -= drop;
    return true;
  }
  return false;
}

// The record's kind, for the trace: its first two bytes, when it has them.
TraceValue kindOf(const void* record, std::int32_t n) {
  if (n < 2) return {};
  return TraceValue::text(std::string_view(static_cast<const char*>(record), 2));
}

// The first `copied` bytes of the frame's record, which `record` holds whole, lie in the caller's
// area: the trimmed zeros come back up to its full length (as far as the caller's room goes), and
// the call reports it.
void delivered(Receive& x, const void* record, std::int32_t frameLength, std::int32_t full,
               std::int32_t copied, void* data, std::int32_t room) {
  const std::int32_t n = frameLength - kFrameHeader;
  if (copied < std::min(full, room))
    std::memset(static_cast<char*>(data) + copied, 0, std::min(full, room) - copied);
  if (n <= 0 && room > 0) static_cast<char*>(data)[0] = '\0';
  nioState().trace.line("Extracted:   (Buf/Packed/RecLng)   ", kindOf(record, n), TraceValue::number(n),
                        TraceValue::number(frameLength));
  x.r.NIO_LENGTH = frameLength;
  x.r.NIO_RETURN_CODE = 0;
  x.pending.delivered = std::min(full, room);
}

void deliver(Receive& x, const std::uint8_t* frame, std::int32_t frameLength, void* data, std::int32_t room) {
  room = std::max(room, 0);
  const std::int32_t copied = std::min(std::max(frameLength - kFrameHeader, 0), room);
  std::memcpy(data, frame + kFrameHeader, copied);
  delivered(x, frame + kFrameHeader, frameLength, static_cast<std::int32_t>(big32(frame + 4)), copied, data,
            room);
}

// The bytes after the frame or unit just taken stay for the next call.
void keepSurplus(Receive& x, std::int32_t used) {
  const std::int32_t surplus = x.pending.count - used;
  if (surplus >= 1) {
    std::memmove(x.buffer, x.buffer + used, surplus);
    nioState().trace.line("Remaining data: Buffer/Lng/Type    ", TraceValue::number(surplus),
                          kindOf(x.buffer + kFrameHeader, surplus - kFrameHeader));
    x.pending.count = surplus;
  } else {
    std::memset(x.buffer, 0, 4);
    x.pending.count = 0;
  }
}

// A frame of `frameLength` bytes whose full length is `full` can be a record of the sender's.
bool soundFrame(std::int32_t frameLength, std::int32_t full, std::int32_t room) {
  return frameLength >= kFrameHeader && frameLength <= room && full >= frameLength - kFrameHeader &&
         full <= kLargestRecord;
}

// A large frame whose record the caller's area holds comes straight into it from the socket, past
// the buffer: a copy of its bytes costs about as much as their receive. Should a read fail, the
// bytes already taken go back into the buffer as pending ones, as reads into the buffer leave them.
void receiveDirect(Receive& x, std::int32_t frameLength, void* data, std::int32_t room) {
  if (!fillTo(x, kFrameHeader)) return;
  const std::int32_t full = static_cast<std::int32_t>(big32(x.buffer + 4));
  if (!soundFrame(frameLength, full, kFrameBufferSize)) return breakLink(x, frameLength);
  auto* into = static_cast<std::uint8_t*>(data);
  const std::int32_t n = frameLength - kFrameHeader;
  std::int32_t got = x.pending.count - kFrameHeader;
  std::memcpy(into, x.buffer + kFrameHeader, got);
  while (got < n) {
    const std::int32_t result = readSome(x, into + got, n - got, kFrameHeader + got);
    if (result == 0) {
      std::memcpy(x.buffer + x.pending.count, into + x.pending.count - kFrameHeader,
                  got - (x.pending.count - kFrameHeader));
      x.pending.count = kFrameHeader + got;
      return;
    }
    got += result;
  }
  delivered(x, data, frameLength, full, n, data, room);
  std::memset(x.buffer, 0, 4);
  x.pending.count = 0;
}

void receivePlain(Receive& x, void* data, std::int32_t room) {
  if (!fillTo(x, 4)) return;
  if (static_cast<std::int32_t>(big32(x.buffer)) <= 0 && x.pending.lastFill > 0 && !realign(x)) {
    return breakLink(x, 0);
  }
  const std::int32_t frameLength = static_cast<std::int32_t>(big32(x.buffer));
  if (frameLength < kFrameHeader || frameLength > kFrameBufferSize) return breakLink(x, frameLength);
  if (frameLength - kFrameHeader >= kDirectFrom && frameLength - kFrameHeader <= room &&
      x.pending.count < frameLength)
    return receiveDirect(x, frameLength, data, room);
  if (!fillTo(x, frameLength)) return;
  if (!soundFrame(frameLength, static_cast<std::int32_t>(big32(x.buffer + 4)), kFrameBufferSize)) {
    return breakLink(x, frameLength);
  }
  deliver(x, x.buffer, frameLength, data, room);
  keepSurplus(x, frameLength);
}

// A unit that QV_CRYPT cannot decrypt is dropped and not delivered; the link goes on.
void receiveEncrypted(Receive& x, void* data, std::int32_t room, CryptControlRecord& crypt) {
  if (!fillTo(x, kUnitHeader)) return;
  const std::uint32_t unit = little32(x.buffer);
  const bool wholeBlocks = unit >= kSequenceWord && (unit - kSequenceWord) % 8 == 0;
  if (!wholeBlocks || unit < kSequenceWord + kSmallestCipher || unit > kFrameBufferSize - kUnitHeader) {
    return breakLink(x, static_cast<std::int32_t>(unit));
  }
  const std::int32_t used = static_cast<std::int32_t>(unit) + kUnitHeader;
  if (!fillTo(x, used)) return;
  crypt.CRYPT_FUNCTION = static_cast<std::int16_t>(CryptCode::DecryptMessage);
  cryptCall(crypt, *reinterpret_cast<CryptBuffer*>(x.buffer), kFrameCipherRoom);
  if (crypt.CRYPT_STATUS != 0 && crypt.CRYPT_STATUS != 100) {
    keepSurplus(x, used);
    setMessage(x.r, "Received unit not decrypted, status " + numberField(crypt.CRYPT_STATUS));
    x.r.NIO_RETURN_CODE = -1;
    return;
  }
  const std::int32_t plain = static_cast<std::int32_t>(little32(x.buffer));
  const std::uint8_t* frame = x.buffer + kUnitHeader;
  const std::int32_t frameLength = static_cast<std::int32_t>(big32(frame));
  if (!soundFrame(frameLength, static_cast<std::int32_t>(big32(frame + 4)), plain - kFiller)) {
    return breakLink(x, frameLength);
  }
  deliver(x, frame, frameLength, data, room);
  keepSurplus(x, used);
}

}  // namespace

std::int32_t deliveredLength(const NioConnectionRecord& r) {
  const auto at = nioState().pending.find(r.NIO_RECEIVE_BUFFER);
  return at == nioState().pending.end() ? 0 : at->second.delivered;
}

void receiveRecord(NioConnectionRecord& r, void* data) {
  std::uint8_t* buffer = frameBuffer(r.NIO_RECEIVE_BUFFER);
  if (!buffersPresent(r)) return;
  PendingReceive& pending = nioState().pending[r.NIO_RECEIVE_BUFFER];
  // Bytes another socket left in this buffer are no part of this link's stream.
  if (pending.socket != r.NIO_SOCKET) pending = {0, r.NIO_SOCKET, 0};
  Receive x{r, buffer, pending};
  const std::int32_t room = r.NIO_LENGTH;
  if (auto* crypt = static_cast<CryptControlRecord*>(nioState().cryptRecord)) {
    receiveEncrypted(x, data, room, *crypt);
  } else {
    receivePlain(x, data, room);
  }
}

}  // namespace qv::net
