// Packing the definition image: the header copied, the body cut into zero runs and literals by the
// packing rules. The items' ends come from a bitmap of the body's zero runs (item_boundaries.h)
// instead of a byte-by-byte search, whose unpredictable end cost more than the copy; the items the
// bitmap cannot tell (a window's end, the last bytes) go by the rules themselves.
#include <algorithm>
#include <cstring>

#include "runtime/records/definition_packing.h"
#include "runtime/records/item_boundaries.h"
#include "runtime/records/packed_body.h"
#include "runtime/records/packing_chunks.h"
#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

constexpr std::size_t kShortestRun = 3;  // fewer zeros stay inside a literal

// n bytes (1..127) exactly, in overlapping words.
[[gnu::always_inline]] inline void copyExactly(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
  if (n >= 8) {
    for (std::size_t c = 0; c + 8 <= n; c += 8) std::memcpy(to + c, from + c, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

bool threeZerosAt(const std::uint8_t* p) {
  return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

// ---- Packing ----

// One item by the rules themselves, from a window of n bytes (n > 3): a zero run when the window
// begins with three zeros, else a literal up to the first three zeros that lie wholly inside it.
std::size_t packItem(const std::uint8_t* in, std::size_t n, std::uint8_t* out, std::size_t& written) {
  if (threeZerosAt(in)) {
    std::size_t run = kShortestRun;
    while (run < n && in[run] == 0) ++run;
    out[written++] = static_cast<std::uint8_t>(run);
    return run;
  }
  std::size_t literal = n;
  for (std::size_t p = 1; p + kShortestRun <= n; ++p) {
    if (threeZerosAt(in + p)) {
      literal = p;
      break;
    }
  }
  out[written++] = static_cast<std::uint8_t>(kLiteralBase + literal);
  std::memcpy(out + written, in, literal);
  written += literal;
  return literal;
}

// The last bytes of the body, where the window's end and the rule of the last three bytes decide,
// go item by item by the rules; so do the items after one that a window cuts, until one ends on a
// boundary again.
constexpr std::size_t kRulesRest = 256;
// A literal copied in whole chunks writes up to 15 bytes past itself, which the items after it
// overwrite as long as 15 more follow: at least that many do while 127 * 15 body bytes remain.
constexpr std::size_t kChunksRest = kLongestPackedItem * (packing::kChunk - 1);
// After the boundaries, zero words and then a boundary so far past the last that any item
// reaching it is cut by the window.
constexpr std::size_t kTrailingWords = 8;
constexpr std::size_t kBoundaryWords = kLargestImage / 32 + 1 + kTrailingWords + 1;

bool isBoundary(const std::uint32_t* bits, std::size_t at) {
  return (bits[at >> 5] >> (at & 31)) & 1;
}

struct NextWord {
  std::uint32_t bits;
  const std::uint8_t* byteAt;  // the body byte of its bit 0
};
[[gnu::noinline]] NextWord nextWordWithBoundary(const std::uint32_t* bits, const std::uint8_t* in,
                                                const std::uint8_t* byteAt) {
  std::uint32_t word;
  do {
    byteAt += 32;
    word = bits[(byteAt - in) >> 5];
  } while (word == 0);
  return {word, byteAt};
}

// The boundaries after a position, in order.
class BoundaryCursor {
 public:
  BoundaryCursor(const std::uint32_t* bits, const std::uint8_t* in, std::size_t after)
      : bits_(bits),
        in_(in),
        byteAt_(in + (after & ~std::size_t{31})),
        rest_(bits[after >> 5] & ~((2u << (after & 31)) - 1)) {}

  [[gnu::always_inline]] const std::uint8_t* next() {
    if (__builtin_expect(rest_ == 0, 0)) {
      const NextWord w = nextWordWithBoundary(bits_, in_, byteAt_);
      rest_ = w.bits;
      byteAt_ = w.byteAt;
    }
    const std::uint8_t* boundary = byteAt_ + __builtin_ctz(rest_);
    rest_ &= rest_ - 1;
    return boundary;
  }

 private:
  const std::uint32_t* bits_;
  const std::uint8_t* in_;
  const std::uint8_t* byteAt_;
  std::uint32_t rest_;  // the boundaries of the current word still to come
};

// The items from boundary `at`, each reaching to the next boundary, while no window cuts an item
// and, with whole chunks, the literals end at or before `limit` (without them, the items run to
// the last boundary, after which the bitmap holds only the one that cuts any item). Returns the
// start of the item it stopped before.
template <bool kWholeChunks>
[[gnu::always_inline]] inline std::size_t itemsBetweenBoundaries(const std::uint32_t* bits,
                                                                 const std::uint8_t* in, std::size_t at,
                                                                 std::size_t limit, std::uint8_t* out,
                                                                 std::size_t& written) {
  std::uint8_t* o = out + written;
  const std::uint8_t* item = in + at;
  const std::uint8_t* const limitByte = in + limit;
  BoundaryCursor boundaries(bits, in, at);
  const auto literal = [&]() __attribute__((always_inline)) {
    const std::uint8_t* const end = boundaries.next();
    const std::size_t n = static_cast<std::size_t>(end - item);
    if ((kWholeChunks && end > limitByte) || n > kLongestPackedItem - kShortestRun) return false;
    *o = static_cast<std::uint8_t>(kLiteralBase + n);
    if constexpr (kWholeChunks) {
      packing::copyChunk(o + 1, item);
      if (__builtin_expect(n > packing::kChunk, 0)) packing::copyLaterChunks(o + 1, item, n);
    } else {
      copyExactly(o + 1, item, n);
    }
    o += 1 + n;
    item = end;
    return true;
  };
  const auto run = [&]() __attribute__((always_inline)) {
    const std::uint8_t* const end = boundaries.next();
    const std::size_t n = static_cast<std::size_t>(end - item);
    if (n > kLongestPackedItem) return false;
    *o++ = static_cast<std::uint8_t>(n);
    item = end;
    return true;
  };
  // Literals and runs take turns: a literal ends where three zeros begin, a run where they end.
  if (!threeZerosAt(item) || run()) {
    while (literal() && run()) {
    }
  }
  written = static_cast<std::size_t>(o - out);
  return static_cast<std::size_t>(item - in);
}

template <bool kWholeChunks>
std::size_t itemsPlain(const std::uint32_t* bits, const std::uint8_t* in, std::size_t at, std::size_t limit,
                       std::uint8_t* out, std::size_t& written) {
  return itemsBetweenBoundaries<kWholeChunks>(bits, in, at, limit, out, written);
}

template <bool kWholeChunks>
QV_SSE2_FUNCTION std::size_t itemsSse2(const std::uint32_t* bits, const std::uint8_t* in, std::size_t at,
                                       std::size_t limit, std::uint8_t* out, std::size_t& written) {
  return itemsBetweenBoundaries<kWholeChunks>(bits, in, at, limit, out, written);
}

std::size_t items(Simd simd, bool wholeChunks, const std::uint32_t* bits, const std::uint8_t* in,
                  std::size_t at, std::size_t limit, std::uint8_t* out, std::size_t& written) {
  if (simd == Simd::Sse2) {
    return wholeChunks ? itemsSse2<true>(bits, in, at, limit, out, written)
                       : itemsSse2<false>(bits, in, at, limit, out, written);
  }
  return wholeChunks ? itemsPlain<true>(bits, in, at, limit, out, written)
                     : itemsPlain<false>(bits, in, at, limit, out, written);
}

}  // namespace

std::size_t packBody(const std::uint8_t* in, std::size_t body, std::uint8_t* out, Simd simd) {
  std::size_t consumed = 0, written = 0;
  if (body >= kRulesRest + 64) {
    const std::size_t last = body - kRulesRest;  // the last boundary taken from the bitmap
    const std::size_t words = last / 32 + 1;     // read up to in[last + 63]
    std::uint32_t bits[kBoundaryWords];
    markItemBoundaries(in, words, bits, simd);
    bits[0] |= 1;
    bits[words - 1] &= (2u << (last & 31)) - 1;
    std::fill(bits + words, bits + words + kTrailingWords, 0u);
    bits[words + kTrailingWords] = 1;
    const std::size_t chunksLast = body > kChunksRest ? body - kChunksRest : 0;
    for (;;) {
      if (consumed < chunksLast) consumed = items(simd, true, bits, in, consumed, chunksLast, out, written);
      if (consumed <= last) consumed = items(simd, false, bits, in, consumed, last, out, written);
      if (consumed > last) break;
      do {
        consumed += packItem(in + consumed, kLongestPackedItem, out, written);
      } while (consumed <= last && !isBoundary(bits, consumed));
      if (consumed > last) break;
    }
  }
  while (body - consumed > kShortestRun) {
    consumed += packItem(in + consumed, std::min(body - consumed, kLongestPackedItem), out, written);
  }
  if (const std::size_t rest = body - consumed; rest > 0) {
    out[written++] = static_cast<std::uint8_t>(kLiteralBase + rest);
    std::memcpy(out + written, in + consumed, rest);
    written += rest;
  }
  return written;
}

PackingOutcome packDefinition(std::span<const std::uint8_t> unpacked, std::span<std::uint8_t> packed) {
  if (unpacked.size() < 12) return PackingOutcome::AreaTooSmall;
  const ImageHeader header = imageHeaderOf(unpacked.data());
  if (!header.lengthInRange()) return PackingOutcome::LengthOutOfRange;
  const std::size_t h = header.copied, length = header.length;
  if (length > unpacked.size() || packed.size() < packedLengthBound(length, header.type))
    return PackingOutcome::AreaTooSmall;

  std::memcpy(packed.data(), unpacked.data(), h);
  const auto written =
      static_cast<std::uint32_t>(h + packBody(unpacked.data() + h, length - h, packed.data() + h));
  std::memcpy(packed.data() + offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH), &written, sizeof written);
  return PackingOutcome::Done;
}

}  // namespace qv
