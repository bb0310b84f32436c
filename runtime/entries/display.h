// Entries of QV32: the window procedures and callbacks of the display manager. Unlike the other
// entries these have the standard Windows forms (stdcall, items by value), since Windows calls them;
// nothing thrown leaves a window procedure.
#pragma once

#include <windows.h>

#include <cstdint>

extern "C" {

#define QV_FAMILY_ROWS "runtime/entries/display.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"
