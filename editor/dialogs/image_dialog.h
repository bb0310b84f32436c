// QVECTL09, the "Image Control Properties" dialog: the field that names the picture file at run
// time (its name and a length of 1 to 1023), the image's styles, and whether its tooltip shows the
// file name or a text of its own.
#pragma once

#include "editor/model/control_records.h"

namespace qv::dialogs {
constexpr int kImageTipLength = 300;  // the tooltip item; "." and X'00' stand for the file name
}  // namespace qv::dialogs

extern "C" {
// The record, the control's text area (not used), DIALOG-STATE ("I" or "0" in, "O" or "C" out), the
// control's tooltip of 300 bytes ended by X'00'.
void QVECTL09(qv::model::ControlRecord* record, char* textArea, char* state, char* tip);
}
