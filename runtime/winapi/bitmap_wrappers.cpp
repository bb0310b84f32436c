// Wrappers of bitmaps, icons, cursors and images: making, loading, copying and reading them. What
// they make or load belongs to the caller; bitmaps are released with QX_DELETEOBJECT.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

// The mask and colour bitmaps that Windows puts into the ICONINFO are the caller's to delete.
extern "C" void QX_GETICONINFO(const DebugBlock* caller, const std::int32_t* icon, void* iconInfo,
                               std::int32_t* result) {
  static_assert(sizeof(ICONINFO) == 20, "the caller's ICONINFO is 20 bytes");
  Frame f(caller, Entry::QX_GETICONINFO);
  f.preCall("GetIconInfo");
  *result = f.call<&GetIconInfo>(icon, static_cast<ICONINFO*>(iconInfo));
  f.complete(*result != 0, "GetIconInfo                (hIcon)", ">GetIconInfo", [&] {
    if (*result != 0) f.value(1, TraceValue::hex(*icon));
  });
}

// The name item's first 4 bytes are the name argument: an integer resource id (the system's
// standard cursors) or the address of a name.
extern "C" void QX_LOADCURSOR(const DebugBlock* caller, const std::int32_t* instance,
                              const std::int32_t* name, std::int32_t* result) try {
  Frame f(caller, Entry::QX_LOADCURSOR);
  f.preCall("LoadCursor");
  *result = resultItem(
      f.callOut([&] { return LoadCursorA(handleOf<HINSTANCE>(*instance), handleOf<LPCSTR>(*name)); }));
  f.complete(*result != 0, "LoadCursor        (hInst/hCursor)", ">LoadCursor        (hInst/hCursor)", [&] {
    f.value(1, TraceValue::hex(*instance));
    f.value(2, TraceValue::hex(*result));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_LOADCURSOR);
}

extern "C" void QX_LOADICON(const DebugBlock* caller, const std::int32_t* instance, const std::int32_t* name,
                            std::int32_t* result) try {
  Frame f(caller, Entry::QX_LOADICON);
  f.preCall("LoadIcon");
  *result = resultItem(
      f.callOut([&] { return LoadIconA(handleOf<HINSTANCE>(*instance), handleOf<LPCSTR>(*name)); }));
  f.complete(*result != 0, "LoadIcon             (hInst/hIcon)", ">LoadIcon                  (hInst)", [&] {
    f.value(1, TraceValue::hex(*instance));
    if (*result != 0) f.value(2, TraceValue::hex(*result));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_LOADICON);
}

// A failure keeps its code on every call, tracing or not, so that a caller can ask why an image
// did not load; the text is emptied with it, since it would belong to an earlier code. While
// tracing the usual capture then keeps code and text again.
extern "C" void QX_LOADIMAGE(const DebugBlock* caller, const std::int32_t* instance, const char* name,
                             const std::int32_t* type, const std::int32_t* width, const std::int32_t* height,
                             const std::int32_t* flags, std::int32_t* result) try {
  Frame f(caller, Entry::QX_LOADIMAGE);
  f.preCall("LoadImage");
  *result = resultItem(f.call<&LoadImageA>(instance, name, type, width, height, flags));
  if (*result == 0) {
    qv::winapi::WrapperState& s = qv::winapi::wrapperState();
    s.keptCode = static_cast<std::int32_t>(f.windowsError());
    s.keptText[0] = '\0';
  }
  f.complete(*result != 0, "LoadImage      (Name/hInst/hImage)", ">LoadImage     (Name/hInst/hImage)", [&] {
    f.value(1, TraceValue::textItem(name));
    f.value(2, TraceValue::hex(*instance));
    f.value(3, TraceValue::hex(*result));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_LOADIMAGE);
}
