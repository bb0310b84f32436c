// Entries of QV32: the wrappers of device contexts, GDI objects, drawing, text, palettes, resources and GDI+.
// C linkage, caller pops, every item by reference; runtime/entries/graphics.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

#define QV_ENTRY(name, reach, keep, result, items) result name items;
#define QV_CALL(name, reach, keep, items, ...) void name items;
#include "runtime/entries/graphics.inc"
#undef QV_CALL
#undef QV_ENTRY

}  // extern "C"
