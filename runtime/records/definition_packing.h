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

// The header bytes copied as they stand: 24 for formats 8 and 9, 12 for older ones.
std::size_t copiedHeaderLength(std::int16_t structureType);

// The largest packed image of an unpacked image of the given length.
std::size_t packedLengthBound(std::size_t unpackedLength, std::int16_t structureType);

// Packs the image at the start of `unpacked` (2-LENGTH bytes) into `packed`.
PackingOutcome packDefinition(std::span<const std::uint8_t> unpacked, std::span<std::uint8_t> packed);

// Unpacks the packed image at the start of `packed` (2-PACKED-LENGTH bytes) into `unpacked`,
// which the caller has filled with binary zeros: only the header and the literals are written.
// The whole packed image is checked before the first byte is written.
PackingOutcome unpackDefinition(std::span<const std::uint8_t> packed, std::span<std::uint8_t> unpacked);

}  // namespace qv
