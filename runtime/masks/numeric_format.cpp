// Formatting a numeric value (display digits, implied decimals, overpunched last digit) through its
// mask: separators, zero handling, signs, parentheses and the currency symbol.
#include <algorithm>
#include <cstring>

#include "runtime/masks/mask_call.h"
#include "runtime/masks/numeric_symbols.h"

namespace qv::mask {
namespace {

constexpr int kDigits = 18;        // the work field that the value is right-aligned in
constexpr int kGroupedWidth = 23;  // 18 integer positions in six groups of three with separators

// A text assembled part by part; every part counts up to its first X'00'.
class Output {
 public:
  void add(std::string_view part) {
    for (char c : part) {
      if (c == '\0') return;
      text_[size_++] = c;
    }
  }
  void add(char c) {
    if (c != '\0') text_[size_++] = c;
  }
  std::string_view view() const { return std::string_view(text_, size_); }

 private:
  // Two sign and two currency texts of 16, 23 integer and 24 decimal positions, the decimal
  // separator and two blanks.
  char text_[2 * 16 + 2 * 16 + kGroupedWidth + 24 + 3];
  std::size_t size_ = 0;
};

enum class ShownSign { None, Minus, Plus };

bool allDigits(const char* p, int n) {
  for (int k = 0; k < n; ++k) {
    if (p[k] < '0' || p[k] > '9') return false;
  }
  return true;
}

// In digits grouped by threes from the left, every fourth place holds the separator. Places, not
// values, tell separators from digits: a mask may give a digit as its thousands separator.
bool separatorPlace(int k) {
  return k % 4 == 3;
}

bool allZero(const char* p, int n) {
  for (int k = 0; k < n; ++k) {
    if (p[k] != '0') return false;
  }
  return true;
}

// The integer part as the zero-handling code of the mask shows it.
std::string_view integerText(const char* integerDigits, int integers, const NumericSymbols& s,
                             char zeroHandling, char (&grouped)[kGroupedWidth]) {
  // The integer digits right-aligned in 18 positions, grouped by threes when there is a separator.
  char field[kDigits];
  std::memset(field, '0', kDigits);
  std::memcpy(field + kDigits - integers, integerDigits, integers);
  // A leading position: a separator, or a digit that is '0'.
  const auto leading = [&](int k) { return (s.hasThousands && separatorPlace(k)) || grouped[k] == '0'; };
  if (s.hasThousands) {
    for (int group = 0, out = 0; group < 6; ++group) {
      if (group > 0) grouped[out++] = s.thousands;
      std::memcpy(grouped + out, field + 3 * group, 3);
      out += 3;
    }
  } else {
    std::memset(grouped, '0', kGroupedWidth - kDigits);
    std::memcpy(grouped + kGroupedWidth - kDigits, field, kDigits);
  }
  const std::string_view all(grouped, kGroupedWidth);
  const int shownPositions = integers == 0 ? 0 : s.hasThousands ? integers + (integers - 1) / 3 : integers;
  const std::string_view lastPositions = all.substr(kGroupedWidth - shownPositions);

  switch (zeroHandling) {
    case numeric::kZeroShowsZero:
    case numeric::kZeroShowsNothing: {
      if (allZero(integerDigits, integers)) return zeroHandling == numeric::kZeroShowsZero ? "0" : "";
      int first = 0;
      while (first < kGroupedWidth - 1 && leading(first)) ++first;
      return all.substr(first);
    }
    case numeric::kLeadingZeros:
      return lastPositions;
    default:
      // A fill character replaces the leading zeros and separators, never the last position.
      for (int k = 0; k < kGroupedWidth - 1 && leading(k); ++k) {
        grouped[k] = zeroHandling;
      }
      return lastPositions;
  }
}

// The decimal part: grouped by threes with bit 0x40, trailing zeros and separators cleared by option.
std::string_view decimalText(const char* decimalDigits, int decimals, const NumericSymbols& s,
                             std::uint8_t options1, std::uint8_t options2, char (&text)[kDigits + 6]) {
  const bool grouping = (options1 & numeric::kGroupDecimals) != 0;
  const bool separators = grouping && s.hasThousands;
  int n = 0;
  for (int k = 0; k < decimals; ++k) {
    text[n++] = decimalDigits[k];
    if (separators && (k + 1) % 3 == 0) text[n++] = s.thousands;
  }
  const bool dropZeros = (options2 & numeric::kDropTrailingZeros) != 0;
  if (dropZeros || grouping) {
    while (n > 0 && ((separators && separatorPlace(n - 1)) || (dropZeros && text[n - 1] == '0'))) --n;
  }
  return std::string_view(text, n);
}

}  // namespace

void formatNumeric(const MaskCall& call) {
  const auto& mask = call.maskAs<NumericMask>();
  // A field longer than the 18-digit work field is shown from its last 18 characters.
  const int length = std::min(call.length, kDigits);
  const int decimals = std::min<int>(call.dataType, length);
  const int integers = length - decimals;
  const NumericSymbols s = numericSymbols(mask, call.locale);

  char digits[kDigits];
  std::memset(digits, '0', kDigits);
  std::memcpy(digits + kDigits - length, call.text + call.length - length, length);
  const LastCharacter last = call.signs.classify(static_cast<std::uint8_t>(digits[kDigits - 1]));
  if (last.sign != SignClass::NotNumeric) digits[kDigits - 1] = static_cast<char>('0' + last.digit);
  const bool numeric = allDigits(digits, kDigits);
  ShownSign sign = ShownSign::None;
  if (last.sign == SignClass::Negative && numeric) sign = ShownSign::Minus;
  if (last.sign == SignClass::Positive) sign = ShownSign::Plus;
  // A value that is not all digits shows as zero.
  if (!numeric) std::memset(digits, '0', kDigits);

  const char* integerDigits = digits + kDigits - length;
  const char* decimalDigits = digits + kDigits - decimals;
  if ((mask.OPTIONS_2 & numeric::kBlankWhenZero) && allZero(integerDigits, length)) {
    call.setResult({});
    return;
  }

  // The sign and currency slots around the number.
  std::string_view signBefore, signAfter, currencyBefore, currencyAfter;
  bool blankAfterPrefix = false, blankBeforeSuffix = false;
  const std::uint8_t o1 = mask.OPTIONS_1, o2 = mask.OPTIONS_2;
  const auto placeSign = [&](std::string_view text) {
    if (o1 & numeric::kSignAfter) {
      signAfter = text;
      blankBeforeSuffix |= (o1 & numeric::kBlankAfterSign) != 0;
    } else {
      signBefore = text;
      blankAfterPrefix |= (o1 & numeric::kBlankAfterSign) != 0;
    }
  };
  if (sign == ShownSign::Minus && !(o1 & numeric::kNoSign)) {
    if (o1 & numeric::kParentheses) {
      signBefore = "(";
      signAfter = ")";
    } else {
      placeSign(s.negative);
    }
  } else if (sign == ShownSign::Plus && (o1 & numeric::kShowPlus)) {
    placeSign(s.positive);
  }
  if (o2 & numeric::kShowCurrency) {
    if ((o2 & numeric::kCurrencyAfter) || mask.CURRENCY_SYMBOL == '%') {
      currencyAfter = s.currency;
      blankBeforeSuffix |= (o2 & numeric::kBlankAfterCurrency) != 0;
    } else {
      currencyBefore = s.currency;
      blankAfterPrefix |= (o2 & numeric::kBlankAfterCurrency) != 0;
    }
  }
  const bool currencyFirst = (o1 & numeric::kSignAfterCurrency) != 0;

  char grouped[kGroupedWidth];
  char decimalArea[kDigits + 6];
  Output out;
  out.add(currencyFirst ? currencyBefore : signBefore);
  out.add(currencyFirst ? signBefore : currencyBefore);
  if (blankAfterPrefix) out.add(' ');
  out.add(integerText(integerDigits, integers, s, mask.ZERO_HANDLING, grouped));
  if (decimals > 0) {
    out.add(s.decimal);
    out.add(decimalText(decimalDigits, decimals, s, o1, o2, decimalArea));
  }
  if (blankBeforeSuffix) out.add(' ');
  out.add(currencyFirst ? currencyAfter : signAfter);
  out.add(currencyFirst ? signAfter : currencyAfter);
  call.setResult(out.view());
}

}  // namespace qv::mask
