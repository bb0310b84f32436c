// QVECTL05, the "Listbox Properties" dialog: a list box's four-digit data field, its window style
// and runtime options, the number of its elements and, through the element dialog, their layout.
#pragma once

#include <cstdint>

#include "editor/model/control_records.h"

extern "C" {
// Over a copy of the list box's record, its text area (2024 bytes, the list definition first),
// the list data state, area and size (handed to the value list) and the dialog state: 'I' or '0'
// in, 'O' (the caller keeps the record and text area) or 'C' out.
void QVECTL05(qv::model::ControlRecord* record, std::uint8_t* textArea, char* listState, std::uint8_t* listArea,
              std::int32_t* listSize, char* dialogState);
// Declares the linkage only; never called.
void QV_CTL05_D(char* item);
}
