// QVECTL02 and QVECTL04, the property dialogs of a check box and of a radio button: one design
// built twice. Each edits the button's field name, caption (one line or several), look, label
// position, side, the two return options and, for the check box, its states.
#pragma once

#include <cstdint>

#include "editor/model/control_records.h"

extern "C" {
// The record, the control's text area (not used), DIALOG-STATE ("I" or "0" in, "O" or "C" out), the
// caption of 4000 bytes ended by X'00' (100 characters used), the control's number (0 for a new one).
void QVECTL02(qv::model::ControlRecord* record, char* textArea, char* state, char* label, const std::int16_t* control);
void QVECTL04(qv::model::ControlRecord* record, char* textArea, char* state, char* label, const std::int16_t* control);
}
