// QVE-LSSZ, QVE-LIST-DEFINE and QVE-LIST-DELETE: the layout of a list control's data segment in the
// heap, its (re)allocation with the old entries carried over, and its release with the heap closed up.
#pragma once

#include <cstdint>
#include <span>

#include "editor/model/control_records.h"
#include "editor/model/list_records.h"
#include "editor/model/panel_records.h"

namespace qv::model {

// Computes the segment layout; LIST_ITEM_SIZE of a list or tree view's definition is rewritten.
void QVE_LSSZ(const ControlRecord& record, ListDefinition& definition, ListSizes& sizes);

// Allocates a new segment for control n from the first block-length bytes of the buffer (whose
// LIST_OFFSET is set), carries the old entries over and frees the old segment. kNoLists, kHeapFull.
std::int16_t QVE_LIST_DEFINE(PanelHeaderRecord& header, ControlTable& controls,
                             ControlDefinitionArea& definitions, ControlHeap& heap,
                             std::span<std::uint8_t> buffer, ControlRecord& record, std::int16_t n);
// Frees the segment of control n. kOutOfRange, kNoLists.
std::int16_t QVE_LIST_DELETE(PanelHeaderRecord& header, ControlTable& controls,
                             ControlDefinitionArea& definitions, ControlHeap& heap, ControlRecord& record,
                             std::int16_t n);

}  // namespace qv::model
