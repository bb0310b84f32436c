// QVECTL03, the "MultiLine Edit Control Properties" sheet: a free-text field's name and length (its
// PICTURE built from the length, up to 32765), the characters it takes, its case and protection,
// the returns it raises and its window styles.
#pragma once

#include "editor/model/control_records.h"

extern "C" {
// The record, the control's text area (not used), DIALOG-STATE ("I" or "0" in, "O" or "C" out).
void QVECTL03(qv::model::ControlRecord* record, char* textArea, char* state);
}
