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

// One operation on one connection: the record's function code says which. `data` is the caller's
// data buffer of up to 524288 bytes.
void QV_NIO(NioConnectionRecord* record, void* data);

// One function of the link encryption on one link's crypt record: the record's function code
// says which; the buffer carries its data in place.
void QV_CRYPT(CryptControlRecord* record, CryptBuffer* buffer);

// Fetches the file that `fileName` names at the other end of the session into the local cache and
// puts the local path in its place. `connection` holds the address of the session link's record.
// Returns the status of the fetch (a COBOL caller finds it in RETURN-CODE): 0 the local copy is
// the file's, else the reason it is not.
std::int32_t QV_XFER(const std::uint32_t* connection, char* fileName);

// Sends one keep-alive record on the session link whose record's address `connection` holds.
void QV_KEEP(const std::uint32_t* connection);

// Encodes the record's input length bytes of `input` as Base64 text into `output`.
void Q_BASE64(Base64ControlRecord* record, const void* input, char* output);

}  // extern "C"
