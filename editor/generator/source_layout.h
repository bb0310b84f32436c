// The source layout every copybook line keeps to: the two source formats, the two continuation
// styles of long literals, and the columns of the line image.
#pragma once

namespace qv::generator {

// '1': sequence area in columns 1 to 6, indicator in column 7. '2': indicator in column 1.
enum class SourceFormat : char { Fixed = '1', Terminal = '2' };

// 'O': each piece of a long literal is closed and joined by "&"; 'A': one literal continued with
// "-" in the indicator column (fixed format only).
enum class Continuation : char { Concatenation = 'O', Hyphen = 'A' };

constexpr int kLineImageWidth = 202;
constexpr int kRightMargin = 72;  // no line of a copybook holds anything after this column
constexpr int kCommentColumn = 33;

// The base F that item columns are given relative to: the indicator column is F + 1.
constexpr int formatBase(SourceFormat format) {
  return format == SourceFormat::Fixed ? 6 : 0;
}

}  // namespace qv::generator
