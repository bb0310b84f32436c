// Bytes as FILLER items with hexadecimal values, the form of the image in the copybook: groups of
// 80 bytes, each an item whose value runs over lines of 27 bytes, in either continuation style.
// The value lines themselves serve the other hexadecimal runs of the copybook too.
#pragma once

#include <cstdint>
#include <span>

#include "editor/generator/line_writer.h"
#include "editor/generator/running_offsets.h"

namespace qv::generator {

// Where the lines of one hexadecimal value go. Style 'O': every line is a literal of its own,
// "X'" at F + `joinedColumn`, joined by "&". Style 'A': one literal over the lines; an open line
// ends its digits in column 72, and the closing line opens at the columns given (its first or a
// later line, a full line or a shorter one).
struct HexLines {
  std::size_t bytesPerLine;
  int joinedColumn;
  int closeFirst, closeNext;
  int closeFullFirst, closeFullNext;
};

// The image form's groups: 27 bytes a line.
inline constexpr HexLines kImageHexLines{27, 7, 17, 18, 14, 15};

// The value lines of the bytes, beginning on a new line; the last ends with "'.".
void writeHexValue(LineWriter& out, Continuation style, std::span<const std::uint8_t> bytes,
                   const HexLines& layout);

// With `offsets` each item takes its offset from the counter, and shows it when the writer
// writes running offsets. Style 'A' is kept to the fixed format.
void writeHexItems(LineWriter& out, Continuation style, std::span<const std::uint8_t> bytes,
                   RunningOffset* offsets);

}  // namespace qv::generator
