// Wrappers of global memory blocks and of virtual memory. The blocks belong to the caller, who
// frees them with QX_GLOBALFREE or QX_VIRTUALFREE.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// The size in decimal, then flags and handle in hexadecimal.
void blockValues(Frame& f, std::int32_t size, std::int32_t flags, std::int32_t handle) {
  f.value(1, TraceValue::number(size));
  f.value(2, TraceValue::hex(flags));
  f.value(3, TraceValue::hex(handle));
}

void virtualValues(Frame& f, std::int32_t size, std::int32_t type, std::int32_t protection,
                   const void* address) {
  f.value(1, TraceValue::number(size));
  f.value(2, TraceValue::hex(type));
  f.value(3, TraceValue::hex(protection));
  f.value(4, TraceValue::hex(resultItem(address)));
}

}  // namespace

extern "C" void QX_GLOBALALLOC(const DebugBlock* caller, const std::int32_t* flags, const std::int32_t* size,
                               std::int32_t* handle) try {
  Frame f(caller, Entry::QX_GLOBALALLOC);
  f.preCall("GlobalAlloc");
  *handle = resultItem(f.call<&GlobalAlloc>(flags, size));
  f.complete(*handle != 0, "GlobalAlloc   (Size/Flags/hGlobal)", ">GlobalAlloc  (Size/Flags/hGlobal)",
             [&] { blockValues(f, *size, *flags, *handle); });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GLOBALALLOC);
}

extern "C" void QX_GLOBALREALLOC(const DebugBlock* caller, const std::int32_t* handle,
                                 const std::int32_t* size, const std::int32_t* flags,
                                 std::int32_t* newHandle) try {
  Frame f(caller, Entry::QX_GLOBALREALLOC);
  f.preCall("GlobalReAlloc");
  *newHandle = resultItem(f.call<&GlobalReAlloc>(handle, size, flags));
  f.complete(*newHandle != 0, "GlobalReAlloc (Size/Flags/hGlobal)", ">GlobalReAlloc (Size/Flag/hGlobal)",
             [&] { blockValues(f, *size, *flags, *newHandle); });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GLOBALREALLOC);
}

// A handle of 0 reaches no Windows call: the result item keeps what the caller put there, and
// the test below judges that value.
extern "C" void QX_GLOBALFREE(const DebugBlock* caller, const std::int32_t* handle,
                              std::int32_t* result) try {
  Frame f(caller, Entry::QX_GLOBALFREE);
  f.preCall("GlobalFree");
  if (*handle != 0) *result = resultItem(f.call<&GlobalFree>(handle));
  f.complete(*result == 0, "GlobalFree            (hGlobal/RC)", ">GlobalFree           (hGlobal/RC)", [&] {
    f.value(1, TraceValue::hex(*handle));
    f.value(2, TraceValue::hex(*result));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GLOBALFREE);
}

extern "C" void QX_GLOBALLOCK(const DebugBlock* caller, const std::int32_t* handle, void** address) try {
  Frame f(caller, Entry::QX_GLOBALLOCK);
  f.preCall("GlobalLock");
  *address = f.call<&GlobalLock>(handle);
  f.complete(*address != nullptr, "GlobalLock         (hGlobal/lpMem)", ">GlobalLock        (hGlobal/lpMem)",
             [&] {
               f.value(1, TraceValue::hex(*handle));
               f.value(2, TraceValue::hex(resultItem(*address)));
             });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GLOBALLOCK);
}

// The pointer item holds an address inside a block; its value goes to Windows.
extern "C" void QX_GLOBALHANDLE(const DebugBlock* caller, void* const* address, std::int32_t* handle) try {
  Frame f(caller, Entry::QX_GLOBALHANDLE);
  f.preCall("GlobalHandle");
  *handle = resultItem(f.callOut([&] { return GlobalHandle(*address); }));
  f.complete(*handle != 0, "GlobalHandle       (lpMem/hGlobal)", ">GlobalHandle      (lpMem/hGlobal)", [&] {
    f.value(1, TraceValue::hex(resultItem(*address)));
    f.value(2, TraceValue::hex(*handle));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GLOBALHANDLE);
}

// The address item's value is the wished start (0: Windows chooses); the result is a pointer item.
extern "C" void QX_VIRTUALALLOC(const DebugBlock* caller, void* const* address, const std::int32_t* size,
                                const std::int32_t* allocationType, const std::int32_t* protection,
                                void** result) {
  Frame f(caller, Entry::QX_VIRTUALALLOC);
  f.preCall("VirtualAlloc");
  *result = f.callOut([&] {
    return VirtualAlloc(*address, static_cast<SIZE_T>(*size), static_cast<DWORD>(*allocationType),
                        static_cast<DWORD>(*protection));
  });
  f.complete(*result != nullptr, "VirtualAlloc (Size/Alloc/Prot/Adr)", ">VirtualAlloc    (Size/Alloc/Prot)",
             [&] { virtualValues(f, *size, *allocationType, *protection, *result); });
}

// The line before the call names what is to be freed; a success writes nothing more.
extern "C" void QX_VIRTUALFREE(const DebugBlock* caller, void* const* address, const std::int32_t* size,
                               const std::int32_t* freeType, std::int32_t* result) {
  Frame f(caller, Entry::QX_VIRTUALFREE);
  f.preCall("VirtualFree");
  if (f.tracing()) {
    f.label("VirtualFree      (Size/Flags/Addr)");
    f.value(1, TraceValue::number(*size));
    f.value(2, TraceValue::hex(*freeType));
    f.value(3, TraceValue::hex(resultItem(*address)));
    f.write();
  }
  *result = f.callOut(
      [&] { return VirtualFree(*address, static_cast<SIZE_T>(*size), static_cast<DWORD>(*freeType)); });
  if (*result != 0) return;
  qv::blankRecord(f.record());
  f.label(">VirtualFree");
  f.keepWindowsError();
}
