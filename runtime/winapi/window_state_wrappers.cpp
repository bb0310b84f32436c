// Wrappers that change a window's state: order, enabling, parent, activation, focus, visibility,
// title and long values. Windows sends the window messages before these calls return.
#include <algorithm>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// A call on one window that returns a window or a BOOL, traced with the window and the result.
template <auto Function>
void windowAndResult(const DebugBlock* caller, Entry entry, std::string_view function,
                     const std::int32_t* hwnd, std::string_view success, std::string_view failure,
                     std::int32_t* result) {
  Frame f(caller, entry);
  f.preCall(function);
  *result = resultItem(f.call<Function>(hwnd));
  f.complete(*result != 0, success, failure, [&] {
    f.value(1, TraceValue::hex(*hwnd));
    f.value(2, TraceValue::hex(*result));
  });
}

constexpr std::size_t kTitleShown = 45;  // values 2 to 4

}  // namespace

extern "C" void QX_SETACTIVEWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result) {
  windowAndResult<&SetActiveWindow>(caller, Entry::QX_SETACTIVEWINDOW, "SetActiveWindow", hwnd,
                                    "SetActiveWindow    (hWnd/hPrevWnd)",
                                    ">SetActiveWindow   (hWnd/hPrevWnd)", result);
}

// The result is the window that had the focus before, so 0 takes the failure path even when
// Windows reports no error.
extern "C" void QX_SETFOCUS(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result) try {
  windowAndResult<&SetFocus>(caller, Entry::QX_SETFOCUS, "SetFocus", hwnd,
                             "SetFocus           (hWnd/hPrevWnd)", ">SetFocus          (hWnd/hPrevWnd)",
                             result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_SETFOCUS);
}

extern "C" void QX_SETFOREGROUNDWINDOW(const DebugBlock* caller, const std::int32_t* hwnd,
                                       std::int32_t* result) {
  windowAndResult<&SetForegroundWindow>(caller, Entry::QX_SETFOREGROUNDWINDOW, "SetForegroundWindow", hwnd,
                                        "SetForegroundWindow    (hWnd/BOOL)",
                                        ">SetForegroundWindow   (hWnd/BOOL)", result);
}

// The line shows the window, the title's first 45 characters over values 2 to 4, and the result.
extern "C" void QX_SETWINDOWTEXT(const DebugBlock* caller, const std::int32_t* hwnd, const char* title,
                                 std::int32_t* result) try {
  Frame f(caller, Entry::QX_SETWINDOWTEXT);
  f.preCall("SetWindowText");
  *result = f.call<&SetWindowTextA>(hwnd, title);
  f.complete(*result != 0, "SetWindowText    (hWnd/Title/Bool)", ">SetWindowText   (hWnd/Title/Bool)", [&] {
    const std::string_view shown = title ? qv::untilNul(title, kTitleShown) : std::string_view();
    f.value(1, TraceValue::hex(*hwnd));
    for (std::size_t part = 0; part < 3; ++part) {
      f.value(2 + static_cast<int>(part),
              TraceValue::text(shown.substr(std::min(shown.size(), part * 15), 15)));
    }
    f.value(5, TraceValue::number(*result));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_SETWINDOWTEXT);
}
