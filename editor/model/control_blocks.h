// What the control table's entries share: the records of one call, the definition blocks' removal
// with the offsets behind them, list-view column titles, and the back links of menu elements.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "editor/model/control_types.h"
#include "editor/model/list_records.h"
#include "editor/model/list_segments.h"
#include "editor/model/menu_records.h"
#include "editor/model/string_records.h"

namespace qv::model {

struct ControlRecords {
  PanelHeaderRecord& header;
  StringPointerTable& cells;
  StringTextPool& pool;
  ControlTable& controls;
  ControlDefinitionArea& definitions;
  ControlHeap* heap;
  MenuTable& menus;

  HeapRecords heapRecords() { return HeapRecords{header, controls, definitions, *heap}; }
  int count() const { return std::min<int>(header.P2_CONTROL_COUNT, kControlLimit); }
};

// Removes `length` bytes of the definition area at `offset` and lowers the offsets of the blocks
// that began behind them.
void removeBlock(ControlRecords& r, std::uint32_t offset, int length);

// Deletes the title strings of columns `from` to `to` (1-based) of a list view, highest string
// number first, each once.
void deleteColumnTitles(ControlRecords& r, const ListViewDefinition& view, int from, int to);

// Points the control's menu element back at position n.
void linkMenuElement(ControlRecords& r, const ControlRecord& record, int n);

void putString(ControlRecords& r, char cls, int number, std::string_view text);
void deleteString(ControlRecords& r, char cls, int number);

// Shows the cannot-comply box of a refused control operation.
void refuse(std::string_view identifier, std::string_view text);

}  // namespace qv::model
