// Entries of QV32 of the remote session transport: QV_NIO, QV_CRYPT, QV_XFER, QV_KEEP, Q_BASE64.
// C linkage, caller pops, every item by reference; transport.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::Base64ControlRecord;
using qv::CryptBuffer;
using qv::CryptControlRecord;
using qv::NioConnectionRecord;

#define QV_FAMILY_ROWS "runtime/entries/transport.inc"
#include "runtime/entries/family_declarations.inc"

}  // extern "C"
