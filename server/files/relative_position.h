// Relative positions of keyed records for scroll bars: a key's number is its first eight bytes
// (after the type letter, padded with spaces) read as a big-endian unsigned number, placed between
// the file's lowest and highest key as 000000000 to 100000000, and back for operation "17".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv::files {

// The lowest and highest key numbers of a file; range 0 when it holds fewer than two keys.
struct KeyRange {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  std::uint64_t range() const { return last - first; }
};

// The number of a key whose numbered part starts at `from` (1 after a type letter).
std::uint64_t keyNumberOf(std::string_view key, std::size_t from);

// floor((number - first) x 100000000 / range), 0 for an empty range, kept within 0 to 100000000.
std::int64_t positionOf(std::uint64_t number, const KeyRange& range);

// first + floor(position x range / 100000000) written as a key of `size` bytes: the type letter
// (when `from` is 1), the eight bytes, spaces; cut to the key's size.
std::string keyAtPosition(std::int64_t position, const KeyRange& range, std::size_t size, std::size_t from,
                          char letter);

}  // namespace qv::files
