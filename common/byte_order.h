// 4-byte numbers of a byte stream in either order: records are little-endian, the length words of
// a frame on the wire big-endian.
#pragma once

#include <cstdint>

namespace qv {

inline std::uint32_t little32(const void* at) {
  const auto* b = static_cast<const std::uint8_t*>(at);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

inline void putLittle32(void* at, std::uint32_t v) {
  auto* b = static_cast<std::uint8_t*>(at);
  for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline std::uint32_t big32(const void* at) {
  const auto* b = static_cast<const std::uint8_t*>(at);
  return (static_cast<std::uint32_t>(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
}

inline void putBig32(void* at, std::uint32_t v) {
  auto* b = static_cast<std::uint8_t*>(at);
  for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(v >> (8 * (3 - i)));
}

}  // namespace qv
