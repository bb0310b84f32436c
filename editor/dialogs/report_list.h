// A report-style list view of a program's own panel handed its rows whole: the first row at 0 per
// cent and the last at 100, so that the list never asks for more, and the rows after them empty.
#pragma once

#include <string>
#include <vector>

#include "common/copybook_item.h"
#include "floor/compiled_panel.h"

namespace qv::dialogs {

// The items of one list view of a compiled panel.
struct ReportList {
  const copybook::Item& init;    // its restart byte
  char reset;                    // the byte that rebuilds the list
  const copybook::Item& row;     // one row of the row table
  const copybook::Item& select;  // the row's selection byte
  const copybook::Item& percent;
  const copybook::Item& key;
  std::vector<const copybook::Item*> columns;
};

// Each row: its key, then the columns' texts; `selected` (from 1) stays selected.
void showReport(const CompiledPanel& panel, const ReportList& list, const std::vector<std::vector<std::string>>& rows,
                int selected = 0);

}  // namespace qv::dialogs
