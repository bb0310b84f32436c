// QVECTL06, the "Combobox Properties" dialog: a combo box's type, sorting and number of list
// entries; its data field (name, type, PICTURE, VALUE, case, runtime behaviour) through the edit
// control dialog over the combo box's own record.
#pragma once

#include <cstdint>

#include "editor/model/control_records.h"

extern "C" {
// Over a copy of the combo box's record, its text area (2024 bytes, the combo definition first),
// the list data state, area and size (handed to the value list) and the dialog state: 'I' or '0'
// in, 'O' (the caller keeps record and text area) or 'C' out.
void QVECTL06(qv::model::ControlRecord* record, std::uint8_t* textArea, char* listState, std::uint8_t* listArea,
              std::int32_t* listSize, char* dialogState);
// Declares the linkage only; never called.
void QV_CTL06_D(char* item);
}
