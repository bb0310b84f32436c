// Conversions between binary values and display digit fields.
#include "common/display_number.h"

#include <cstdlib>

namespace qv {

std::string zeroPadded(std::int64_t value, int width) {
  std::string out(width, '0');
  std::uint64_t v = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  for (int i = width - 1; i >= 0 && v != 0; --i) {
    out[i] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  return out;
}

std::string commaGrouped(std::int64_t value, int width) {
  std::string out(width, ' ');
  std::uint64_t v = value < 0 ? 0 : static_cast<std::uint64_t>(value);
  int digits = 0;
  for (int i = width - 1; i >= 0; --i) {
    if (digits > 0 && digits % 3 == 0) {
      if (v == 0) break;
      out[i--] = ',';
      if (i < 0) break;
    }
    out[i] = static_cast<char>('0' + v % 10);
    v /= 10;
    ++digits;
    if (v == 0) break;
  }
  return out;
}

std::string signedDisplay(std::int64_t value, int digits) {
  return (value < 0 ? "-" : "+") + zeroPadded(value, digits);
}

// Digits from the right, in 32-bit steps once the value allows: on the 32-bit target each 64-bit
// division is a call. A value of more digits than the field leaves the field as it was.
bool setDigits(std::span<char> field, std::int64_t value) {
  if (value < 0 || field.empty() || field.size() > 18) return false;
  char digits[18];
  std::uint64_t wide = static_cast<std::uint64_t>(value);
  std::size_t i = field.size();
  for (; i > 0 && wide > 0xFFFFFFFFu; wide /= 10) digits[--i] = static_cast<char>('0' + wide % 10);
  if (wide > 0xFFFFFFFFu) return false;
  std::uint32_t narrow = static_cast<std::uint32_t>(wide);
  for (; i > 0; narrow /= 10) digits[--i] = static_cast<char>('0' + narrow % 10);
  if (narrow != 0) return false;
  std::copy(digits, digits + field.size(), field.begin());
  return true;
}

std::optional<std::int64_t> digitsValue(std::string_view field) {
  if (field.empty() || field.size() > 18) return std::nullopt;
  std::int64_t v = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::optional<std::int64_t> signedDisplayValue(std::string_view field, int digits) {
  if (field.size() < static_cast<std::size_t>(digits) + 1) return std::nullopt;
  const char sign = field[0];
  if (sign != '+' && sign != '-') return std::nullopt;
  auto magnitude = digitsValue(field.substr(1, digits));
  if (!magnitude) return std::nullopt;
  return sign == '-' ? -*magnitude : *magnitude;
}

}  // namespace qv
