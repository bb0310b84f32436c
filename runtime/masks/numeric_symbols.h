// The separators, signs and currency symbol of a numeric field: the mask's own where it gives them,
// else those of LOCALE-INFO.
#pragma once

#include <string_view>

#include "runtime/masks/field_mask.h"
#include "runtime/records/locale_info.h"

namespace qv::mask {

struct NumericSymbols {
  char decimal;
  char thousands;  // valid when hasThousands
  bool hasThousands;
  std::string_view positive;  // each at most 16 characters, up to its first X'00'
  std::string_view negative;
  std::string_view currency;
  // The negative sign as parsing looks for it: a custom text whole, else its first character only.
  std::string_view typedNegative;
};

NumericSymbols numericSymbols(const NumericMask& mask, const LocaleInfo& locale);

}  // namespace qv::mask
