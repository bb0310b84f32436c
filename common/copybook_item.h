// What a compiled copybook's header says of one item: the area it lies in, its place and length,
// and how often it occurs; the headers the build makes from the programs' copybooks use these.
#pragma once

#include <cstdint>

namespace qv::copybook {

struct Item {
  int area;              // 1 for the first 01-level area of the copybook
  std::uint32_t offset;  // from the start of the area; of the first occurrence inside a table
  std::uint32_t length;  // of one occurrence
  std::uint32_t count;   // the item's own OCCURS, 1 without
};

// One value or range of values of a level-88 condition on a numeric item.
struct ValueRange {
  long first;
  long last;
};

}  // namespace qv::copybook
