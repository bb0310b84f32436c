// The colour numbers a save gives colours the model holds as red, green and blue: each triple is
// found in the panel's colour table, or entered there, so that the copybook names it by number.
#pragma once

#include <cstdint>

#include "editor/generator/save_records.h"

namespace qv::generator {

// The number of the triple in the panel's colour table: absolute, or counted from the table's
// leading value when `fromLead`. A triple not there yet is entered behind the last one. 0 when
// the table is full or the number would not fit the copybook's byte.
int colourNumber(model::PanelHeaderRecord& header, const std::uint8_t (&rgb)[3], bool fromLead);

// Gives every named colour that has a name and a colour other than both Windows colours the two
// numbers the reader resolves again (background absolute, foreground from the leading value),
// keeping numbers that already name its components. False when the table had no room for one;
// that colour keeps the numbers it had.
bool numberNamedColours(SaveRecords& r);

}  // namespace qv::generator
