// The legal values of a validated edit field between the model and the edit field dialog: the
// model keeps them as the entries of the control's list segment (LIST_MAX_ITEMS entries of
// LIST_ITEM_SIZE bytes), the dialog as a block of values, each its characters and X'FF'.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/model/control_records.h"
#include "editor/model/list_segments.h"

namespace qv::model {

// The block the dialog is handed: the stored values in its form, followed by `room` bytes of X'00'
// for the values the user adds.
std::vector<std::uint8_t> validationBlock(const HeapRecords& r, const ControlRecord& record, std::size_t room);

// Control n's segment (as its stored definition now shapes it) filled from the dialog's block: its
// values in order, each space-filled to the entry size; entries beyond the values stay blank.
void storeValidationValues(HeapRecords& r, std::int16_t n, const std::uint8_t* block, std::size_t size);

}  // namespace qv::model
