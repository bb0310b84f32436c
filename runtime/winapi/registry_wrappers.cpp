// Wrappers of the registry calls. The registry functions report their errors through their return
// code, which goes into the caller's result item; the same code is what a failure keeps.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// The registry sets no thread error of its own, so GetLastError alone would keep "The operation
// completed successfully." for a failed call: the return code is made the error the frame keeps.
template <auto Fn, class... Items>
std::int32_t callRegistry(Frame& f, Items... items) {
  return static_cast<std::int32_t>(f.callReturningCode([&] { return qv::winapi::invokeWithItems<Fn>(items...); },
                                                       static_cast<LONG>(ERROR_SUCCESS)));
}

// A name or subkey item as it stands, its X'00' and what follows it included.
TraceValue nameBytes(const char* item) {
  return item ? TraceValue::bytes(item, 20) : TraceValue();
}

// The values that the query and the set lines share: name, type, data, length and return code.
void valueLine(Frame& f, const char* name, const std::int32_t* type, const void* data,
               const std::int32_t* length, std::int32_t rc) {
  f.value(1, nameBytes(name));
  if (type) f.value(2, TraceValue::hex(*type));
  if (data) {
    f.value(3, TraceValue::bytes(data, 15));
    f.record().FORMAT_FLAGS[2] = 'H';
  }
  if (length) f.value(4, TraceValue::number(*length));
  f.value(5, TraceValue::number(rc));
}

}  // namespace

extern "C" void QX_REGCLOSEKEY(const DebugBlock* caller, const std::int32_t* key, std::int32_t* result) try {
  Frame f(caller, Entry::QX_REGCLOSEKEY);
  f.preCall("RegCloseKey");
  *result = callRegistry<&RegCloseKey>(f, key);
  f.complete(*result == 0, "RegCloseKey              (hKey/RC)", ">RegCloseKey             (hKey/RC)", [&] {
    f.value(1, TraceValue::hex(*key));
    f.value(2, TraceValue::hex(*result));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_REGCLOSEKEY);
}

// Failure is judged by the key handle alone: a call that leaves a handle in the item succeeded.
extern "C" void QX_REGCREATEKEYEX(const DebugBlock* caller, const std::int32_t* key, const char* subkey,
                                  const std::int32_t* reserved, const char* keyClass,
                                  const std::int32_t* options, const std::int32_t* access, void* security,
                                  std::int32_t* newKey, std::int32_t* disposition, std::int32_t* result) {
  Frame f(caller, Entry::QX_REGCREATEKEYEX);
  f.preCall("RegCreateKeyEx");
  *result = callRegistry<&RegCreateKeyExA>(f, key, subkey, reserved, keyClass, options, access, security,
                                           newKey, disposition);
  const std::int32_t handle = newKey ? *newKey : 0;
  const bool ok = handle != 0;
  f.complete(ok, "RegCreateKeyEx       (Subkey/hKey)", ">RegCreateKeyEx   (Subkey/hKey/RC)", [&] {
    f.value(1, nameBytes(subkey));
    f.value(2, TraceValue::hex(handle));
    if (!ok) f.value(3, TraceValue::number(*result));
  });
}

extern "C" void QX_REGDELETEVALUE(const DebugBlock* caller, const std::int32_t* key, const char* name,
                                  std::int32_t* result) {
  Frame f(caller, Entry::QX_REGDELETEVALUE);
  f.preCall("RegDeleteValue");
  *result = callRegistry<&RegDeleteValueA>(f, key, name);
  f.complete(*result == 0, "RegDeleteVAlue      (Name/hKey/RC)", ">RegDeleteValue     (Name/hKey/RC)", [&] {
    f.value(1, nameBytes(name));
    f.value(2, TraceValue::hex(*key));
    f.value(5, TraceValue::number(*result));
  });
}

extern "C" void QX_REGOPENKEYEX(const DebugBlock* caller, const std::int32_t* key, const char* subkey,
                                const std::int32_t* options, const std::int32_t* access, std::int32_t* newKey,
                                std::int32_t* result) try {
  Frame f(caller, Entry::QX_REGOPENKEYEX);
  f.preCall("RegOpenKeyEx");
  *result = callRegistry<&RegOpenKeyExA>(f, key, subkey, options, access, newKey);
  f.complete(*result == 0, "RegOpenKeyEx         (Subkey/hKey)", ">RegOpenKeyEx        (Subkey/hKey)", [&] {
    f.value(1, nameBytes(subkey));
    if (newKey) f.value(2, TraceValue::hex(*newKey));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_REGOPENKEYEX);
}

// The reserved item's address goes to Windows as the reserved pointer: callers pass an item
// without storage there.
extern "C" void QX_REGQUERYVALUEEX(const DebugBlock* caller, const std::int32_t* key, const char* name,
                                   std::int32_t* reserved, std::int32_t* type, void* data,
                                   std::int32_t* length, std::int32_t* result) try {
  Frame f(caller, Entry::QX_REGQUERYVALUEEX);
  f.preCall("RegQueryValueEx");
  *result = callRegistry<&RegQueryValueExA>(f, key, name, reserved, type, qv::winapi::address(data), length);
  f.complete(*result == 0, "RegQueryValueEx   (Name/Type/Data)", ">RegQueryValueEx  (Name/Type/Data)",
             [&] { valueLine(f, name, type, data, length, *result); });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_REGQUERYVALUEEX);
}

extern "C" void QX_REGSETVALUEEX(const DebugBlock* caller, const std::int32_t* key, const char* name,
                                 const std::int32_t* reserved, const std::int32_t* type, const void* data,
                                 const std::int32_t* length, std::int32_t* result) {
  Frame f(caller, Entry::QX_REGSETVALUEEX);
  f.preCall("RegSetValueEx");
  *result = callRegistry<&RegSetValueExA>(f, key, name, reserved, type, qv::winapi::address(data), length);
  f.complete(*result == 0, "RegSetValueEx     (Name/Type/Data)", ">RegSetValueEx    (Name/Type/Data)",
             [&] { valueLine(f, name, type, data, length, *result); });
}
