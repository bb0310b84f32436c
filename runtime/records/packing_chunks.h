// The 16-byte chunks in which packing and unpacking copy literals: one move each where the loops
// are built with SSE2, four plain words each elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qv::packing {

inline constexpr std::size_t kChunk = 16;

// Inlined into each build of the loops, where the compiler makes it 16-byte moves or 4-byte ones.
[[gnu::always_inline]] inline void copyChunk(std::uint8_t* to, const std::uint8_t* from) {
  std::memcpy(to, from, kChunk);
}

// The chunks after the first of a literal longer than one chunk; kept out of the loops, which
// rarely need it.
[[gnu::noinline]] inline void copyLaterChunks(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
  for (std::size_t c = kChunk; c < n; c += kChunk) copyChunk(to + c, from + c);
}

}  // namespace qv::packing
