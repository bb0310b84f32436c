// The loops over the packed body behind packDefinition (definition_packer.cpp) and unpackDefinition
// (definition_packing.cpp); their callers have checked the header and the sizes of both areas.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/records/definition_packing.h"
#include "runtime/records/simd.h"

namespace qv {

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
