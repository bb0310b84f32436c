// The item boundaries of a body: one pass over its bytes, 32 at a time, without a branch that the
// data decides, so that the packer's per-item work does not wait on a byte-by-byte search.
#include "runtime/records/item_boundaries.h"

#include <emmintrin.h>

#include <cstring>

#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

// Bit j of the result: byte j of the eight at p is not zero. Bit 7 of each byte of a word is set
// when the byte is not zero; one multiplication gathers the eight flags of two words in order.
std::uint32_t nonZeroBits8(const std::uint8_t* p) {
  std::uint32_t a, b;
  std::memcpy(&a, p, 4);
  std::memcpy(&b, p + 4, 4);
  const std::uint32_t fa = (((a & 0x7F7F7F7Fu) + 0x7F7F7F7Fu) | a) & 0x80808080u;
  const std::uint32_t fb = (((b & 0x7F7F7F7Fu) + 0x7F7F7F7Fu) | b) & 0x80808080u;
  return (((fa >> 4) | fb) * 0x00204081u) >> 24;
}

// Bit j: byte j of the 32 at p is zero.
std::uint32_t zeroBitsPlain(const std::uint8_t* p) {
  return ~(nonZeroBits8(p) | nonZeroBits8(p + 8) << 8 | nonZeroBits8(p + 16) << 16 |
           nonZeroBits8(p + 24) << 24);
}

QV_SSE2_FUNCTION std::uint32_t zeroBitsSse2(const std::uint8_t* p) {
  const __m128i zero = _mm_setzero_si128();
  const auto low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const auto high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, zero))) |
         static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, zero))) << 16;
}

// The boundaries of one word from the zero bits of it and of the words around it, carrying the
// word before from call to call (the plain scan's step; the SSE2 one does the same four at a time).
class BoundaryStep {
 public:
  std::uint32_t next(std::uint32_t zero, std::uint32_t zeroAfter) {
    const std::uint32_t three = zero & (zero >> 1 | zeroAfter << 31) & (zero >> 2 | zeroAfter << 30);
    const std::uint32_t runStart = three & ~(zero << 1 | zeroBefore_ >> 31);
    const std::uint32_t runEnd = ~zero & (three << 3 | threeBefore_ >> 29);
    zeroBefore_ = zero;
    threeBefore_ = three;
    return runStart | runEnd;
  }

 private:
  std::uint32_t zeroBefore_ = 0, threeBefore_ = 0;  // before the body: no zeros
};

void markPlain(const std::uint8_t* in, std::size_t words, std::uint32_t* bits) {
  BoundaryStep step;
  std::uint32_t zero = zeroBitsPlain(in);
  for (std::size_t k = 0; k < words; ++k) {
    const std::uint32_t zeroAfter = zeroBitsPlain(in + 32 * (k + 1));
    bits[k] = step.next(zero, zeroAfter);
    zero = zeroAfter;
  }
}

QV_SSE2_FUNCTION __m128i wordsAt(const std::uint32_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// The three-zero starts of four words, from their zero bits and those of the words after them.
QV_SSE2_FUNCTION __m128i threeZeros(__m128i z, __m128i after) {
  return _mm_and_si128(_mm_and_si128(z, _mm_or_si128(_mm_srli_epi32(z, 1), _mm_slli_epi32(after, 31))),
                       _mm_or_si128(_mm_srli_epi32(z, 2), _mm_slli_epi32(after, 30)));
}

// With SSE2 the zero bits come first, and the step then runs on four words at a time.
QV_SSE2_FUNCTION void markSse2(const std::uint8_t* in, std::size_t words, std::uint32_t* bits) {
  // zero[k + 1]: the zero bits of word k, from word -1 (before the body, no zeros) to word
  // `words`, then words without zeros for the last group of four.
  std::uint32_t zero[kLargestImage / 32 + 8];
  zero[0] = 0;
  for (std::size_t k = 0; k <= words; ++k) zero[k + 1] = zeroBitsSse2(in + 32 * k);
  for (std::size_t k = words + 2; k < words + 6; ++k) zero[k] = 0;
  for (std::size_t k = 0; k < words; k += 4) {
    const __m128i before = wordsAt(zero + k), z = wordsAt(zero + k + 1), after = wordsAt(zero + k + 2);
    const __m128i three = threeZeros(z, after), threeBefore = threeZeros(before, z);
    const __m128i runStart =
        _mm_andnot_si128(_mm_or_si128(_mm_slli_epi32(z, 1), _mm_srli_epi32(before, 31)), three);
    const __m128i runEnd =
        _mm_andnot_si128(z, _mm_or_si128(_mm_slli_epi32(three, 3), _mm_srli_epi32(threeBefore, 29)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bits + k), _mm_or_si128(runStart, runEnd));
  }
}

}  // namespace

void markItemBoundaries(const std::uint8_t* in, std::size_t words, std::uint32_t* bits, Simd simd) {
  if (simd == Simd::Sse2) {
    markSse2(in, words, bits);
  } else {
    markPlain(in, words, bits);
  }
}

}  // namespace qv
