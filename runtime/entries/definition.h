// Entries of QV32: the panel definition image: packing, format upgrade and string lookup.
// C linkage, caller pops, every item by reference; runtime/entries/definition.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/core/debug_records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;


}  // extern "C"
