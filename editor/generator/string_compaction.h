// Compacting the model's string pool before a save: every string's text once, in cell order, at
// the place the strings part of panel-1 gives it, so that the pool and the copybook agree.
#pragma once

#include "editor/generator/prepared_panel.h"
#include "editor/generator/save_records.h"

namespace qv::generator {

// Leaves the pool as it was (with a trace line) when the compacted texts would not fit it.
void compactStringPool(SaveRecords& r, const PreparedPanel& p);

}  // namespace qv::generator
