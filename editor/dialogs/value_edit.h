// QVE-VALUE-EDIT (program QVE-VALU): the "Data Value Specifications" dialog of the list box and combo
// box dialogs, the values the control's list starts with, up to 150 of up to 100 bytes each.
#pragma once

#include <cstdint>

#include "editor/model/control_records.h"

namespace qv::dialogs {
constexpr int kListTextAreaLength = 2024;  // the text area of the list box and combo box dialogs
}

extern "C" {
// Over the control's record, its text area (which begins with its list definition), the list data
// state ('D' after a change), the list data area and its usable size. "Done" rewrites the area and
// the definition's element count; a list whose items pass 100 bytes is refused, nothing changed.
void QVE_VALUE_EDIT(qv::model::ControlRecord* record, std::uint8_t* textArea, char* listState,
                    std::uint8_t* listArea, std::int32_t* listSize);
// The program's own entry, which does nothing.
void QVE_VALU();
}
