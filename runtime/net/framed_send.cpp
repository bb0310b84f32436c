// Code 800 of QV_NIO: one record as one frame, its trailing zeros cut off where the wire allows,
// sent plain or, once a crypt record is kept, encrypted with the link's next sequence number; and
// the hold that keeps the frames of one exchange for one send.
#include <cstring>

#include "common/byte_order.h"
#include "runtime/net/framing.h"
#include "runtime/net/held_frames.h"
#include "runtime/net/link_crypt.h"
#include "runtime/net/nio_state.h"
#include "runtime/net/nio_steps.h"
#include "runtime/records/transport_codes.h"

namespace qv::net {
namespace {

void sentMessage(NioConnectionRecord& r, std::string_view form, std::int32_t sent, std::int32_t fullLength) {
  setMessage(r, std::string(form) + numberField(sent) + " (" + digitField(fullLength) + ") bytes on socket " +
                    digitField(r.NIO_SOCKET));
}

// The plain text is the frame and 4 filler bytes; QV_CRYPT puts the cipher text and the sequence
// number in their place. The unit goes at `at`, with `room` bytes from there to the buffer's end;
// its length, or 0 for a record whose cipher text would not fit, which is refused.
std::int32_t buildUnit(NioConnectionRecord& r, std::uint8_t* at, std::int32_t room, const void* data,
                       CryptControlRecord& crypt) {
  const std::int32_t n = trimmedLength(static_cast<const char*>(data), r.NIO_LENGTH);
  if (kUnitHeader + kFrameHeader + n + kFiller > room) {
    setMessage(r, "Record too long to encrypt: " + numberField(r.NIO_LENGTH));
    r.NIO_RETURN_CODE = -1;
    return 0;
  }
  putUnitPlainText(at, data, r.NIO_LENGTH);
  crypt.CRYPT_FUNCTION = static_cast<std::int16_t>(CryptCode::EncryptMessage);
  cryptCall(crypt, *reinterpret_cast<CryptBuffer*>(at), room - kUnitHeader - kSequenceWord);
  if (crypt.CRYPT_STATUS != 0) {
    setMessage(r, "Record not encrypted, status " + numberField(crypt.CRYPT_STATUS));
    r.NIO_RETURN_CODE = -1;
    return 0;
  }
  return static_cast<std::int32_t>(little32(at)) + kUnitHeader;
}

// The most bytes a record of n travelling bytes takes in the send buffer, plain or encrypted.
std::int32_t unitBound(std::int32_t n, bool encrypted) {
  return encrypted ? kUnitHeader + kFrameHeader + n + kFiller + kCipherBlock + kSequenceWord
                   : kFrameHeader + n;
}

// Sends the held bytes at the buffer's start; the hold goes on empty.
bool sendHeld(NioConnectionRecord& r, std::uint8_t* buffer, std::int32_t& held) {
  const std::int32_t n = held;
  held = 0;
  if (n == 0) return true;
  if (!sendAll(r, buffer, n)) return false;
  sentMessage(r, "Sent ", n, n);
  return true;
}

}  // namespace

void sendRecord(NioConnectionRecord& r, const void* data) {
  if (!buffersPresent(r)) return;
  std::uint8_t* buffer = frameBuffer(r.NIO_SEND_BUFFER);
  if (r.NIO_LENGTH < 0 || r.NIO_LENGTH > kLargestRecord) {
    setMessage(r, "Record length out of range: " + numberField(r.NIO_LENGTH));
    r.NIO_RETURN_CODE = -1;
    return;
  }
  auto* crypt = static_cast<CryptControlRecord*>(nioState().cryptRecord);
  auto& holds = nioState().held;
  const auto hold = holds.find(r.NIO_SEND_BUFFER);
  std::int32_t at = 0;
  if (hold != holds.end()) {
    const std::int32_t n = trimmedLength(static_cast<const char*>(data), r.NIO_LENGTH);
    if (hold->second + unitBound(n, crypt != nullptr) > kFrameBufferSize &&
        !sendHeld(r, buffer, hold->second))
      return;
    at = hold->second;
  }
  const std::int32_t unit = crypt != nullptr ? buildUnit(r, buffer + at, kFrameBufferSize - at, data, *crypt)
                                             : putFrame(buffer + at, data, r.NIO_LENGTH);
  if (unit == 0) return;
  if (hold != holds.end()) {
    hold->second = at + unit;
    r.NIO_RETURN_CODE = 0;
    sentMessage(r, "Held ", unit, r.NIO_LENGTH);
  } else if (sendAll(r, buffer, unit)) {
    sentMessage(r, crypt != nullptr ? "SentEncr " : "Sent ", unit, r.NIO_LENGTH);
  }
}

void holdFrames(NioConnectionRecord& r) {
  if (frameBuffer(r.NIO_SEND_BUFFER) != nullptr) nioState().held.emplace(r.NIO_SEND_BUFFER, 0);
}

bool sendHeldFrames(NioConnectionRecord& r) {
  auto& holds = nioState().held;
  const auto hold = holds.find(r.NIO_SEND_BUFFER);
  if (hold == holds.end()) return true;
  std::int32_t held = hold->second;
  holds.erase(hold);
  return sendHeld(r, frameBuffer(r.NIO_SEND_BUFFER), held);
}

}  // namespace qv::net
