// Wrappers of painting: beginning and ending the painting of a window, and the update region that
// invalidating, validating and updating change.
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// A call on one window's update region, traced with the window alone.
template <auto Function, class... Items>
void regionCall(const DebugBlock* caller, Entry entry, std::string_view function, std::string_view success,
                std::string_view failure, std::int32_t* result, const std::int32_t* hwnd, Items... items) {
  Frame f(caller, entry);
  f.preCall(function);
  *result = f.call<Function>(hwnd, items...);
  f.complete(*result != 0, success, failure, [&] { f.value(1, TraceValue::hex(*hwnd)); });
}

}  // namespace

extern "C" void QX_BEGINPAINT(const DebugBlock* caller, const std::int32_t* hwnd, void* paintStruct,
                              std::int32_t* result) {
  static_assert(sizeof(PAINTSTRUCT) == 64, "the caller's record is the 64-byte PAINTSTRUCT");
  Frame f(caller, Entry::QX_BEGINPAINT);
  f.preCall("BeginPaint");
  *result = qv::winapi::resultItem(f.call<&BeginPaint>(hwnd, paintStruct));
  f.complete(*result != 0, "BeginPaint         (x/y/cx/cy/hDC)", ">BeginPaint        (x/y/cx/cy/hDC)", [&] {
    const PAINTSTRUCT ps = qv::winapi::recordOf<PAINTSTRUCT>(paintStruct);
    qv::winapi::rectangleValues(f, 1, ps.rcPaint);
    f.value(5, TraceValue::hex(qv::winapi::resultItem(ps.hdc)));
  });
}

// A rectangle item without storage invalidates the whole client area; neither the rectangle nor
// the erase flag is traced.
extern "C" void QX_INVALIDATERECT(const DebugBlock* caller, const std::int32_t* hwnd, const void* rect,
                                  const std::int32_t* erase, std::int32_t* result) try {
  regionCall<&InvalidateRect>(caller, Entry::QX_INVALIDATERECT, "InvalidateRect",
                              "InvalidateRect              (hWnd)", ">InvalidateRect             (hWnd)",
                              result, hwnd, rect, erase);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_INVALIDATERECT);
}

extern "C" void QX_VALIDATERECT(const DebugBlock* caller, const std::int32_t* hwnd, const void* rect,
                                std::int32_t* result) {
  regionCall<&ValidateRect>(caller, Entry::QX_VALIDATERECT, "ValidateRect",
                            "ValidateRect                (hWnd)", ">ValidateRect               (hWnd)",
                            result, hwnd, rect);
}

extern "C" void QX_UPDATEWINDOW(const DebugBlock* caller, const std::int32_t* hwnd,
                                std::int32_t* result) try {
  regionCall<&UpdateWindow>(caller, Entry::QX_UPDATEWINDOW, "UpdateWindow",
                            "UpdateWindow                (hWnd)", ">UpdateWindow               (hWnd)",
                            result, hwnd);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_UPDATEWINDOW);
}
