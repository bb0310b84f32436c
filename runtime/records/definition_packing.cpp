// The packed form of the definition image that copybooks keep and the network carries, and its
// unpacking. Code bytes 3..127 stand for zero runs, 129..255 for 1..127 literal bytes. Free of
// Windows, so that the copybook compiler of the build machine reads packed images with the
// runtime's own unpacker. The short items of a real image make the work per item what counts: the
// literals go in whole 16-byte chunks, and the bounds are checked once per block of items.
#include "runtime/records/definition_packing.h"

#include <algorithm>
#include <cstring>

#include "runtime/records/packed_body.h"
#include "runtime/records/packing_chunks.h"
#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

// ---- Unpacking ----

// Unpacking copies each literal in whole chunks as well. The last chunk may reach up to 15 bytes
// past the literal; the item after it mends them: a literal writes its own bytes there, a zero run
// puts back what the image held, from a copy of the image kept ahead of the writes. The copy also
// restores the image when the body turns out to be refused near its end. It is made a piece per
// block of items, where the work waits on the chain of code bytes and has room for it.
// The most one call of Unpacker::items moves the body position, and reaches past the image position.
constexpr std::size_t kBodyStep = 1 + 1 + kLongestPackedItem;
constexpr std::size_t kImageReach = 2 * 128;
constexpr std::size_t kBlock = 16;  // calls of Unpacker::items per bound check
constexpr std::size_t kKeptPiece = 8 * packing::kChunk;

// The image's bytes up to `upTo` kept, a piece at a time.
class KeptImage {
 public:
  KeptImage(const std::uint8_t* image, std::uint8_t* copy, std::size_t room)
      : image_(image), copy_(copy), room_(room) {}
  [[gnu::always_inline]] void piece() {
    if (kept_ + kKeptPiece > room_) return;
    for (std::size_t c = 0; c < kKeptPiece; c += packing::kChunk)
      packing::copyChunk(copy_ + kept_ + c, image_ + kept_ + c);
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
    packing::copyChunk(to, bytes);
    if (n > packing::kChunk) packing::copyLaterChunks(to, bytes, n);
    to += n;
  }
  // The image's own bytes under the reach of the literal before.
  [[gnu::always_inline]] void mend() { packing::copyChunk(to, kept_ + (to - image_)); }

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
           static_cast<std::size_t>(imageEnd - u.to) >= kImageReach * calls + packing::kChunk;
  };
  const bool any = fit(1);
  while (fit(kBlock)) {
    keeping.upTo(static_cast<std::size_t>(u.to - image) + kImageReach * kBlock + packing::kChunk);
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

QV_SSE2_FUNCTION Position uncheckedItemsSse2(Position from, const std::uint8_t* bodyEnd,
                                             std::uint8_t* imageEnd, std::uint8_t* image,
                                             std::uint8_t* kept) {
  return uncheckedItems(from, bodyEnd, imageEnd, image, kept);
}

}  // namespace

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

PackingOutcome unpackDefinition(std::span<const std::uint8_t> packed, std::span<std::uint8_t> unpacked) {
  if (packed.size() < 12) return PackingOutcome::AreaTooSmall;
  const ImageHeader header = imageHeaderOf(packed.data());
  const std::size_t h = header.copied, length = header.length;
  const std::size_t packedLength =
      headerFieldAt<std::uint32_t>(packed.data(), offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH));
  if (!header.lengthInRange()) return PackingOutcome::LengthOutOfRange;
  if (packedLength < h || packedLength > packedLengthBound(length, header.type))
    return PackingOutcome::PackedLengthOutOfRange;
  if (length > unpacked.size() || packedLength > packed.size()) return PackingOutcome::AreaTooSmall;

  // The body is unpacked before the header is copied, so that a refused one leaves the target as it was.
  const PackingOutcome outcome =
      unpackBody(packed.data() + h, packedLength - h, unpacked.data() + h, length - h);
  if (outcome != PackingOutcome::Done) return outcome;
  std::memcpy(unpacked.data(), packed.data(), h);
  const std::uint32_t none = 0;
  std::memcpy(unpacked.data() + offsetof(PanelDefinitionHeader, P2_PACKED_LENGTH), &none, sizeof none);
  return PackingOutcome::Done;
}

}  // namespace qv
