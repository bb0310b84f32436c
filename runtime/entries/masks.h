// Entries of QV32: the edit masks.
// C linkage, caller pops, every item by reference; runtime/entries/masks.inc says which are exported.
#pragma once

#include <cstdint>

#include "runtime/entries/records.h"

extern "C" {

using qv::DebugBlock;
using qv::LogRecord;

// text: 5000 bytes, the value in text(1:length) on the way out, the typed text ended by X'00' on the
// way in; dataType: the field's data-type code; mask: the field's 1024-byte FIELD-MASK. The result
// is the call's return code (always 0 for QV_MASK).
std::int32_t QV_DEMASK(char* text, const char* dataType, const std::int16_t* length,
                       const qv::LocaleInfo* locale, const void* mask);
std::int32_t QV_MASK(char* text, const char* dataType, const std::int16_t* length,
                     const qv::LocaleInfo* locale, const void* mask);
// Marks the sign tables for recomputation from the next call's LOCALE-INFO.
void QV_MASK_INIT();

}  // extern "C"
