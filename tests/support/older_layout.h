// Definition images as the generators of the older formats (6 and 7) wrote them for a panel built
// in the current layout: what the format upgrade gets from old application copybooks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv::builder {

// The image of the older format: the header without the fields that format lacked, and every
// offset into the body and every mask pointer that much lower. The fields it lacked must be zero
// in the current image (the lengths at +12 excepted); where they are not, `problem` names them.
std::vector<std::uint8_t> olderLayout(const std::vector<std::uint8_t>& current, int format,
                                      std::int16_t firstWord = 0, std::string* problem = nullptr);

}  // namespace qv::builder
