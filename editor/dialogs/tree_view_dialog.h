// QVECTL17, the "Treeview Properties" sheet: a tree view's four-digit data field, its styles and
// returns, and its definition block: the number of elements, the shown and the key data (each
// described through the element dialog) and the three event ids.
#pragma once

#include <cstdint>

#include "editor/model/control_records.h"

extern "C" {
// The record, the text area of 2024 bytes (its first 115 the tree view's definition), DIALOG-STATE
// ("I" or "0" in, "O" or "C" out).
void QVECTL17(qv::model::ControlRecord* record, std::uint8_t* textArea, char* dialogState);
}
