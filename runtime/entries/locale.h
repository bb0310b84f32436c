// Entries of QV32: the wrappers of the locale calls that the edit masks use.
// C linkage, caller pops, every item by reference; runtime/entries/locale.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

#define QV_FAMILY_ROWS "runtime/entries/locale.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"
