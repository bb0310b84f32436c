// Code 800 of QV_NIO: one record as one frame, its trailing zeros cut off where the wire allows,
// sent plain or, once a crypt record is kept, encrypted with the link's next sequence number.
#include <cstring>

#include "common/byte_order.h"
#include "runtime/net/framing.h"
#include "runtime/net/link_crypt.h"
#include "runtime/net/nio_state.h"
#include "runtime/net/nio_steps.h"
#include "runtime/records/transport_codes.h"

namespace qv::net {
namespace {

// The plain frame at `at`: frame length, full length, the record's first n bytes. Returns 8 + n.
std::int32_t buildFrame(std::uint8_t* at, const void* data, std::int32_t fullLength) {
  const std::int32_t n = trimmedLength(static_cast<const char*>(data), fullLength);
  putBig32(at + 4, static_cast<std::uint32_t>(fullLength));
  if (n > 0) std::memcpy(at + kFrameHeader, data, n);
  putBig32(at, static_cast<std::uint32_t>(kFrameHeader + n));
  return kFrameHeader + n;
}

void sentMessage(NioConnectionRecord& r, std::string_view form, std::int32_t sent, std::int32_t fullLength) {
  setMessage(r, std::string(form) + numberField(sent) + " (" + digitField(fullLength) + ") bytes on socket " +
                    digitField(r.NIO_SOCKET));
}

void sendPlain(NioConnectionRecord& r, std::uint8_t* buffer, const void* data) {
  const std::int32_t frame = buildFrame(buffer, data, r.NIO_LENGTH);
  if (sendAll(r, buffer, frame)) sentMessage(r, "Sent ", frame, r.NIO_LENGTH);
}

// The plain text is the frame and 4 filler bytes; QV_CRYPT puts the cipher text and the sequence
// number in their place. A record whose cipher text would not fit is refused and nothing goes out.
void sendEncrypted(NioConnectionRecord& r, std::uint8_t* buffer, const void* data, CryptControlRecord& crypt) {
  const std::int32_t n = trimmedLength(static_cast<const char*>(data), r.NIO_LENGTH);
  if (kUnitHeader + kFrameHeader + n + kFiller > kFrameBufferSize) {
    setMessage(r, "Record too long to encrypt: " + numberField(r.NIO_LENGTH));
    r.NIO_RETURN_CODE = -1;
    return;
  }
  const std::int32_t frame = buildFrame(buffer + kUnitHeader, data, r.NIO_LENGTH);
  std::memset(buffer + kUnitHeader + frame, 0, kFiller);
  putLittle32(buffer, static_cast<std::uint32_t>(frame + kFiller));
  crypt.CRYPT_FUNCTION = static_cast<std::int16_t>(CryptCode::EncryptMessage);
  cryptCall(crypt, *reinterpret_cast<CryptBuffer*>(buffer), kFrameCipherRoom);
  if (crypt.CRYPT_STATUS != 0) {
    setMessage(r, "Record not encrypted, status " + numberField(crypt.CRYPT_STATUS));
    r.NIO_RETURN_CODE = -1;
    return;
  }
  const std::int32_t unit = static_cast<std::int32_t>(little32(buffer)) + kUnitHeader;
  if (sendAll(r, buffer, unit)) sentMessage(r, "SentEncr ", unit, r.NIO_LENGTH);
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
  if (auto* crypt = static_cast<CryptControlRecord*>(nioState().cryptRecord)) {
    sendEncrypted(r, buffer, data, *crypt);
  } else {
    sendPlain(r, buffer, data);
  }
}

}  // namespace qv::net
