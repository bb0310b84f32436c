// The values of a validated edit field (its legal values), a list box or a combo box between the
// model and their dialogs: the model keeps them as the entries of the control's list segment
// (LIST_MAX_ITEMS entries of LIST_ITEM_SIZE bytes), the dialogs as a block of values, each ended by X'FF'.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/model/control_records.h"
#include "editor/model/list_segments.h"

namespace qv::model {

// Whether controls of the type keep values in their list segment: types 20, 5 and 6.
bool hasValueList(int type);

// The block the dialog is handed: the stored values in its form, followed by `room` bytes of X'00'
// for the values the user adds. A validated edit's values go without their trailing blanks; a
// list's at the entry's full size, its entries of X'00' (no value) left out.
std::vector<std::uint8_t> valueBlock(const HeapRecords& r, const ControlRecord& record, std::size_t room);

// Control n's segment (as its stored definition now shapes it) filled from the dialog's block: its
// values in order, each filled to the entry size (with spaces for a validated edit, X'00' for a
// list); entries beyond the values stay empty.
void storeValues(HeapRecords& r, std::int16_t n, const std::uint8_t* block, std::size_t size);

}  // namespace qv::model
