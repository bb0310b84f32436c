// Packing and unpacking the body of the definition image. Code bytes 3..127 stand for zero runs,
// 129..255 for 1..127 literal bytes. The short items of a real image make the work per item what
// counts: both loops copy literals in whole 16-byte chunks and check their bounds once per block of
// items, and packing takes the items' ends from a bitmap of the body instead of searching for them.
// The fast loops are built twice, plain and with SSE2 (one 16-byte move per chunk), and the
// processor chooses.
#include "runtime/records/packed_body.h"

#include <algorithm>
#include <cstring>

#include "runtime/records/item_boundaries.h"
#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

constexpr std::size_t kWindow = kLongestPackedItem;
constexpr std::size_t kShortestRun = 3;  // fewer zeros stay inside a literal
constexpr std::uint8_t kLiteralBase = 128;
constexpr std::size_t kChunk = 16;

// Inlined into each build of the loops, where the compiler makes it 16-byte moves or 4-byte ones.
[[gnu::always_inline]] inline void copyChunk(std::uint8_t* to, const std::uint8_t* from) {
  std::memcpy(to, from, kChunk);
}

// The chunks after the first of a literal longer than one chunk; kept out of the loops, which
// rarely need it.
[[gnu::noinline]] void copyLaterChunks(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
  for (std::size_t c = kChunk; c < n; c += kChunk) copyChunk(to + c, from + c);
}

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
constexpr std::size_t kChunksRest = kWindow * (kChunk - 1);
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
    if ((kWholeChunks && end > limitByte) || n > kWindow - kShortestRun) return false;
    *o = static_cast<std::uint8_t>(kLiteralBase + n);
    if constexpr (kWholeChunks) {
      copyChunk(o + 1, item);
      if (__builtin_expect(n > kChunk, 0)) copyLaterChunks(o + 1, item, n);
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
    if (n > kWindow) return false;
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
__attribute__((target("sse2"))) std::size_t itemsSse2(const std::uint32_t* bits, const std::uint8_t* in,
                                                      std::size_t at, std::size_t limit, std::uint8_t* out,
                                                      std::size_t& written) {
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

// ---- Unpacking ----

// Unpacking copies each literal in whole chunks as well. The last chunk may reach up to 15 bytes
// past the literal; the item after it mends them: a literal writes its own bytes there, a zero run
// puts back what the image held, from a copy of the image kept ahead of the writes. The copy also
// restores the image when the body turns out to be refused near its end. It is made a piece per
// block of items, where the work waits on the chain of code bytes and has room for it.
// The most one call of Unpacker::items moves the body position, and reaches past the image position.
constexpr std::size_t kBodyStep = 1 + 1 + kWindow;
constexpr std::size_t kImageReach = 2 * 128;
constexpr std::size_t kBlock = 16;  // calls of Unpacker::items per bound check
constexpr std::size_t kKeptPiece = 8 * kChunk;

// The image's bytes up to `upTo` kept, a piece at a time.
class KeptImage {
 public:
  KeptImage(const std::uint8_t* image, std::uint8_t* copy, std::size_t room)
      : image_(image), copy_(copy), room_(room) {}
  [[gnu::always_inline]] void piece() {
    if (kept_ + kKeptPiece > room_) return;
    for (std::size_t c = 0; c < kKeptPiece; c += kChunk) copyChunk(copy_ + kept_ + c, image_ + kept_ + c);
    kept_ += kKeptPiece;
  }
  [[gnu::always_inline]] void upTo(std::size_t length) {
    while (kept_ < length) {
      if (kept_ + kKeptPiece > room_) return rest();
      piece();
    }
  }
  void rest() {
    std::memcpy(copy_ + kept_, image_ + kept_, room_ - kept_);
    kept_ = room_;
  }

 private:
  const std::uint8_t* image_;
  std::uint8_t* copy_;
  std::size_t room_;
  std::size_t kept_ = 0;
};

class Unpacker {
 public:
  Unpacker(const std::uint8_t* from, std::uint8_t* into, std::uint8_t* image, const std::uint8_t* kept)
      : at(from), to(into), image_(image), kept_(kept) {}

  // One item, or two when the first is a zero run: its one byte leaves the next code at hand.
  // Unchecked: the 130 bytes from `at` lie in the body, and the 256 bytes from `to` in the image.
  [[gnu::always_inline]] void items() {
    const std::uint8_t first = at[0];
    if (first > kLiteralBase) {
      literal(first, at + 1);
      at += 1 + (first - kLiteralBase);
      return;
    }
    mend();
    to += first;
    const std::uint8_t second = at[1];
    if (second > kLiteralBase) {
      literal(second, at + 2);
      at += 2 + (second - kLiteralBase);
    } else {
      mend();
      to += second;
      at += 2;
    }
  }
  [[gnu::always_inline]] void literal(std::uint8_t code, const std::uint8_t* bytes) {
    const std::size_t n = code - kLiteralBase;
    copyChunk(to, bytes);
    if (n > kChunk) copyLaterChunks(to, bytes, n);
    to += n;
  }
  // The image's own bytes under the reach of the literal before.
  [[gnu::always_inline]] void mend() { copyChunk(to, kept_ + (to - image_)); }

  const std::uint8_t* at;
  std::uint8_t* to;

 private:
  std::uint8_t* image_;
  const std::uint8_t* kept_;
};

struct Position {
  const std::uint8_t* at;
  std::uint8_t* to;
};

// The items that cannot reach either end, in blocks of kBlock and then one by one, each block's
// bounds checked for the most that its items and the mend after them can read and write. Returns
// with all of the image kept.
[[gnu::always_inline]] inline Position uncheckedItems(Position from, const std::uint8_t* bodyEnd,
                                                      std::uint8_t* imageEnd, std::uint8_t* image,
                                                      std::uint8_t* kept) {
  Unpacker u(from.at, from.to, image, kept);
  KeptImage keeping(image, kept, static_cast<std::size_t>(imageEnd - image));
  const auto fit = [&](std::size_t calls) {
    return static_cast<std::size_t>(bodyEnd - u.at) >= kBodyStep * calls + 1 &&
           static_cast<std::size_t>(imageEnd - u.to) >= kImageReach * calls + kChunk;
  };
  const bool any = fit(1);
  while (fit(kBlock)) {
    keeping.upTo(static_cast<std::size_t>(u.to - image) + kImageReach * kBlock + kChunk);
    keeping.piece();
    for (std::size_t i = 0; i < kBlock; ++i) u.items();
  }
  keeping.rest();
  while (fit(1)) u.items();
  if (any) u.mend();
  return {u.at, u.to};
}

Position uncheckedItemsPlain(Position from, const std::uint8_t* bodyEnd, std::uint8_t* imageEnd,
                             std::uint8_t* image, std::uint8_t* kept) {
  return uncheckedItems(from, bodyEnd, imageEnd, image, kept);
}

__attribute__((target("sse2"))) Position uncheckedItemsSse2(Position from, const std::uint8_t* bodyEnd,
                                                            std::uint8_t* imageEnd, std::uint8_t* image,
                                                            std::uint8_t* kept) {
  return uncheckedItems(from, bodyEnd, imageEnd, image, kept);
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
        consumed += packItem(in + consumed, kWindow, out, written);
      } while (consumed <= last && !isBoundary(bits, consumed));
      if (consumed > last) break;
    }
  }
  while (body - consumed > kShortestRun) {
    consumed += packItem(in + consumed, std::min(body - consumed, kWindow), out, written);
  }
  if (const std::size_t rest = body - consumed; rest > 0) {
    out[written++] = static_cast<std::uint8_t>(kLiteralBase + rest);
    std::memcpy(out + written, in + consumed, rest);
    written += rest;
  }
  return written;
}

PackingOutcome unpackBody(const std::uint8_t* body, std::size_t bodyLength, std::uint8_t* out,
                          std::size_t room, Simd simd) {
  std::uint8_t kept[kLargestImage];
  const std::uint8_t* const bodyEnd = body + bodyLength;
  std::uint8_t* const imageEnd = out + room;
  Position u = simd == Simd::Sse2 ? uncheckedItemsSse2({body, out}, bodyEnd, imageEnd, out, kept)
                                  : uncheckedItemsPlain({body, out}, bodyEnd, imageEnd, out, kept);
  // The last items are copied exactly, each checked.
  PackingOutcome outcome = PackingOutcome::Done;
  while (u.at < bodyEnd) {
    const std::uint8_t code = *u.at;
    const std::size_t imageLeft = static_cast<std::size_t>(imageEnd - u.to);
    if (code > kLiteralBase) {
      const std::size_t n = code - kLiteralBase;
      if (n >= static_cast<std::size_t>(bodyEnd - u.at)) {
        outcome = PackingOutcome::ItemCrossesEnd;
        break;
      }
      if (n > imageLeft) {
        outcome = PackingOutcome::BodyTooLong;
        break;
      }
      std::memcpy(u.to, u.at + 1, n);
      u.at += 1 + n;
      u.to += n;
    } else {
      // A zero run that merely reaches past 2-LENGTH writes nothing there, but it still claims
      // bytes the image does not have: the body is corrupt either way.
      if (code > imageLeft) {
        outcome = PackingOutcome::BodyTooLong;
        break;
      }
      u.at += 1;
      u.to += code;
    }
  }
  if (outcome != PackingOutcome::Done) std::memcpy(out, kept, room);
  return outcome;
}

}  // namespace qv
