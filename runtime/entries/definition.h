// Entries of QV32: the panel definition image: packing, format upgrade and string lookup.
// C linkage, caller pops, every item by reference; runtime/entries/definition.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

#define QV_FAMILY_ROWS "runtime/entries/definition.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"
