// Entries of QV32: the wrappers of the locale calls that the edit masks use.
// C linkage, caller pops, every item by reference; runtime/entries/locale.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

// systemTime is a SYSTEMTIME record; picture may be null for the locale's own format.
void QX_GETDATEFORMAT(const DebugBlock* caller, const std::int32_t* locale, const std::int32_t* flags,
                      const void* systemTime, const char* picture, char* output, const std::int32_t* size,
                      std::int32_t* result);
void QX_GETLOCALEINFO(const DebugBlock* caller, const std::int32_t* locale, const std::int32_t* type,
                      char* buffer, const std::int32_t* size, std::int32_t* result);
void QX_GETTIMEFORMAT(const DebugBlock* caller, const std::int32_t* locale, const std::int32_t* flags,
                      const void* systemTime, const char* picture, char* output, const std::int32_t* size,
                      std::int32_t* result);
void QX_GETUSERDEFAULTLCID(const DebugBlock* caller, std::int32_t* result);

}  // extern "C"
