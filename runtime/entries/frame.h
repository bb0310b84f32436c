// Entries of QV32: the wrapper program's own entries: the kept error, bit, logic and block utilities.
// C linkage, caller pops, every item by reference; runtime/entries/frame.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

#define QV_FAMILY_ROWS "runtime/entries/frame.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"
