// Trace values as the event log shows them, for tests that compare golden lines.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "common/display_number.h"

namespace qv::test {

inline std::string padded(std::string_view text, std::size_t width) {
  std::string shown(text);
  shown.resize(width, ' ');
  return shown;
}

// A value flagged hexadecimal: " HHHH HHHHh", then the field's blanks.
inline std::string hexShown(std::int64_t value, std::size_t width = 15) {
  char text[16];
  const auto v = static_cast<std::uint32_t>(value);
  std::snprintf(text, sizeof text, " %04X %04Xh", static_cast<unsigned>(v >> 16), static_cast<unsigned>(v & 0xFFFF));
  return padded(text, width);
}

// A number: a sign, ten digits, then the field's blanks.
inline std::string numberShown(std::int64_t value, std::size_t width = 15) {
  return padded(signedDisplay(value), width);
}

}  // namespace qv::test
