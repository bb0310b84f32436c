// QVECTL18, QVECTL19 and QVECTL23, the property dialogs of a horizontal line, a vertical line and a
// progress bar: a line's thickness and fill colour, a bar's field name and look.
#pragma once

#include "editor/model/control_records.h"

extern "C" {
// The record, the control's text area (not used), DIALOG-STATE ("I" or "0" in, "O" or "C" out) and
// the label item (not used).
void QVECTL18(qv::model::ControlRecord* record, char* textArea, char* state, char* label);
void QVECTL19(qv::model::ControlRecord* record, char* textArea, char* state, char* label);
// The same without a label; "o" in place of "O" when the bar's style words changed, since a
// progress bar's style cannot change on its live control.
void QVECTL23(qv::model::ControlRecord* record, char* textArea, char* state);
}
