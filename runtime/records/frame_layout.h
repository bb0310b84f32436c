// A framed record as it travels on the session link: the two big-endian length words of a plain
// frame, the trimming rule, and the plain text of an encrypted unit (the frame and four filler
// bytes behind the little-endian length word that QV_CRYPT replaces by the cipher's). The socket
// layer builds its frames with it, and the network client the records of an answer it sends in one
// send, so both put the same bytes on the wire.
#pragma once

#include <cstdint>
#include <cstring>

#include "common/byte_order.h"
#include "runtime/records/session_kinds.h"

namespace qv {

inline constexpr std::int32_t kFrameHeader = 8;   // frame length, full length
inline constexpr std::int32_t kUnitHeader = 4;    // unit length of the encrypted form
inline constexpr std::int32_t kFiller = 4;        // after the plain frame of the encrypted form
inline constexpr std::int32_t kSequenceWord = 4;  // after the cipher text
// The cipher's block: its padding makes the cipher text 1 to 8 bytes longer than the plain text.
inline constexpr std::int32_t kCipherBlock = 8;
inline constexpr std::int32_t kLargestRecord = 524288;
inline constexpr std::int32_t kTrimmedBelow = 32768;

// The bytes of a record that travel: all of a record of 32768 bytes or more and of an "FD" record,
// else up to its last byte that is not X'00', but at least the first.
inline std::int32_t trimmedLength(const char* data, std::int32_t fullLength) {
  if (fullLength <= 0) return 0;
  if (fullLength >= kTrimmedBelow ||
      (fullLength >= kKindLength && std::memcmp(data, kind::kFileBlock, kKindLength) == 0))
    return fullLength;
  std::int32_t n = fullLength;
  while (n > 1 && data[n - 1] == '\0') --n;
  return n;
}

// The plain frame at `at`: frame length, full length, the record's first n bytes. Returns 8 + n.
inline std::int32_t putFrame(std::uint8_t* at, const void* data, std::int32_t fullLength) {
  const std::int32_t n = trimmedLength(static_cast<const char*>(data), fullLength);
  putBig32(at + 4, static_cast<std::uint32_t>(fullLength));
  if (n > 0) std::memcpy(at + kFrameHeader, data, static_cast<std::size_t>(n));
  putBig32(at, static_cast<std::uint32_t>(kFrameHeader + n));
  return kFrameHeader + n;
}

// The plain text of an encrypted unit at `at`, as QV_CRYPT's encryption takes it in its buffer:
// the length word (little-endian), then the frame and the filler. Returns the length word.
inline std::int32_t putUnitPlainText(std::uint8_t* at, const void* data, std::int32_t fullLength) {
  const std::int32_t frame = putFrame(at + kUnitHeader, data, fullLength);
  std::memset(at + kUnitHeader + frame, 0, kFiller);
  putLittle32(at, static_cast<std::uint32_t>(frame + kFiller));
  return frame + kFiller;
}

}  // namespace qv
