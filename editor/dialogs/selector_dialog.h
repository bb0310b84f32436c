// QVECTL22, the "Selector Field Properties" dialog: a selector's COBOL name and VALUE, the look of
// its button, three runtime options and, through the element dialog, its data type and length.
#pragma once

#include <cstdint>

#include "editor/model/control_records.h"

extern "C" {
// Over a copy of the selector's record, its text area (not used) and the dialog state: 'I' or
// '0' in, 'O' (the caller keeps the record) or 'C' out.
void QVECTL22(qv::model::ControlRecord* record, std::uint8_t* textArea, char* dialogState);
// Declares the linkage only; never called.
void QV_CTL22_D(char* item);
}
