// Copying a stored field mask into the work mask, bounded by the work mask and by the image.
#include "runtime/masks/stored_mask.h"

#include <algorithm>
#include <cstring>

namespace qv::mask {

int copyStoredMask(std::span<const char> image, std::int32_t position, std::int16_t length, FieldMask& work) {
  if (position < 1 || static_cast<std::size_t>(position) > image.size() || length <= 0) return 0;
  const std::size_t start = static_cast<std::size_t>(position) - 1;
  const std::size_t n = std::min({static_cast<std::size_t>(length), sizeof work.BYTES, image.size() - start});
  std::memcpy(work.BYTES, image.data() + start, n);
  return static_cast<int>(n);
}

void clearMask(FieldMask& work) {
  std::memset(work.BYTES, 0, sizeof work.BYTES);
}

}  // namespace qv::mask
