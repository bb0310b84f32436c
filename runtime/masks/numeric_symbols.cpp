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

struct Resolved {
  std::string_view shown;
  std::string_view typed;
};

class Pool {
 public:
  explicit Pool(const NumericMask& mask) : pool_(mask.SYMBOL_POOL, sizeof mask.SYMBOL_POOL) {}

  // The text that a sign or currency byte stands for; `fromLocale` is LOCALE-INFO's field.
  Resolved resolve(const std::uint8_t& code, const char (&fromLocale)[kTextWidth]) {
    if (code == 0) {
      const std::string_view text = untilNul(fromLocale, kTextWidth);
      return {text, text.substr(0, 1)};
    }
    if (code <= kLongestLength) {
      const std::size_t start = std::min(next_, pool_.size());
      next_ = start + code;
      const std::string_view taken = pool_.substr(start, std::min<std::size_t>(code, kTextWidth));
      const std::string_view text = untilNul(taken.data(), taken.size());
      return {text, text};
    }
    const std::string_view single(reinterpret_cast<const char*>(&code), 1);
    return {single, single};
  }

 private:
  std::string_view pool_;
  std::size_t next_ = 0;
};

}  // namespace

NumericSymbols numericSymbols(const NumericMask& mask, const LocaleInfo& locale) {
  NumericSymbols s{};
  s.decimal = mask.DECIMAL_SEPARATOR ? mask.DECIMAL_SEPARATOR : locale.DECIMAL_SEPARATOR;
  s.hasThousands = mask.THOUSANDS_SEPARATOR != numeric::kNoThousands;
  s.thousands = mask.THOUSANDS_SEPARATOR ? mask.THOUSANDS_SEPARATOR : locale.THOUSANDS_SEPARATOR;
  Pool pool(mask);
  s.positive = pool.resolve(mask.POSITIVE_SIGN, locale.POSITIVE_SIGN).shown;
  const Resolved negative = pool.resolve(mask.NEGATIVE_SIGN, locale.NEGATIVE_SIGN);
  s.negative = negative.shown;
  s.typedNegative = negative.typed;
  s.currency = pool.resolve(mask.CURRENCY_SYMBOL, locale.CURRENCY_SYMBOL).shown;
  return s;
}

}  // namespace qv::mask
