// Entries of QV32: the wrappers of the locale calls that the edit masks use.
// C linkage, caller pops, every item by reference; runtime/entries/locale.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/core/debug_records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

}  // extern "C"
