// Entries of QV32: the wrappers of windows, messages, input, dialogs, menus, window classes and common
// controls. C linkage, caller pops, every item by reference; runtime/entries/ui.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

#define QV_FAMILY_ROWS "runtime/entries/ui.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"
