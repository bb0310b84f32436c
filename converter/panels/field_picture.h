// The PICTURE a converted field's data item takes. A legacy field's length is its width on the
// screen: for a number under an edit mask that is the width of the edited text, so the data
// item keeps its own PICTURE (digits, decimals, sign) when that fits the width; any other field's
// PICTURE must describe as many characters as the field holds. What does not is replaced by one
// of the field's length.
#pragma once

#include <string>
#include <string_view>

namespace qv::panels {

struct FieldPicture {
  std::string picture;
  bool replaced = false;
};

// `numericType`: the legacy type letter is a digit.
FieldPicture fieldPicture(std::string_view picture, int length, bool numericType);

// The decimals a PICTURE places after its assumed point; -1 when it has none.
int assumedDecimals(std::string_view picture);

}  // namespace qv::panels
