// What packDefinition (definition_packer.cpp) and unpackDefinition (definition_packing.cpp) share:
// the read of the image's header, and the loops over the body once the header and areas are checked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/records/definition_packing.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/simd.h"

namespace qv {

// What both directions read of an image's header (the first 12 bytes, which the caller has): its
// format, the bytes copied as they stand and 2-LENGTH, checked against both.
struct ImageHeader {
  std::int16_t type;
  std::size_t copied;
  std::size_t length;
  bool lengthInRange() const { return length >= copied && length <= kLargestImage; }
};

inline ImageHeader imageHeaderOf(const std::uint8_t* image) {
  const auto type =
      headerFieldAt<std::int16_t>(image, offsetof(PanelDefinitionHeader, P2_STRUCTURE_TYPE));
  const auto length = headerFieldAt<std::uint32_t>(image, offsetof(PanelDefinitionHeader, P2_LENGTH));
  return {type, copiedHeaderLength(type), length};
}

// Packs the `body` bytes at `in` into items at `out`, which holds packedLengthBound's body for them.
// Writes nothing past the items. Returns the number of bytes written.
std::size_t packBody(const std::uint8_t* in, std::size_t body, std::uint8_t* out,
                     Simd simd = availableSimd());

// Unpacks the items of the `bodyLength` bytes at `body` into the `room` bytes at `out` (at most
// kLargestImage), giving the literals' bytes and leaving the zero runs' bytes as they were. A
// refused body (ItemCrossesEnd, BodyTooLong) leaves all of `out` as it was.
PackingOutcome unpackBody(const std::uint8_t* body, std::size_t bodyLength, std::uint8_t* out,
                          std::size_t room, Simd simd = availableSimd());

}  // namespace qv
