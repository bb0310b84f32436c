// The work mask of a field: the leading part of its mask as the panel definition stores it, copied
// over the start of the 1024-byte work mask, or all X'00' for a field without a mask.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/masks/field_mask.h"

namespace qv::mask {

// Copies the stored mask that starts at image position `position` (counted from 1) and is `length`
// bytes long over the start of `work`, leaving the rest of `work` as it was. A stored length beyond
// the 1024-byte work mask, or a mask reaching past the image, is cut to what fits. Returns the
// number of bytes copied.
int copyStoredMask(std::span<const char> image, std::int32_t position, std::int16_t length, FieldMask& work);

// The mask of a field that has none.
void clearMask(FieldMask& work);

}  // namespace qv::mask
