// Entries of QV32: the panel call, the services call, the debug registry and the event log.
// C linkage, caller pops, every item by reference; runtime/entries/core.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

#define QV_FAMILY_ROWS "runtime/entries/core.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"
