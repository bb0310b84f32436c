// The heap work behind the list entries, shared with the control table: a control's stored list
// definition, the sizes copied into a definition, and allocating and releasing segments.
#pragma once

#include <cstdint>
#include <span>

#include "editor/model/control_records.h"
#include "editor/model/list_records.h"
#include "editor/model/panel_records.h"

namespace qv::model {

struct HeapRecords {
  PanelHeaderRecord& header;
  ControlTable& controls;
  ControlDefinitionArea& definitions;
  ControlHeap& heap;
};

// The first `length` bytes of a block, padded with spaces to a whole list definition.
ListDefinition definitionFrom(std::span<const std::uint8_t> block, int length);
// The definition block of a stored control, or nothing when it does not lie inside the used area.
bool storedDefinition(const HeapRecords& r, const ControlRecord& record, int length, ListDefinition& out);

// QVE-LSSZ's result copied into the definition; returns the segment's total size.
int applySizes(const ControlRecord& record, ListDefinition& definition);

// Whether `need` more bytes (less when negative) fit the heap; shows the heap warning when not.
bool heapRoomOrWarn(const PanelHeaderRecord& header, long long need);

// Allocates the definition's segment at the end of the heap, carrying the entries of `old` over and
// releasing it when given. kHeapFull (with its warning) leaves the heap as it was.
std::int16_t allocateSegment(HeapRecords& r, const ControlRecord& record, ListDefinition& definition,
                             const ListDefinition* old);
// Releases the segment a definition describes and lowers the offsets of the segments behind it,
// `alsoCorrect` included.
void releaseSegment(HeapRecords& r, const ControlRecord& record, const ListDefinition& definition,
                    ListDefinition* alsoCorrect = nullptr);

}  // namespace qv::model
