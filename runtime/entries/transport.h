// Entries of QV32: the socket layer QV_NIO and the Base64 encoder Q_BASE64 of the remote session
// transport. C linkage, caller pops, every item by reference; transport.inc says which are exported.
#pragma once

#include "runtime/entries/records.h"

extern "C" {

using qv::Base64ControlRecord;
using qv::NioConnectionRecord;

// One operation on one connection: the record's function code says which. `data` is the caller's
// data buffer of up to 524288 bytes.
void QV_NIO(NioConnectionRecord* record, void* data);

// Encodes the record's input length bytes of `input` as Base64 text into `output`.
void Q_BASE64(Base64ControlRecord* record, const void* input, char* output);

}  // extern "C"
