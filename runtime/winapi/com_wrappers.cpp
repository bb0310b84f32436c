// Wrappers of the COM library calls: initialising and ending COM on the calling thread, class and
// interface identifiers from their text form, creating an object and task memory. The HRESULT
// reaches the caller in its item, and a traced failure keeps it with its system text.
#include <windows.h>
// The headers below need the types of windows.h.
#include <objbase.h>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

extern "C" void QX_CLSIDFROMSTRING(const DebugBlock* caller, const wchar_t* text, void* clsid,
                                   std::int32_t* result) try {
  Frame f(caller, Entry::QX_CLSIDFROMSTRING);
  *result =
      f.callReturningCode([&] { return qv::winapi::invokeWithItems<&CLSIDFromString>(text, clsid); }, S_OK);
  f.complete(*result == S_OK, "CLSIDFromString", ">CLSIDFromString");
} catch (...) {
  qv::winapi::entryFailed(Entry::QX_CLSIDFROMSTRING);
}

// The identifiers are records passed by address; the outer object and the context by value.
extern "C" void QX_COCREATEINSTANCE(const DebugBlock* caller, const void* clsid, const std::int32_t* outer,
                                    const std::int32_t* context, const void* iid, std::int32_t* object,
                                    std::int32_t* result) {
  Frame f(caller, Entry::QX_COCREATEINSTANCE);
  f.preCall("CoCreateInstance");
  *result = f.callReturningCode(
      [&] {
        // Windows takes the identifiers as references: a missing record cannot be handed on.
        if (!clsid || !iid) return E_POINTER;
        return CoCreateInstance(
            *static_cast<const CLSID*>(clsid), qv::winapi::handleOf<IUnknown*>(outer ? *outer : 0),
            static_cast<DWORD>(*context), *static_cast<const IID*>(iid), reinterpret_cast<void**>(object));
      },
      S_OK);
  f.complete(*result == S_OK, "CoCreateInstance", ">CoCreateInstance");
}

// The context item is set to the task context; the HRESULT is the entry's return value.
extern "C" std::int32_t QX_COGETMALLOC(const DebugBlock* caller, std::int32_t* context,
                                       std::int32_t* allocator) {
  Frame f(caller, Entry::QX_COGETMALLOC);
  f.preCall("CoGetMalloc");
  *context = MEMCTX_TASK;
  const std::int32_t hr = f.callReturningCode(
      [&] { return qv::winapi::invokeWithItems<&CoGetMalloc>(context, allocator); }, S_OK);
  f.complete(hr == S_OK, "CoGetMalloc", ">CoGetMalloc");
  return hr;
}

// 0 (initialised now) and 1 (already initialised on this thread) both need a QX_COUNINITIALIZE.
extern "C" std::int32_t QX_COINITIALIZEEX(const DebugBlock* caller, const std::int32_t* reserved,
                                          const std::int32_t* model) {
  Frame f(caller, Entry::QX_COINITIALIZEEX);
  f.preCall("CoInitializeEx");
  const std::int32_t hr = f.callReturningCode(
      [&] { return qv::winapi::invokeWithItems<&CoInitializeEx>(reserved, model); }, S_OK);
  const bool ok = hr == S_OK || hr == S_FALSE;
  f.complete(ok, "CoInitializeEx", ">CoInitializeEx", [&] {
    f.value(1, TraceValue::number(hr));
    if (ok) f.value(2, TraceValue::text("(OK)"));
  });
  return hr;
}

// The item is the block itself: its address is what is freed.
extern "C" void QX_COTASKMEMFREE(const DebugBlock* caller, void* block) {
  Frame f(caller, Entry::QX_COTASKMEMFREE);
  f.preCall("CoTaskMemFree");
  f.call<&CoTaskMemFree>(qv::winapi::address(block));
}

extern "C" void QX_COUNINITIALIZE(const DebugBlock* caller) {
  Frame f(caller, Entry::QX_COUNINITIALIZE);
  f.value(2, TraceValue::text("Can not fail"));
  f.preCall("CoUninitialize");
  f.call<&CoUninitialize>();
}

// The status reaches the caller through the result item; a traced failure keeps it.
extern "C" void QX_IIDFROMSTRING(const DebugBlock* caller, const wchar_t* text, void* iid,
                                 std::int32_t* result) try {
  Frame f(caller, Entry::QX_IIDFROMSTRING);
  *result = f.callReturningCode([&] { return qv::winapi::invokeWithItems<&IIDFromString>(text, iid); }, S_OK);
  f.complete(*result == S_OK, "IIDFromString", ">IIDFromString");
} catch (...) {
  qv::winapi::entryFailed(Entry::QX_IIDFROMSTRING);
}
