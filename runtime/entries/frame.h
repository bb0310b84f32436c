// Entries of QV32: the wrapper program's own entries: the kept error, bit, logic and block utilities.
// C linkage, caller pops, every item by reference; runtime/entries/frame.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

void QK_BIGFILL(const std::int32_t* length, const char* fill, void* target);
void QK_BIGMOVE(const std::int32_t* length, const void* source, void* target);
void QK_BITPACK(const std::int16_t* count, const char* flags, char* packed);
void QK_BITUNPACK(const std::int16_t* count, char* flags, const char* packed);
void QK_GET_RC_INFO(qv::RcInfoRecord* record);
void QV_API();
void QX_AND(const DebugBlock* caller, const std::int32_t* pattern, std::int32_t* value);
void QX_ANDT(const DebugBlock* caller, const std::int32_t* pattern, const std::int32_t* value,
             std::int32_t* result);
void QX_BIGFILL(const DebugBlock* caller, const std::int32_t* length, const char* fill, void* target);
void QX_BIGMOVE(const DebugBlock* caller, const std::int32_t* length, const void* source, void* target);
void QX_BITPACK(const DebugBlock* caller, const std::int16_t* count, const char* flags, char* packed);
void QX_BITUNPACK(const DebugBlock* caller, const std::int16_t* count, char* flags, const char* packed);
void QX_GETLASTERROR(const DebugBlock* caller, std::int32_t* code);
void QX_NONFATALMESSAGEBOX(const DebugBlock* caller, const std::int32_t* owner, const qv::WindowCell* cell,
                           const char* text);
void QX_NOT(const DebugBlock* caller, std::int32_t* value);
void QX_OR(const DebugBlock* caller, const std::int32_t* pattern, std::int32_t* value);
void QX_XOR(const DebugBlock* caller, const std::int32_t* pattern, std::int32_t* value);

}  // extern "C"
