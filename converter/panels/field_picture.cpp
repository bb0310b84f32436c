// Numbers keep their PICTURE when their digits, point and sign fit the field's width.
#include "converter/panels/field_picture.h"

#include <algorithm>

#include "common/fixed_text.h"
#include "converter/panels/picture_summary.h"
#include "editor/model/cobol_words.h"

namespace qv::panels {
namespace {

int two(const char (&digits)[2]) {
  return (digits[0] - '0') * 10 + (digits[1] - '0');
}

// Every repeat count a number of digits in its own parentheses, as the compiler takes it.
bool wellFormedCounts(std::string_view picture) {
  for (std::size_t at = 0; at < picture.size(); ++at) {
    if (picture[at] == ')') return false;
    if (picture[at] != '(') continue;
    const std::size_t close = picture.find(')', at);
    if (close == std::string_view::npos || close == at + 1) return false;
    for (std::size_t d = at + 1; d < close; ++d)
      if (picture[d] < '0' || picture[d] > '9') return false;
    at = close;
  }
  return true;
}

}  // namespace

FieldPicture fieldPicture(std::string_view picture, int length, bool numericType) {
  const std::string given(trimmed(picture));
  const PictureSummary s = pictureSummary(given);
  const int positions = positionCount(s);
  bool fits = false;
  if (!given.empty() && model::isPictureString(given) && wellFormedCounts(given)) {
    if (s.CATEGORY == '9' && s.EDITED != 'Y') {
      // The edited text shows every digit, the decimal point when there are decimals, and a sign.
      const int shown = positions + (two(s.DECIMALS) > 0 ? 1 : 0) + (s.SIGNED == 'Y' ? 1 : 0);
      fits = positions > 0 && shown <= length;
    } else {
      fits = positions == length;
    }
  }
  if (fits) return {given, false};
  return {(numericType ? "9(" : "X(") + std::to_string(std::max(length, 1)) + ")", true};
}

int assumedDecimals(std::string_view picture) {
  const PictureSummary s = pictureSummary(trimmed(picture));
  return s.ASSUMED_POINT == 'Y' ? two(s.DECIMALS) : -1;
}

}  // namespace qv::panels
