// The separators, signs and currency symbol of a numeric field: the mask's own where it gives them,
// else those of LOCALE-INFO. The texts are looked up only when a value shows them.
#pragma once

#include <string_view>

#include "runtime/masks/field_mask.h"
#include "runtime/records/locale_info.h"

namespace qv::mask {

class NumericSymbols {
 public:
  NumericSymbols(const NumericMask& mask, const LocaleInfo& locale)
      : decimal(mask.DECIMAL_SEPARATOR ? mask.DECIMAL_SEPARATOR : locale.DECIMAL_SEPARATOR),
        thousands(mask.THOUSANDS_SEPARATOR ? mask.THOUSANDS_SEPARATOR : locale.THOUSANDS_SEPARATOR),
        hasThousands(mask.THOUSANDS_SEPARATOR != numeric::kNoThousands),
        mask_(mask),
        locale_(locale) {}

  char decimal;
  char thousands;  // valid when hasThousands
  bool hasThousands;

  // Each at most 16 characters, up to its first X'00'.
  std::string_view positive() const;
  std::string_view negative() const;
  std::string_view currency() const;
  // The negative sign as parsing looks for it: a custom text whole, else its first character only.
  std::string_view typedNegative() const;

 private:
  const NumericMask& mask_;
  const LocaleInfo& locale_;
};

}  // namespace qv::mask
