// Parsing typed text through an insertion or symbolic mask: the pattern's insertion characters are
// removed and the rest are the value's characters.
#include <algorithm>
#include <array>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/masks/mask_call.h"

namespace qv::mask {
namespace {

constexpr int kPatternStart = 2;
constexpr int kLargestRemovalSet = 500;

struct DataCharacters {
  std::string_view text;
  bool cut;  // more were typed than the field holds
};

// The typed characters that are not insertion characters of the pattern, at most LENGTH of them.
DataCharacters collect(const MaskCall& call, char (&data)[kTextSize]) {
  const auto& mask = call.maskAs<PatternMask>();
  const auto* bytes = static_cast<const char*>(call.mask);
  std::array<bool, 256> removed{};
  for (int p = kPatternStart, entries = 0; p < kMaskSize && bytes[p] != '\0' && entries < kLargestRemovalSet;
       ++p) {
    if (bytes[p] == mask.DATA_INDICATOR) continue;
    removed[static_cast<unsigned char>(bytes[p])] = true;
    ++entries;
  }
  const std::string_view typed = untilNul(call.text, kTextSize);
  int n = 0;
  for (char c : typed) {
    if (removed[static_cast<unsigned char>(c)]) continue;
    if (n == call.length) return {std::string_view(data, n), true};
    data[n++] = c;
  }
  return {std::string_view(data, n), false};
}

}  // namespace

// More data characters than the field holds keep the first LENGTH and report the cut.
std::int32_t parseInsertion(const MaskCall& call) {
  char data[kTextSize];
  const DataCharacters d = collect(call, data);
  call.setResult(d.text);
  return d.cut ? kCut : kDone;
}

// The digits right-aligned and zero-filled, or left-aligned when the mask drops trailing zeros.
std::int32_t parseSymbolic(const MaskCall& call) {
  char data[kTextSize];
  const DataCharacters d = collect(call, data);
  const int k = static_cast<int>(d.text.size());
  std::memset(call.text, '0', call.length);
  if (call.length < kTextSize) call.text[call.length] = '\0';
  const bool leftAligned = (call.maskAs<PatternMask>().OPTIONS_1 & symbolic::kDropTrailingZeros) && k > 0;
  std::memcpy(call.text + (leftAligned ? 0 : call.length - k), d.text.data(), k);
  return d.cut ? kCut : kDone;
}

}  // namespace qv::mask
