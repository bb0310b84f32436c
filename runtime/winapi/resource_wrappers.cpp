// Wrappers of resource calls: load a library, find, load, lock and size a resource, and update the
// resources of an executable file (begin, update, end).
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;
using qv::winapi::handleOf;
using qv::winapi::resultItem;

extern "C" void QX_BEGINUPDATERESOURCE(const DebugBlock* caller, const char* fileName,
                                       const std::int32_t* deleteExisting, std::int32_t* result) {
  Frame f(caller, Entry::QX_BEGINUPDATERESOURCE);
  f.preCall("BeginUpdateResource");
  *result = resultItem(f.call<&BeginUpdateResourceA>(fileName, deleteExisting));
  f.complete(*result != 0, "BeginUpdateResource (Exe/Flg/hExe)", ">BeginUpdateResource (Exe/Flg/hEx)", [&] {
    f.value(1, TraceValue::textItem(fileName));
    f.value(2, TraceValue::hex(*deleteExisting));
    f.value(3, TraceValue::number(*result));
  });
}

// A non-zero discard flag drops the updates; the update handle is spent either way.
extern "C" void QX_ENDUPDATERESOURCE(const DebugBlock* caller, const std::int32_t* update,
                                     const std::int32_t* discard, std::int32_t* result) {
  Frame f(caller, Entry::QX_ENDUPDATERESOURCE);
  f.preCall("EndUpdateResource");
  *result = f.call<&EndUpdateResourceA>(update, discard);
  f.complete(*result != 0, "EndUpdateResource   (hExe/Flag/RC)", ">EndUpdateResource  (hExe/Flag/RC)", [&] {
    f.value(1, TraceValue::hex(*update));
    f.value(2, TraceValue::hex(*discard));
    f.value(3, TraceValue::number(*result));
  });
}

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

extern "C" void QX_LOADRESOURCE(const DebugBlock* caller, const std::int32_t* module,
                                const std::int32_t* resource, std::int32_t* result) {
  Frame f(caller, Entry::QX_LOADRESOURCE);
  f.preCall("LoadResource");
  *result = resultItem(f.call<&LoadResource>(module, resource));
  f.complete(*result != 0, "LoadResource   (hExe/hRes/hGlobal)", ">LoadResource  (hExe/hRes/hGlobal)", [&] {
    f.value(1, TraceValue::hex(*module));
    f.value(2, TraceValue::hex(*resource));
    f.value(3, TraceValue::hex(*result));
  });
}

// The result is the address of the resource's bytes inside the loaded module.
extern "C" void QX_LOCKRESOURCE(const DebugBlock* caller, const std::int32_t* data, std::int32_t* result) {
  Frame f(caller, Entry::QX_LOCKRESOURCE);
  f.preCall("LockResource");
  *result = resultItem(f.call<&LockResource>(data));
  f.complete(*result != 0, "LockResource     (hResource/lpRes)", ">LockResource    (hResource/lpRes)", [&] {
    f.value(1, TraceValue::hex(*data));
    f.value(2, TraceValue::hex(*result));
  });
}

extern "C" void QX_SIZEOFRESOURCE(const DebugBlock* caller, const std::int32_t* module,
                                  const std::int32_t* resource, std::int32_t* result) {
  Frame f(caller, Entry::QX_SIZEOFRESOURCE);
  f.preCall("SizeofResource");
  *result = static_cast<std::int32_t>(f.call<&SizeofResource>(module, resource));
  f.complete(*result != 0, "SizeofResource    (hExe/hRes/Size)", ">SizeofResource   (hExe/hRes/Size)", [&] {
    f.value(1, TraceValue::hex(*module));
    f.value(2, TraceValue::hex(*resource));
    f.value(3, TraceValue::number(*result));
  });
}

// Type and name always go as texts, never as integer ids; the language is the low 16 bits of its
// item, and `size` bytes of the data area are written.
extern "C" void QX_UPDATERESOURCE(const DebugBlock* caller, const std::int32_t* update, const char* type,
                                  const char* name, const std::int32_t* language, const void* data,
                                  const std::int32_t* size, std::int32_t* result) {
  Frame f(caller, Entry::QX_UPDATERESOURCE);
  f.preCall("UpdateResource");
  *result = f.call<&UpdateResourceA>(update, type, name, language, qv::winapi::address(data), size);
  f.complete(*result != 0, "UpdateResource  (Resource/Size/RC)", ">UpdateResource (Resource/Size/RC)", [&] {
    f.value(1, TraceValue::textItem(name));
    f.value(2, TraceValue::number(*size));
    f.value(3, TraceValue::number(*result));
  });
}
