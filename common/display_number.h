// Display numerics as the records and trace lines hold them: unsigned digit fields (PIC 9(n))
// and the signed form "+0000000026" (a sign and ten digits) that trace values use.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// "+0000000026": a sign and `digits` digits of the value's magnitude (cut to the low digits).
std::string signedDisplay(std::int64_t value, int digits = 10);

// Writes the value as unsigned digits with leading zeros; false (field untouched) when it does not fit
// or is negative.
bool setDigits(std::span<char> field, std::int64_t value);
template <std::size_t N>
bool setDigits(char (&field)[N], std::int64_t value) {
  return setDigits(std::span<char>(field, N), value);
}

// The value of a field made only of digits; nothing when any byte is not a digit or it is empty.
std::optional<std::int64_t> digitsValue(std::string_view field);

// The value of a sign followed by `digits` digits, as signedDisplay writes it.
std::optional<std::int64_t> signedDisplayValue(std::string_view field, int digits = 10);

// Zero-padded decimal text of a non-negative value, `width` digits (cut to the low digits).
std::string zeroPadded(std::int64_t value, int width);

// A non-negative value right-aligned in `width` characters with its digits grouped by commas in
// threes, leading zeros and the commas before the first significant digit shown as blanks, as the
// edited picture Z,ZZZ,ZZZ,ZZ9 shows it: "    131,068". Cut to the low digits that fit.
std::string commaGrouped(std::int64_t value, int width);

}  // namespace qv
