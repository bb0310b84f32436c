// What the Options page decides: its defaults, the rules that protect the options another option
// makes meaningless, the 21 bytes of CONVERSION-OPTIONS that the panel conversion reads, and the
// profile's source-format digit.
#pragma once

#include <array>
#include <span>

#include "converter/wizard/page_records.h"
#include "runtime/records/panel_areas.h"

namespace qv::wizard {

using ConversionOptions = std::array<char, 21>;

void setOptionDefaults(OptionsPage& page);
// The Options rules, applied before each display of the page: a field the rules fix is cleared
// and protected ('P' in its attribute entry), otherwise released.
void applyOptionsRules(OptionsPage& page, std::span<FieldAttribute> attributes);
ConversionOptions conversionOptions(const OptionsPage& page);
// '1' copybooks in columns 7-72, '2' in columns 1-74; `current` when neither radio button is set.
char sourceFormatDigit(const OptionsPage& page, char current);

}  // namespace qv::wizard
