// Wrappers of resource calls: load a library, find, load, lock and size a resource, and update the
// resources of an executable file (begin, update, end).
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

// The name is a text ("#" and a number for a numeric name); the type item's value is the type
// argument itself. A failure always sets the code that QX_GETLASTERROR reports, but keeps code and
// text for QK_GET_RC_INFO only while tracing.
extern "C" void QX_FINDRESOURCE(const DebugBlock* caller, const std::int32_t* module, const char* name,
                                const std::int32_t* type, std::int32_t* result) {
  Frame f(caller, Entry::QX_FINDRESOURCE);
  f.preCall("FindResource");
  *result = resultItem(
      f.callOut([&] { return FindResourceA(handleOf<HMODULE>(*module), name, handleOf<LPCSTR>(*type)); }));
  if (*result == 0) qv::winapi::wrapperState().lastErrorCode = static_cast<std::int32_t>(f.windowsError());
  f.complete(*result != 0, "FindResource(ResName/Type/hExe/RC)", ">FindResource(ResName/Typ/hExe/RC)", [&] {
    f.value(1, TraceValue::textItem(name));
    f.value(2, TraceValue::number(*type));
    f.value(3, TraceValue::hex(*module));
    f.value(4, TraceValue::hex(*result));
  });
}

// A null name item reaches Windows as a null pointer and is traced as "NULL".
extern "C" void QX_LOADLIBRARY(const DebugBlock* caller, const char* fileName, std::int32_t* result) {
  Frame f(caller, Entry::QX_LOADLIBRARY);
  f.preCall("LoadLibrary");
  *result = resultItem(f.call<&LoadLibraryA>(fileName));
  f.complete(*result != 0, "LoadLibrary         (Name/hModule)", ">LoadLibrary                (Name)", [&] {
    f.value(1, fileName ? TraceValue::textItem(fileName) : TraceValue::text("NULL"));
    if (*result != 0) f.value(2, TraceValue::hex(*result));
  });
}
