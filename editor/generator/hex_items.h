// Bytes as FILLER items with hexadecimal values, the form of the image in the copybook: groups of
// 80 bytes, each an item whose value runs over lines of 27 bytes, in either continuation style.
#pragma once

#include <cstdint>
#include <span>

#include "editor/generator/line_writer.h"
#include "editor/generator/running_offsets.h"
#include "editor/generator/source_layout.h"

namespace qv::generator {

// With `offsets` each item takes its offset from the counter, and shows it when the writer
// writes running offsets. Style 'A' is kept to the fixed format.
void writeHexItems(LineWriter& out, Continuation style, std::span<const std::uint8_t> bytes,
                   RunningOffset* offsets);

}  // namespace qv::generator
