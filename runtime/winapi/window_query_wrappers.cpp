// Wrappers that ask Windows about windows: which window is active, focused, in the foreground or
// found by class, a window's relatives, owner thread, long values and state.
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// One of the windows Windows knows without an argument. 0 (no such window) takes the failure
// path; `failureShowsWindow` says whether that line carries the 0 as its value.
template <auto Function>
void knownWindow(const DebugBlock* caller, Entry entry, std::string_view function, std::string_view success,
                 std::string_view failure, bool failureShowsWindow, std::int32_t* result) {
  Frame f(caller, entry);
  f.preCall(function);
  *result = resultItem(f.call<Function>());
  const bool ok = *result != 0;
  f.complete(ok, success, failure, [&] {
    if (ok || failureShowsWindow) f.value(1, TraceValue::hex(*result));
  });
}

}  // namespace

extern "C" void QX_GETACTIVEWINDOW(const DebugBlock* caller, std::int32_t* result) {
  knownWindow<&GetActiveWindow>(caller, Entry::QX_GETACTIVEWINDOW, "GetActiveWindow",
                                "GetActiveWindow             (hWnd)", ">GetActiveWindow            (hWnd)",
                                true, result);
}

extern "C" void QX_GETDESKTOPWINDOW(const DebugBlock* caller, std::int32_t* result) {
  knownWindow<&GetDesktopWindow>(caller, Entry::QX_GETDESKTOPWINDOW, "GetDesktopWindow",
                                 "GetDesktopWindow            (hWnd)", ">GetDesktopWindow", false, result);
}

extern "C" void QX_GETFOCUS(const DebugBlock* caller, std::int32_t* result) {
  knownWindow<&GetFocus>(caller, Entry::QX_GETFOCUS, "GetFocus", "GetFocus                    (hWnd)",
                         ">GetFocus                   (hWnd)", true, result);
}

extern "C" void QX_GETFOREGROUNDWINDOW(const DebugBlock* caller, std::int32_t* result) {
  knownWindow<&GetForegroundWindow>(caller, Entry::QX_GETFOREGROUNDWINDOW, "GetForegroundWindow",
                                    "GetForegroundWindow         (hWnd)", ">GetForegroundWindow", false,
                                    result);
}

// Windows writes the process id into the caller's item; the thread id is the result.
extern "C" void QX_GETWINDOWTHREADPROCESSID(const DebugBlock* caller, const std::int32_t* hwnd,
                                            std::int32_t* processId, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETWINDOWTHREADPROCESSID);
  f.preCall("GetWindowThreadProcessID");
  *result = static_cast<std::int32_t>(f.call<&GetWindowThreadProcessId>(hwnd, processId));
  f.complete(true, "GetWindowThreadProcID (hW/pID/tID)", {}, [&] {
    f.value(1, TraceValue::hex(*hwnd));
    f.value(2, TraceValue::hex(processId ? *processId : 0));
    f.value(3, TraceValue::hex(*result));
  });
}

// A window that is not there is an answer, not a failure: it is marked in the trace and keeps no error.
extern "C" void QX_ISWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result) try {
  Frame f(caller, Entry::QX_ISWINDOW);
  qv::winapi::handleTest<&IsWindow>(f, "IsWindow", hwnd, result, "IsWindow               (hWnd/Bool)",
                                    ">IsWindow              (hWnd/Bool)", "Window handle is invalid!");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_ISWINDOW);
}
