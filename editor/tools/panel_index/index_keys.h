// The sort key of a panel in the index for one of the list's eight columns: 80 characters, the
// column's value and blanks; dates as year, month number and day, so that April sorts between
// March and May.
#pragma once

#include <array>

#include "editor/tools/panel_index/index_records.h"

namespace qv::index {

using SortKey = std::array<char, kSortKeyLength>;

SortKey sortKey(const IndexWorkRecord& r, SortColumn column);

}  // namespace qv::index
