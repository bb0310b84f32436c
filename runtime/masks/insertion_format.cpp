// Formatting through an insertion mask, left to right: each data indicator of the pattern shows
// the next character of the value, every other pattern character shows itself.
#include <algorithm>
#include <cstring>

#include "runtime/masks/mask_call.h"

namespace qv::mask {
namespace {

constexpr int kPatternStart = 2;  // mask byte of the first pattern character
constexpr int kLongestResult = kTextSize - 1;

bool blank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

void formatInsertion(const MaskCall& call) {
  const auto& mask = call.maskAs<PatternMask>();
  const auto* bytes = static_cast<const char*>(call.mask);
  const std::uint8_t o = mask.OPTIONS_1;
  // The value ends at LENGTH or at an earlier X'00'.
  const std::size_t size = std::find(call.text, call.text + call.length, '\0') - call.text;
  char value[kTextSize];
  std::memcpy(value, call.text, size);
  // Blank tests over the rest of the value and over its start, by position.
  int lastNonBlank = -1, firstNonBlank = static_cast<int>(size);
  for (int k = 0; k < static_cast<int>(size); ++k) {
    if (!blank(value[k])) {
      lastNonBlank = k;
      firstNonBlank = std::min(firstNonBlank, k);
    }
  }
  const auto restBlank = [&](std::size_t i) { return static_cast<int>(i) > lastNonBlank; };
  const auto startBlank = [&](std::size_t i) { return static_cast<int>(i) < firstNonBlank; };

  char out[kTextSize];
  int j = 0;
  std::size_t i = 0;
  int p = kPatternStart;
  for (; p < kMaskSize && bytes[p] != '\0' && i < size && j < kLongestResult; ++p) {
    const char c = bytes[p];
    const bool stopHere = (o & insertion::kStopAtBlankRest) && restBlank(i);
    if (c == mask.DATA_INDICATOR) {
      if (stopHere) {
        i = size;
      } else if ((o & insertion::kDropLeadingBlanks) && startBlank(i)) {
        ++i;
      } else {
        out[j++] = value[i++];
      }
    } else if ((o & insertion::kNothingBeforeValue) && i == 0) {
    } else if (stopHere) {
      i = size;
    } else if ((o & insertion::kDropLeadingBlanks) && j == 0) {
    } else {
      out[j++] = c;
    }
  }
  if (i < size) {
    // The pattern ran out first: the rest of the value follows as it is.
    const std::size_t n = std::min<std::size_t>(size - i, kLongestResult - j);
    std::memcpy(out + j, value + i, n);
    j += static_cast<int>(n);
  } else if (!(o & (insertion::kNothingAfterValue | insertion::kStopAtBlankRest))) {
    for (; p < kMaskSize && bytes[p] != '\0' && j < kLongestResult; ++p) {
      if (bytes[p] != mask.DATA_INDICATOR) out[j++] = bytes[p];
    }
  }
  call.setResult(std::string_view(out, j));
}

}  // namespace qv::mask
