// Entries of QV32: the edit masks.
// C linkage, caller pops, every item by reference; runtime/entries/masks.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/core/debug_records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;


}  // extern "C"
