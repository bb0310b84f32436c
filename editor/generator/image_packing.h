// Packing the image for the copybook through the runtime's packer, into a buffer of the packer's
// own bound followed by a guard zone that must still be zero afterwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::generator {

constexpr std::size_t kPackingGuardZone = 2000;

// The packed image, cut to its 2-PACKED-LENGTH; nothing when the packer refused the image or
// wrote outside its bound, with the reason in `problem`.
std::optional<std::vector<std::uint8_t>> packImage(const std::vector<std::uint8_t>& image,
                                                   std::string& problem);

}  // namespace qv::generator
