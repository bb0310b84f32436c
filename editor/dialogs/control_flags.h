// What the control dialogs share beside the frame: the option flags and style bits a dialog shows
// by field, whether a name is given, and the digits of a count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/display_number.h"

namespace qv::dialogs {

// An option flag and the dialog field that shows it.
struct ShownFlag {
  int field;
  int flag;  // 0 to 15
};

// A style bit and the check box (by field number) that stands for it.
struct ShownBit {
  int field;
  std::int32_t bit;
};

// A name is given when its first byte that is no space is above one.
inline bool nameGiven(std::string_view name) {
  for (char c : name)
    if (c != ' ') return static_cast<unsigned char>(c) > ' ';
  return false;
}

// A dialog's digits field; 0 when it holds anything but digits.
inline std::int64_t readDigits(std::string_view field) {
  std::string_view d = field;
  while (!d.empty() && (d.back() == ' ' || d.back() == '\0')) d.remove_suffix(1);
  return digitsValue(d).value_or(0);
}

inline std::string digits(std::int64_t value, int width) { return zeroPadded(value < 0 ? 0 : value, width); }

}  // namespace qv::dialogs
