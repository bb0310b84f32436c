// Entries of QV32: the wrappers of memory, atoms, processes, environment, system information, locale and files.
// C linkage, caller pops, every item by reference; runtime/entries/system.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/core/debug_records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

void QX_GETCOMMANDLINE(const DebugBlock* caller, char* commandLine);
void QX_ISBADWRITEPTR(const DebugBlock* caller, void* area, const std::int32_t* length,
                      std::int32_t* result);

}  // extern "C"
