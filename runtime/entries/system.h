// Entries of QV32: the wrappers of memory, atoms, processes, environment, system information, locale and
// files. C linkage, caller pops, every item by reference; runtime/entries/system.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

#define QV_FAMILY_ROWS "runtime/entries/system.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"
