// Entries of QV32: the wrappers of device contexts, GDI objects, drawing, text, palettes, resources and GDI+.
// C linkage, caller pops, every item by reference; runtime/entries/graphics.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

#define QV_FAMILY_ROWS "runtime/entries/graphics.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"
