// Packing of the definition image: zero runs become one code byte, everything else is copied as
// literals. The image comes from outside (copybooks, the network), so both directions are bounded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace qv {

// Why an image was not packed or unpacked; the target is then left as it was.
enum class PackingOutcome {
  Done,
  LengthOutOfRange,        // 2-LENGTH below the copied header or above the largest image
  AreaTooSmall,            // the target area cannot hold the result, or the source area the input
  PackedLengthOutOfRange,  // 2-PACKED-LENGTH below the copied header or above the packer's bound
  ItemCrossesEnd,          // a literal runs past 2-PACKED-LENGTH: the packed image is truncated
  BodyTooLong,             // the items claim more bytes than 2-LENGTH
};

constexpr std::size_t kLongestPackedItem = 127;  // bytes of one zero run or literal
constexpr std::uint8_t kLiteralBase = 128;        // a literal of n bytes has the code 128 + n

// The header bytes copied as they stand: 24 for formats 8 and 9, 12 for older ones.
constexpr std::size_t copiedHeaderLength(std::int16_t structureType) {
  return structureType <= -8 ? 24 : 12;
}

// The largest packed image of an unpacked image of the given length, and so the packed area that
// whoever packs (the runtime, the copybook generator) must give: the copied header H, the body B,
// one code byte for every 127 body bytes, and one more, since a literal that stops at three zeros
// in the last four body bytes is followed by the literal of the last three: H + B + ceil(B/127) + 1.
constexpr std::size_t packedLengthBound(std::size_t unpackedLength, std::int16_t structureType) {
  const std::size_t h = copiedHeaderLength(structureType);
  const std::size_t body = unpackedLength > h ? unpackedLength - h : 0;
  return h + body + (body + kLongestPackedItem - 1) / kLongestPackedItem + 1;
}

// Packs the image at the start of `unpacked` (2-LENGTH bytes) into `packed`.
PackingOutcome packDefinition(std::span<const std::uint8_t> unpacked, std::span<std::uint8_t> packed);

// Unpacks the packed image at the start of `packed` (2-PACKED-LENGTH bytes) into `unpacked`,
// which the caller has filled with binary zeros: only the header and the literals are written.
// The whole packed image is checked before the first byte is written.
PackingOutcome unpackDefinition(std::span<const std::uint8_t> packed, std::span<std::uint8_t> unpacked);

}  // namespace qv
