// The colour numbers a save gives the named colours the model holds as red, green and blue: each
// triple is found in the panel's colour table, or entered there, so that the copybook names it.
#pragma once

#include "editor/generator/save_records.h"

namespace qv::generator {

// Gives every named colour that has a name and a colour other than both Windows colours the two
// numbers the reader resolves again (background absolute, foreground from the leading value),
// keeping numbers that already name its components. False when the table had no room for one;
// that colour keeps the numbers it had.
bool numberNamedColours(SaveRecords& r);

}  // namespace qv::generator
