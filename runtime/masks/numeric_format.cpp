// Formatting a numeric value (display digits, implied decimals, overpunched last digit) through its
// mask: separators, zero handling, signs, parentheses and the currency symbol.
#include <algorithm>
#include <cstring>

#include "runtime/masks/mask_call.h"
#include "runtime/masks/numeric_symbols.h"

namespace qv::mask {
namespace {

constexpr int kDigits = 18;  // the work field that the value is right-aligned in

// A text assembled part by part, right into TEXT (whose value was copied out first); every part
// counts up to its first X'00'. The longest: two sign and two currency texts of 16, 23 integer and
// 24 decimal positions, the decimal separator and two blanks, far inside TEXT's 5000 bytes.
class Output {
 public:
  explicit Output(char* text) : text_(text) {}
  void add(std::string_view part) {
    for (char c : part) {
      if (c == '\0') return;
      text_[size_++] = c;
    }
  }
  void add(char c) {
    if (c != '\0') text_[size_++] = c;
  }
  // The result ended by X'00'.
  void end() { text_[size_] = '\0'; }

 private:
  char* text_;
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

// The integer part as the zero-handling code of the mask shows it: the digits from the first that
// is not zero, all of them, or all with a fill character for the leading zeros and the separators
// among them (never for the last digit). Separators go every three digits from the right, told by
// their places: a mask may give a digit as its thousands separator. A separator X'00' ends the part.
void addInteger(Output& out, const char* digits, int integers, const NumericSymbols& s, char zeroHandling) {
  int first = 0;
  while (first < integers && digits[first] == '0') ++first;
  const bool significantOnly =
      zeroHandling == numeric::kZeroShowsZero || zeroHandling == numeric::kZeroShowsNothing;
  if (significantOnly && first == integers) {
    if (zeroHandling == numeric::kZeroShowsZero) out.add('0');
    return;
  }
  const bool fill = !significantOnly && zeroHandling != numeric::kLeadingZeros;
  const int from = significantOnly ? first : 0;
  for (int j = from; j < integers; ++j) {
    if (s.hasThousands && j > from && (integers - j) % 3 == 0) {
      const char separator = fill && j <= first ? zeroHandling : s.thousands;
      if (separator == '\0') return;
      out.add(separator);
    }
    out.add(fill && j < first && j != integers - 1 ? zeroHandling : digits[j]);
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
  const NumericSymbols s(mask, call.locale);

  char digits[kDigits];
  std::memset(digits, '0', kDigits);
  std::memcpy(digits + kDigits - length, call.text + call.length - length, length);
  const LastCharacter last = call.signs.classify(static_cast<std::uint8_t>(digits[kDigits - 1]));
  if (last.sign != SignClass::NotNumeric) digits[kDigits - 1] = static_cast<char>('0' + last.digit);
  // The positions before the value's own are zeros already.
  const bool numeric = allDigits(digits + kDigits - length, length);
  ShownSign sign = ShownSign::None;
  if (last.sign == SignClass::Negative && numeric) sign = ShownSign::Minus;
  if (last.sign == SignClass::Positive) sign = ShownSign::Plus;
  // A value that is not all digits shows as zero.
  if (!numeric) std::memset(digits, '0', kDigits);

  const char* integerDigits = digits + kDigits - length;
  const char* decimalDigits = digits + kDigits - decimals;
  Output out(call.text);
  if ((mask.OPTIONS_2 & numeric::kBlankWhenZero) && allZero(integerDigits, length)) {
    out.end();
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
      placeSign(s.negative());
    }
  } else if (sign == ShownSign::Plus && (o1 & numeric::kShowPlus)) {
    placeSign(s.positive());
  }
  if (o2 & numeric::kShowCurrency) {
    if ((o2 & numeric::kCurrencyAfter) || mask.CURRENCY_SYMBOL == '%') {
      currencyAfter = s.currency();
      blankBeforeSuffix |= (o2 & numeric::kBlankAfterCurrency) != 0;
    } else {
      currencyBefore = s.currency();
      blankAfterPrefix |= (o2 & numeric::kBlankAfterCurrency) != 0;
    }
  }
  const bool currencyFirst = (o1 & numeric::kSignAfterCurrency) != 0;

  char decimalArea[kDigits + 6];
  out.add(currencyFirst ? currencyBefore : signBefore);
  out.add(currencyFirst ? signBefore : currencyBefore);
  if (blankAfterPrefix) out.add(' ');
  addInteger(out, integerDigits, integers, s, mask.ZERO_HANDLING);
  if (decimals > 0) {
    out.add(s.decimal);
    out.add(decimalText(decimalDigits, decimals, s, o1, o2, decimalArea));
  }
  if (blankBeforeSuffix) out.add(' ');
  out.add(currencyFirst ? currencyAfter : signAfter);
  out.add(currencyFirst ? signAfter : currencyAfter);
  out.end();
}

}  // namespace qv::mask
