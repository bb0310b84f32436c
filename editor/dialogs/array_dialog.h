// QVE-ARRAY-DEFINITION of QVE-ARRY: the selected data fields of the panel become an array of one
// or two dimensions, its replicates made on the design surface and named and numbered for the
// copybook's OCCURS, or its replicates removed again so that the array can be built anew.
#pragma once

#include <cstdint>

#include "editor/model/panel_model.h"

namespace qv::dialogs {
constexpr std::int16_t kArrayDone = 0;            // stored, removed or cancelled
constexpr std::int16_t kArrayNothingSelected = 16;  // no selected control can be part of an array
constexpr std::int16_t kArrayTableFull = 24;        // the panel has its nine arrays
constexpr int kDesignStateLength = 481;
}  // namespace qv::dialogs

extern "C" {
// The nine model records, the design record's group counter, the design window, its design state
// (481 bytes) and the address cell of its work area; the return code as above.
std::int16_t QVE_ARRAY_DEFINITION(qv::model::PanelFileBlock* file, qv::model::PanelHeaderRecord* header,
                                  qv::model::StringPointerTable* strings, qv::model::StringTextPool* pool,
                                  qv::model::ControlTable* controls, qv::model::ControlDefinitionArea* definitions,
                                  qv::model::ControlHeap* heap, qv::model::PropertySheetPageTable* pages,
                                  qv::model::MenuTable* menus, std::uint8_t* groupCounter,
                                  const std::int32_t* designWindow, std::uint8_t* designState,
                                  std::int32_t* workArea);
}
