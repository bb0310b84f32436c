// QVE-FEFF, the "Font Effects" dialog over one control's font entry: the slant of its text line in
// whole degrees and a custom boldness, changed in place on OK when they lie in range.
#pragma once

#include "editor/model/control_records.h"

extern "C" {
// Shows nothing for an entry without a font (its first 48 bytes X'00'); otherwise a slant of -360
// to 360 degrees and a weight of 101 to 1000 are stored on OK, each apart, an out-of-range value
// left as it was; Cancel and the close box keep the entry. The dialog is closed before the return.
void QVE_FEFF(qv::model::FontEntry* font);
}
