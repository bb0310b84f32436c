// Entries of QV32: the wrappers of the registry, clipboard, common dialogs, printers, help, COM,
// shell and CryptoAPI. C linkage, caller pops, every item by reference; services.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

#define QV_FAMILY_ROWS "runtime/entries/services.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"
