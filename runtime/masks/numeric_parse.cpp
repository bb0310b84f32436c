// Parsing typed text into a numeric value: digits placed around the decimal separator, the sign
// taken from '-', '(' or ')' (or the locale's negative sign) and written into the last digit.
#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/masks/mask_call.h"
#include "runtime/masks/numeric_symbols.h"

namespace qv::mask {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The typed text with every occurrence of the negative sign replaced by '-' and blanks.
std::string_view markNegativeSigns(std::string_view typed, std::string_view sign, char (&work)[kTextSize]) {
  std::memcpy(work, typed.data(), typed.size());
  if (sign.empty()) return std::string_view(work, typed.size());
  for (std::size_t at = 0; at + sign.size() <= typed.size();) {
    if (std::memcmp(work + at, sign.data(), sign.size()) == 0) {
      work[at] = '-';
      std::memset(work + at + 1, ' ', sign.size() - 1);
      at += sign.size();
    } else {
      ++at;
    }
  }
  return std::string_view(work, typed.size());
}

}  // namespace

std::int32_t parseNumeric(const MaskCall& call) {
  const auto& mask = call.maskAs<NumericMask>();
  const NumericSymbols s(mask, call.locale);
  char workArea[kTextSize];
  const std::string_view work =
      markNegativeSigns(untilNul(call.text, kTextSize), s.typedNegative(), workArea);

  const int length = call.length;
  std::memset(call.text, '0', length);
  if (length < kTextSize) call.text[length] = '\0';

  int integerDigits = 0, decimalDigits = 0;
  bool separatorSeen = false, significantSeen = false, negative = false;
  for (char c : work) {
    if (c == s.decimal && !separatorSeen) {
      separatorSeen = true;
    } else if (isDigit(c)) {
      ++(separatorSeen ? decimalDigits : integerDigits);
      significantSeen |= c != '0';
    } else if (!significantSeen && !separatorSeen && (c == '-' || c == '(')) {
      negative = true;
    }
  }
  // A sign after the number: "12-", "(12)", "12.50 CR" with a custom negative text.
  if ((significantSeen || call.signs.alternate()) && !negative) {
    for (auto c = work.rbegin(); c != work.rend() && *c != s.decimal && !isDigit(*c); ++c) {
      if (*c == '-' || *c == ')') negative = true;
    }
  }

  int decimals = call.dataType;
  if (decimals > length) {
    showInvalidDefinitionBox();
    decimals = length;
  }
  const bool fixedDecimals = (mask.OPTIONS_1 & numeric::kFixedDecimals) && !separatorSeen;
  int at =
      fixedDecimals ? length - (integerDigits + decimalDigits) + 1 : length - decimals - integerDigits + 1;
  std::int32_t rc = kDone;
  for (char c : work) {
    if (!isDigit(c)) continue;
    if (at < 1) {
      rc = kIntegerCut;
    } else if (at <= length) {
      call.text[at - 1] = c;
    }
    ++at;
  }

  const bool unsignedField = (mask.OPTIONS_1 & numeric::kNoSign) && !(mask.OPTIONS_1 & numeric::kShowPlus);
  if (!unsignedField) {
    char& last = call.text[length - 1];
    last = call.signs.signedDigit(last - '0', negative);
  }
  return rc;
}

}  // namespace qv::mask
