// The publication mark of a maker's update page: the eight characters behind a marker text, after
// an HTML tag that may follow the marker and any other characters that are not digits, the first
// of them a digit. Nothing beyond the bytes received is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace qv {

struct UpdateMark {
  std::size_t at = 0;     // where the mark begins in the reply, from 0
  std::string_view mark;  // its eight bytes, inside the reply
};

// Nothing when the marker is missing, stands at the reply's end, has no digit behind it, or leaves
// no room for the whole mark.
std::optional<UpdateMark> findUpdateMark(std::string_view reply, std::string_view marker);

}  // namespace qv
