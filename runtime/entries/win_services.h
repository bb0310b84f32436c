// Typed calls of the entries the services call uses: the registry and HTML Help. Each calls its
// QX_ entry, so the trace and the kept error are the entry's own.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/entries/call_items.h"
#include "runtime/entries/services.h"

namespace qv::win {

inline HWND htmlHelp(const DebugBlock& b, Item owner, const char* file, Item command, void* data) {
  return win::handle<HWND>(result<&QX_HTMLHELP>(b, owner, file, command, data));
}

inline std::int32_t regCloseKey(const DebugBlock& b, Item key) {
  return result<&QX_REGCLOSEKEY>(b, key);
}

inline std::int32_t regCreateKeyEx(const DebugBlock& b, Item key, const char* subkey, Item reserved,
                                   const char* keyClass, Item options, Item access, void* security,
                                   std::int32_t* newKey, std::int32_t* disposition) {
  return result<&QX_REGCREATEKEYEX>(b, key, subkey, reserved, keyClass, options, access, security, newKey,
                                    disposition);
}

inline std::int32_t regOpenKeyEx(const DebugBlock& b, Item key, const char* subkey, Item options, Item access,
                                 std::int32_t* newKey) {
  return result<&QX_REGOPENKEYEX>(b, key, subkey, options, access, newKey);
}

inline std::int32_t regQueryValueEx(const DebugBlock& b, Item key, const char* name, std::int32_t* reserved,
                                    std::int32_t* type, void* data, std::int32_t* length) {
  return result<&QX_REGQUERYVALUEEX>(b, key, name, reserved, type, data, length);
}

inline std::int32_t regSetValueEx(const DebugBlock& b, Item key, const char* name, Item reserved, Item type,
                                  const void* data, Item length) {
  return result<&QX_REGSETVALUEEX>(b, key, name, reserved, type, data, length);
}

}  // namespace qv::win
