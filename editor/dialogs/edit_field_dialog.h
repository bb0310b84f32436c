// QVECTL01, "Edit Control Properties": the property dialog of a data entry field (an edit, a
// validated edit, or the edit part of a combo box): its COBOL name, kind, length and PICTURE, VALUE,
// protection, hot returns, look, edit mask, numeric and date/time format. The record comes back
// changed; only DIALOG-STATE "O" tells the caller to keep it.
#pragma once

#include <cstdint>

#include "editor/model/control_records.h"

extern "C" {
// The record, its text area (2500 bytes; a validated edit's begins with its validation
// definition), LIST-DATA-STATE, the values' block by address and its usable size, DIALOG-STATE
// ("I" or "0" in; "O" or "C" out).
void QVECTL01(qv::model::ControlRecord* record, char* textArea, char* listState, unsigned char* listData,
              std::int32_t* listSize, char* dialogState);
// An entry of the same program that only declares its items; never called.
void QVECTL01_D(qv::model::ControlRecord* record, char* textArea, char* listState, unsigned char* listData,
                std::int32_t* listSize, char* dialogState);
}
