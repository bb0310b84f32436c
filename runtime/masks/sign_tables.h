// The sign tables: how the last character of a numeric value carries both its last digit and its
// sign ("overpunch"), derived from the minus and plus characters of LOCALE-INFO.
#pragma once

#include <cstdint>

#include "runtime/records/locale_info.h"

namespace qv::mask {

enum class SignClass : std::uint8_t { Negative, Positive, Unsigned, NotNumeric };

struct LastCharacter {
  SignClass sign;
  std::uint8_t digit;  // 0 to 9; 0 when NotNumeric
};

class SignTables {
 public:
  SignTables() = default;
  explicit SignTables(const LocaleInfo& locale);

  // Normal when minus nine is minus zero + 9: the ranges start at the zero characters. Otherwise
  // (alternate) they end at the nine characters, and the digit 0 has a character of its own.
  bool alternate() const { return alternate_; }

  LastCharacter classify(std::uint8_t c) const;
  // The character that the last digit takes in a value of that sign.
  char signedDigit(int digit, bool negative) const;

 private:
  bool inMinus(std::uint8_t c) const { return c >= minusBase_ && c <= minusNine_; }
  bool inPlus(std::uint8_t c) const { return c >= plusBase_ && c <= plusNine_; }

  bool alternate_ = false;
  std::uint8_t minusZero_ = ' ', minusNine_ = ')', plusZero_ = '0', plusNine_ = '9';
  std::uint8_t minusBase_ = ' ', plusBase_ = '0';
};

}  // namespace qv::mask
