// Entries of QV32: the wrappers of memory, atoms, processes, environment, system information, locale and
// files. C linkage, caller pops, every item by reference; runtime/entries/system.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

#define QV_ENTRY(name, reach, keep, result, items) result name items;
#define QV_CALL(name, reach, keep, items, ...) void name items;
#include "runtime/entries/system.inc"
#undef QV_CALL
#undef QV_ENTRY

}  // extern "C"
