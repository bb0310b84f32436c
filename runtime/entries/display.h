// Entries of QV32: the window procedures and callbacks of the display manager. Unlike the other
// entries these have the standard Windows forms (stdcall, items by value), since Windows calls them;
// nothing thrown leaves a window procedure.
#pragma once

#include <windows.h>

#include <cstdint>

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

#define QV_ENTRY(name, reach, keep, result, items) result name items;
#define QV_CALL(name, reach, keep, items, ...) void name items;
#include "runtime/entries/display.inc"
#undef QV_CALL
#undef QV_ENTRY

}  // extern "C"
