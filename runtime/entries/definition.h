// Entries of QV32: the panel definition image: packing, format upgrade and string lookup.
// C linkage, caller pops, every item by reference; runtime/entries/definition.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

#define QV_ENTRY(name, reach, keep, result, items) result name items;
#define QV_CALL(name, reach, keep, items, ...) void name items;
#include "runtime/entries/definition.inc"
#undef QV_CALL
#undef QV_ENTRY

}  // extern "C"
