// QVECTL07 and QVECTL10, the property dialogs of a static text and of a group box: the control's
// text (the caller's label string), and for the static text its border, sunken look, alignment
// and "Preserve Ampersands"; the mnemonic of the text is checked at OK.
#pragma once

#include <cstdint>

#include "editor/model/control_records.h"

namespace qv::dialogs {
constexpr int kLabelTextLength = 4000;  // the label item of the caption dialogs
}  // namespace qv::dialogs

extern "C" {
// The record, the control's text area (not used), DIALOG-STATE ("I" or "0" in, "O" or "C" out), the
// text of 4000 bytes ended by X'00', the control's number (0 for a new one).
void QVECTL07(qv::model::ControlRecord* record, char* textArea, char* state, char* text, const std::int16_t* control);
void QVECTL10(qv::model::ControlRecord* record, char* textArea, char* state, char* text, const std::int16_t* control);
}
