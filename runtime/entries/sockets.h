// Entries of QV32: the Winsock wrapper program QX_WSAT, one Windows Sockets call each, and its two
// error entries. C linkage, caller pops, every item by reference; sockets.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::SocketErrorRecord;

#define QV_FAMILY_ROWS "runtime/entries/sockets.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"
