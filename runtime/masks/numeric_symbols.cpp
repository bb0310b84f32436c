// Resolving the symbols of a numeric mask. A custom text's length byte counts characters of the
// symbol pool, which the positive sign, the negative sign and the currency symbol take in turn.
#include "runtime/masks/numeric_symbols.h"

#include <algorithm>

#include "common/fixed_text.h"

namespace qv::mask {
namespace {

constexpr int kTextWidth = 16;  // the sign and currency fields the texts are shown from
// Length bytes up to this value count pool characters. The editor writes at most 16; 17 to 22 are
// not valid masks and are taken as 16 characters, so that they cannot run past the 16-character
// fields. The pool is still consumed by the stated length, as the texts after it were stored so.
constexpr int kLongestLength = 22;

bool countsPool(std::uint8_t code) {
  return code >= 1 && code <= kLongestLength;
}

struct Resolved {
  std::string_view shown;
  std::string_view typed;
};

// The text that a sign or currency byte stands for; `poolStart` is where its characters begin in
// the pool, `fromLocale` LOCALE-INFO's field.
Resolved resolve(const NumericMask& mask, const std::uint8_t& code, std::size_t poolStart,
                 const char (&fromLocale)[kTextWidth]) {
  if (code == 0) {
    const std::string_view text = untilNul(fromLocale, kTextWidth);
    return {text, text.substr(0, 1)};
  }
  if (countsPool(code)) {
    const std::string_view pool(mask.SYMBOL_POOL, sizeof mask.SYMBOL_POOL);
    const std::string_view taken =
        pool.substr(std::min(poolStart, pool.size()), std::min<std::size_t>(code, kTextWidth));
    const std::string_view text = untilNul(taken.data(), taken.size());
    return {text, text};
  }
  const std::string_view single(reinterpret_cast<const char*>(&code), 1);
  return {single, single};
}

// The pool characters that the texts before a slot took.
std::size_t poolTakenBy(std::uint8_t code) {
  return countsPool(code) ? code : 0;
}

}  // namespace

std::string_view NumericSymbols::positive() const {
  return resolve(mask_, mask_.POSITIVE_SIGN, 0, locale_.POSITIVE_SIGN).shown;
}

std::string_view NumericSymbols::negative() const {
  return resolve(mask_, mask_.NEGATIVE_SIGN, poolTakenBy(mask_.POSITIVE_SIGN), locale_.NEGATIVE_SIGN).shown;
}

std::string_view NumericSymbols::typedNegative() const {
  return resolve(mask_, mask_.NEGATIVE_SIGN, poolTakenBy(mask_.POSITIVE_SIGN), locale_.NEGATIVE_SIGN).typed;
}

std::string_view NumericSymbols::currency() const {
  return resolve(mask_, mask_.CURRENCY_SYMBOL,
                 poolTakenBy(mask_.POSITIVE_SIGN) + poolTakenBy(mask_.NEGATIVE_SIGN), locale_.CURRENCY_SYMBOL)
      .shown;
}

}  // namespace qv::mask
