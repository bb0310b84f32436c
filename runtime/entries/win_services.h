// Typed calls of the exported registry entries. Each calls its QX_ entry, so the trace and the kept
// error are the entry's own; those of CryptoAPI, the other registry calls and help are QV32's own.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/entries/call_items.h"
#include "runtime/entries/services.h"

namespace qv::win {

inline std::int32_t regCloseKey(const DebugBlock& b, Item key) {
  return result<&QX_REGCLOSEKEY>(b, key);
}

inline std::int32_t regOpenKeyEx(const DebugBlock& b, Item key, const char* subkey, Item options, Item access,
                                 std::int32_t* newKey) {
  return result<&QX_REGOPENKEYEX>(b, key, subkey, options, access, newKey);
}

inline std::int32_t regQueryValueEx(const DebugBlock& b, Item key, const char* name, std::int32_t* reserved,
                                    std::int32_t* type, void* data, std::int32_t* length) {
  return result<&QX_REGQUERYVALUEEX>(b, key, name, reserved, type, data, length);
}

}  // namespace qv::win
