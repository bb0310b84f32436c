// Date value layouts and the digit groups that typed dates and times are read in.
#include "runtime/masks/date_time_fields.h"

#include <algorithm>

#include "runtime/masks/field_mask.h"

namespace qv::mask {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads from the right, so missing parts leave the leftmost groups blank: "1/5/24" gives blank,
// "01", "05", "24". Digits left over once group 0 is full are ignored.
template <std::size_t N>
DigitGroups<N> fillGroups(std::string_view typed) {
  DigitGroups<N> g{};
  for (auto& group : g.group) group = {' ', ' '};
  const auto lastDigit = std::find_if(typed.rbegin(), typed.rend(), isDigit);
  // Without a digit, `end` is 0: the whole text becomes the tail and the groups stay blank.
  const std::size_t end = typed.size() - static_cast<std::size_t>(lastDigit - typed.rbegin());
  g.tail = typed.substr(end);
  int current = static_cast<int>(N) - 1;
  bool half = false;  // the current group holds one digit
  for (std::size_t k = end; k > 0 && current >= 0; --k) {
    const char c = typed[k - 1];
    if (!isDigit(c)) {
      --current;
      half = false;
    } else if (!half) {
      g.group[current] = {'0', c};
      half = true;
    } else {
      g.group[current][0] = c;
      --current;
      half = false;
      // Passes over the separator here, or the next round would take it as ending the next group
      // and leave that blank. A second separator in a row does so.
      if (k >= 2 && !isDigit(typed[k - 2])) --k;
    }
  }
  return g;
}

}  // namespace

template <std::size_t N>
bool DigitGroups<N>::complete(std::size_t n) const {
  // A lone typed digit counts as complete, since its '0' is already in front.
  return isDigit(group[n][0]) && isDigit(group[n][1]);
}
// The member body is visible only here, so each size used elsewhere needs its instantiation.
template struct DigitGroups<4>;
template struct DigitGroups<3>;

DigitGroups<4> dateGroups(std::string_view typed) {
  return fillGroups<4>(typed);
}
DigitGroups<3> timeGroups(std::string_view typed) {
  return fillGroups<3>(typed);
}

DateLayout dateLayout(std::uint8_t options, int length) {
  const bool longYear = length == 8;
  const int y = longYear ? 4 : 2;
  // Year first wins when both order bits are set.
  if (options & date::kYearFirst) return {longYear, 0, y, y + 2};
  if (options & date::kDayFirst) return {longYear, 4, 2, 0};
  return {longYear, 4, 0, 2};
}

std::optional<int> twoDigits(const char* p) {
  if (!isDigit(p[0]) || !isDigit(p[1])) return std::nullopt;
  return (p[0] - '0') * 10 + (p[1] - '0');
}

void putDigits(char* p, int value, int width) {
  // Digits beyond the width are dropped from the left: 2024 in width 2 gives "24".
  for (int k = width - 1; k >= 0; --k, value /= 10) p[k] = static_cast<char>('0' + value % 10);
}

bool allDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), isDigit);
}

}  // namespace qv::mask
