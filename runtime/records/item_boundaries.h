// Where the packer's items begin, found for a whole body at once: the zero bytes as a bitmap, and
// from them the starts and ends of the zero runs of three or more, which are the item boundaries.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/records/simd.h"

namespace qv {

// Bit i of bits[i / 32] is set where a zero run of three or more begins after a byte that is not
// zero (or at position 0), and where a byte that is not zero follows such a run. As long as no item
// reaches 127 bytes, these are exactly the starts of the packer's items after the first. `bits`
// gets `words` words (at most kLargestImage / 32 + 1) and may be written up to three words past
// them; the bytes read are in[0] to in[32 * words + 31].
void markItemBoundaries(const std::uint8_t* in, std::size_t words, std::uint32_t* bits,
                        Simd simd = availableSimd());

}  // namespace qv
