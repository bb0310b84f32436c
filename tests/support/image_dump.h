// Readable dumps of a definition image, packed or not: the header field by field and every table
// entry by entry, so that a failing test shows a wrong byte by its name. Packed images are also
// shown item by item and then unpacked (QK_UNPACK: link QV32 or qv32_static beside this library).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace qv::builder {

std::string dumpImage(std::span<const std::uint8_t> image);

// The name of the field that holds image byte `offset`, e.g. "control 2 -2-C-DATA-POINTER +1".
std::string byteName(std::span<const std::uint8_t> image, std::size_t offset);

// Every byte where two unpacked images differ, by name, at most maxLines lines; empty when equal.
std::string imageDifferences(std::span<const std::uint8_t> expected, std::span<const std::uint8_t> actual,
                             std::size_t maxLines = 20);

}  // namespace qv::builder
