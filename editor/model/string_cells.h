// The string store's own helpers behind its entries: class counts kept in the header, the totals,
// and the block moves that grow and shrink a class in every language.
#pragma once

#include "editor/model/string_layout.h"

namespace qv::model {

int& statusBarStringCount();
int classCount(const PanelHeaderRecord& header, char cls);
void setClassCount(PanelHeaderRecord& header, char cls, int value);
// Recounts and stores P2_STRING_COUNT and P2_PER_LANG_SPT_COUNT.
void storeTotals(PanelHeaderRecord& header);
// Inserts `count` cleared cells behind position `after` of every language's block.
void insertCells(StringPointerTable& cells, const StringLayout& layout, int after, int count);
// Removes `count` cells from position `first` of every language's block; the cells freed at the
// end of the table are cleared.
void removeCells(StringPointerTable& cells, const StringLayout& layout, int first, int count);

}  // namespace qv::model
