// Entries of QV32: the socket layer QV_NIO and the Base64 encoder Q_BASE64 of the remote session
// transport. C linkage, caller pops, every item by reference; transport.inc says which are exported.
#pragma once

#include "runtime/entries/records.h"

extern "C" {

using qv::Base64ControlRecord;
using qv::NioConnectionRecord;

#define QV_FAMILY_ROWS "runtime/entries/transport.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"
