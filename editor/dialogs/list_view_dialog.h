// QVECTL16, the "Listview Properties" sheet: a list view's nine-digit data field, its styles and
// runtime options, the number of its columns and buffer rows, its caching, its event ids and, per
// column, the heading, width, justification, data name and description.
#pragma once

#include <cstdint>

#include "editor/model/control_records.h"

namespace qv::dialogs {
constexpr int kListViewTextAreaLength = 2500;
}

extern "C" {
// Over a copy of the list view's record, its text area (2500 bytes, the list definition first)
// and the dialog state: 'I' or '0' in, 'O' (the caller keeps record and text area) or 'C' out.
// Headings are stored as extra strings of the current panel at once, also when cancelled.
void QVECTL16(qv::model::ControlRecord* record, std::uint8_t* textArea, char* dialogState);
// Declares the linkage only; never called.
void QV_CTL16_D(char* item);
}
