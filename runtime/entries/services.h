// Entries of QV32: the wrappers of the registry, clipboard, common dialogs, printers, help, COM, shell and CryptoAPI.
// C linkage, caller pops, every item by reference; runtime/entries/services.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/core/debug_records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;


}  // extern "C"
