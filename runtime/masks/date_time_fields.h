// What the date and time kinds share: the order of a date value's parts, the two-digit groups that
// typed text is read in from the right, and the time value layout.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv::mask {

// Where the parts of a date value stand: CCYYMMDD, DDMMCCYY or MMDDCCYY for LENGTH 8, else the same
// orders with a 2-digit year.
struct DateLayout {
  bool longYear;               // LENGTH 8: the year has its century
  int yearAt, monthAt, dayAt;  // 0-based offsets in the value
  int size() const { return longYear ? 8 : 6; }
};
DateLayout dateLayout(std::uint8_t options, int length);

// The time value: HHMMSS for LENGTH 6, else HHMM.
inline bool timeHasSeconds(int length) {
  return length == 6;
}

// The number of two digits, or nothing when either is not a digit.
std::optional<int> twoDigits(const char* p);
// The digits of a non-negative value below 10000, zero-padded to `width`.
void putDigits(char* p, int value, int width);
bool allDigits(std::string_view text);

// Two-character groups filled from the right end of typed text: a digit goes into the current group
// from its right, a lone digit gets a '0' in front, a full group passes over one separator to its
// left, and any other character ends the current group. Characters after the last digit (an AM/PM
// marker, a trailing blank) are set aside as the tail.
template <std::size_t N>
struct DigitGroups {
  std::array<std::array<char, 2>, N> group;  // blank where nothing was typed
  std::string_view tail;
  bool complete(std::size_t n) const;  // group n holds two digits
  std::string_view text(std::size_t n) const { return std::string_view(group[n].data(), 2); }
};
DigitGroups<4> dateGroups(std::string_view typed);
DigitGroups<3> timeGroups(std::string_view typed);

}  // namespace qv::mask
