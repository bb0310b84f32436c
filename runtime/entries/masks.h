// Entries of QV32: the edit masks.
// C linkage, caller pops, every item by reference; runtime/entries/masks.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

#define QV_FAMILY_ROWS "runtime/entries/masks.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"
