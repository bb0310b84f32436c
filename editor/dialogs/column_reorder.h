// The column reorder of the list view properties, on PQVECSEQ: the columns moved between the
// current and the new order, and the new order applied to the list view's definition, each column
// taking its entry (heading, width, justification, event id), data name and description along.
#pragma once

#include <vector>

#include "editor/model/list_records.h"

namespace qv::dialogs {

// Column k of the definition becomes column p for the k at order[p - 1] (old numbers from 1); the
// key, the column count and every other byte stay.
void applyColumnOrder(model::ListViewDefinition& definition, const std::vector<int>& order);

// The dialog over the first `columns` columns; true when OK gave them a new order (which the
// definition then holds), false on Cancel.
bool reorderColumns(model::ListViewDefinition& definition, int columns);

}  // namespace qv::dialogs
