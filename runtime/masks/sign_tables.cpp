// The sign tables: classifying the last character of a numeric value and writing a signed digit.
#include "runtime/masks/sign_tables.h"

namespace qv::mask {

SignTables::SignTables(const LocaleInfo& locale)
    : minusZero_(static_cast<std::uint8_t>(locale.MINUS_ZERO)),
      minusNine_(static_cast<std::uint8_t>(locale.MINUS_NINE)),
      plusZero_(static_cast<std::uint8_t>(locale.PLUS_ZERO)),
      plusNine_(static_cast<std::uint8_t>(locale.PLUS_NINE)) {
  alternate_ = minusNine_ - minusZero_ != 9;
  minusBase_ = alternate_ ? static_cast<std::uint8_t>(minusNine_ - 9) : minusZero_;
  plusBase_ = alternate_ ? static_cast<std::uint8_t>(plusNine_ - 9) : plusZero_;
}

LastCharacter SignTables::classify(std::uint8_t c) const {
  if (alternate_) {
    // The zero characters stand for a signed 0 of their own.
    if (c == minusZero_) return {SignClass::Negative, 0};
    if (c == plusZero_) return {SignClass::Positive, 0};
    // In this mode the base characters are never written for a 0, so where a base character also
    // lies in the other range (the minus base is the plus nine in the usual tables), the other
    // range holds: a value written with plus nine reads back as +9, not as -0.
    if (c != minusBase_ && inMinus(c))
      return {SignClass::Negative, static_cast<std::uint8_t>(c - minusBase_)};
    if (c != plusBase_ && inPlus(c)) return {SignClass::Positive, static_cast<std::uint8_t>(c - plusBase_)};
  }
  if (inMinus(c)) return {SignClass::Negative, static_cast<std::uint8_t>(c - minusBase_)};
  if (inPlus(c)) return {SignClass::Positive, static_cast<std::uint8_t>(c - plusBase_)};
  if (c >= '0' && c <= '9') return {SignClass::Unsigned, static_cast<std::uint8_t>(c - '0')};
  return {SignClass::NotNumeric, 0};
}

char SignTables::signedDigit(int digit, bool negative) const {
  if (alternate_ && digit == 0) return static_cast<char>(negative ? minusZero_ : plusZero_);
  return static_cast<char>((negative ? minusBase_ : plusBase_) + digit);
}

}  // namespace qv::mask
