// Entries of QV32: the wrappers of device contexts, GDI objects, drawing, text, palettes, resources and GDI+.
// C linkage, caller pops, every item by reference; runtime/entries/graphics.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/core/debug_records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

void QX_BEGINUPDATERESOURCE(const DebugBlock* caller, const char* fileName,
                            const std::int32_t* deleteExisting, std::int32_t* result);

}  // extern "C"
