// Formatting through a symbolic mask, right to left: the value's last character goes into the
// pattern's last data indicator, so short values lose the left part of the pattern.
#include <algorithm>
#include <cstring>

#include "runtime/masks/mask_call.h"

namespace qv::mask {
namespace {

constexpr int kPatternStart = 2;  // mask byte of the first pattern character
constexpr int kLongestResult = kTextSize - 1;

}  // namespace

void formatSymbolic(const MaskCall& call) {
  const auto& mask = call.maskAs<PatternMask>();
  const auto* bytes = static_cast<const char*>(call.mask);
  const char indicator = mask.DATA_INDICATOR;
  const std::uint8_t o = mask.OPTIONS_1;
  const char* v = call.text;  // v[i - 1] is the value's i-th character
  // TEXT(1..i) is all '0' while i is below the first other character.
  int firstNonZero = call.length + 1;
  for (int k = call.length; k >= 1; --k) {
    if (v[k - 1] != '0') firstNonZero = k;
  }
  const auto zerosUpTo = [&](int i) { return i < firstNonZero; };
  const auto atPattern = [&](int p) { return bytes[p - 1]; };  // p counts mask bytes from 1

  int q = kPatternStart;
  while (q < kMaskSize && bytes[q] != '\0') ++q;
  int p = q;  // the last pattern character
  int i = call.length;
  char out[kTextSize];  // built backwards
  int j = 0;
  for (; p > kPatternStart && i > 0 && j < kLongestResult; --p) {
    const char c = atPattern(p);
    if (c == indicator && (o & symbolic::kDropTrailingZeros) && j == 0) {
      if (v[i - 1] > '0') {
        out[j++] = v[--i];
        continue;
      }
      // A rightmost group whose value characters are all '0' or blank goes, with the
      // character left of it.
      int run = 0;
      bool significant = false;
      while (p - run > kPatternStart && i - run > 0 && atPattern(p - run) == indicator) {
        significant |= v[i - run - 1] > '0';
        ++run;
      }
      if (!significant) {
        i -= run;
        p -= run;
        continue;
      }
    }
    if ((o & symbolic::kDropLeadingZeros) && zerosUpTo(i)) {
      --i;
    } else if (c == indicator) {
      out[j++] = v[--i];
    } else {
      out[j++] = c;
    }
  }
  while (i > 0 && j < kLongestResult) out[j++] = v[--i];
  if (!(o & symbolic::kNothingLeftOfValue)) {
    for (; p > kPatternStart && j < kLongestResult; --p) {
      if (atPattern(p) == indicator || (p > kPatternStart + 1 && atPattern(p - 1) == indicator)) break;
      out[j++] = atPattern(p);
    }
  }
  std::reverse(out, out + j);
  call.setResult(std::string_view(out, j));
}

}  // namespace qv::mask
