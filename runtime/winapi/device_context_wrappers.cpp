// Wrappers that open, query, convert and release device contexts, and the system metrics.
// The device contexts they return belong to the caller (QX_DELETEDC or QX_RELEASEDC).
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;
using qv::winapi::resultItem;

extern "C" void QX_CREATECOMPATIBLEDC(const DebugBlock* caller, const std::int32_t* dc,
                                      std::int32_t* result) {
  Frame f(caller, Entry::QX_CREATECOMPATIBLEDC);
  f.preCall("CreateCompatibleDC");
  *result = resultItem(f.call<&CreateCompatibleDC>(dc));
  if (*result == 0) f.complete(false, {}, ">CreateCompatibleDC");
}

// The four names and the DEVMODE reach Windows as the caller's addresses; a null one stays null.
extern "C" void QX_CREATEDC(const DebugBlock* caller, const char* driver, const char* device,
                            const char* output, const void* devMode, std::int32_t* result) {
  Frame f(caller, Entry::QX_CREATEDC);
  f.preCall("CreatDC");
  *result = resultItem(f.call<&CreateDCA>(driver, device, output, static_cast<const DEVMODEA*>(devMode)));
  if (*result == 0) f.complete(false, {}, ">CreateDC");
}

extern "C" void QX_DELETEDC(const DebugBlock* caller, const std::int32_t* dc, std::int32_t* result) {
  Frame f(caller, Entry::QX_DELETEDC);
  f.preCall("DeleteDC");
  const std::int32_t deleted = f.call<&DeleteDC>(dc);
  f.complete(true, "DeleteDC                (hDC/BOOL)", {}, [&] {
    f.value(1, TraceValue::hex(*dc));
    f.value(2, TraceValue::hex(deleted));
  });
  *result = deleted;
}

// The entry has no DEBUG-BLOCK of its own, so its lines name the caller of the last traced entry.
extern "C" void QX_DPTOLP(const std::int32_t* dc, void* points, const std::int32_t* count,
                          std::int32_t* result) {
  qv::winapi::registerWrapperProgram();
  Frame f(Entry::QX_DPTOLP);
  f.preCall("DPtoLP");
  const std::int32_t converted = f.call<&DPtoLP>(dc, static_cast<POINT*>(points), count);
  *result = converted;
}

extern "C" void QX_GETDC(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETDC);
  f.preCall("GetDC");
  *result = resultItem(f.call<&GetDC>(hwnd));
  f.complete(*result != 0, "GetDC                        (hDC)", ">GetDC", [&] {
    if (*result != 0) f.value(1, TraceValue::hex(*result));
  });
}

extern "C" void QX_GETDEVICECAPS(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* index,
                                 std::int32_t* result) {
  Frame f(caller, Entry::QX_GETDEVICECAPS);
  f.preCall("GetDeviceCaps");
  *result = f.call<&GetDeviceCaps>(dc, index);
  f.complete(true, "GetDeviceCaps        (Index/Value)", {}, [&] {
    f.value(1, TraceValue::number(*index));
    f.value(2, TraceValue::number(*result));
  });
}

extern "C" void QX_GETSYSTEMMETRICS(const DebugBlock* caller, const std::int32_t* index,
                                    std::int32_t* result) {
  Frame f(caller, Entry::QX_GETSYSTEMMETRICS);
  f.preCall("GetSystemMetrics");
  *result = f.call<&GetSystemMetrics>(index);
}

// Its result line carries the label of GetDC, as the callers' logs have always shown it.
extern "C" void QX_GETWINDOWDC(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETWINDOWDC);
  f.preCall("GetWindowDC");
  *result = resultItem(f.call<&GetWindowDC>(hwnd));
  f.complete(*result != 0, "GetDC                        (hDC)", ">GetWindowDC", [&] {
    if (*result != 0) f.value(1, TraceValue::hex(*result));
  });
}

extern "C" void QX_RELEASEDC(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* dc,
                             std::int32_t* result) {
  Frame f(caller, Entry::QX_RELEASEDC);
  f.preCall("ReleaseDC");
  *result = f.call<&ReleaseDC>(hwnd, dc);
}
