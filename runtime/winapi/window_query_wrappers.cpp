// Wrappers that ask Windows about windows: which window is active, focused, in the foreground or
// found by class, a window's relatives, owner thread, long values and state.
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;
using qv::winapi::resultItem;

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

// Both texts go to Windows as the caller's fields; an empty text is an empty string, never "any".
extern "C" void QX_FINDWINDOW(const DebugBlock* caller, const char* className, const char* windowName,
                              std::int32_t* result) {
  Frame f(caller, Entry::QX_FINDWINDOW);
  f.preCall("FindWindow");
  *result = resultItem(f.call<&FindWindowA>(className, windowName));
  f.complete(*result != 0, "FindWindow            (Class/hWnd)", ">FindWindow           (Class/hWnd)", [&] {
    f.value(1, TraceValue::textItem(className));
    f.value(2, TraceValue::hex(*result));
  });
}

// A top-level window without an owner has no parent: 0, traced as a failure like any other.
extern "C" void QX_GETPARENT(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETPARENT);
  f.preCall("GetParent");
  *result = resultItem(f.call<&GetParent>(hwnd));
  const bool ok = *result != 0;
  f.complete(ok, "GetParent           (Child/Parent)", ">GetParent             (hWndChild)", [&] {
    f.value(1, TraceValue::hex(*hwnd));
    if (ok) f.value(2, TraceValue::hex(*result));
  });
}

extern "C" void QX_GETWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* relation,
                             std::int32_t* result) {
  Frame f(caller, Entry::QX_GETWINDOW);
  f.preCall("GetWindow");
  *result = resultItem(f.call<&GetWindow>(hwnd, relation));
  f.complete(*result != 0, "GetWindow              (hWndChild)", ">GetWindow    (hWndMDI/uCmd/Child)", [&] {
    f.value(1, TraceValue::hex(*hwnd));
    f.value(2, TraceValue::hex(*relation));
    f.value(3, TraceValue::hex(*result));
  });
}

// The window procedures find their records through this entry for every message, so it writes
// no line and tests nothing, traced or not.
extern "C" void QX_GETWINDOWLONG(const DebugBlock* caller, const std::int32_t* hwnd,
                                 const std::int32_t* index, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETWINDOWLONG);
  *result = f.call<&GetWindowLongA>(hwnd, index);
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

extern "C" void QX_GETNEXTDLGTABITEM(const DebugBlock* caller, const std::int32_t* dialog,
                                     const std::int32_t* control, const std::int32_t* previous,
                                     std::int32_t* result) {
  Frame f(caller, Entry::QX_GETNEXTDLGTABITEM);
  f.preCall("GetNextDlgTabItem");
  *result = resultItem(f.call<&GetNextDlgTabItem>(dialog, control, previous));
  f.complete(true, "GetNextDlgTabItem (hD/hC/Dir/hNxt)", {}, [&] {
    f.value(1, TraceValue::hex(*dialog));
    f.value(2, TraceValue::hex(*control));
    f.value(3, TraceValue::hex(*previous));
    f.value(4, TraceValue::hex(*result));
  });
}

extern "C" void QX_ISCHILD(const DebugBlock* caller, const std::int32_t* parent, const std::int32_t* hwnd,
                           std::int32_t* result) {
  Frame f(caller, Entry::QX_ISCHILD);
  f.preCall("IsChild");
  *result = f.call<&IsChild>(parent, hwnd);
  f.complete(true, "IsChild        (hParent/hWnd/BOOL)", {}, [&] {
    f.value(1, TraceValue::hex(*parent));
    f.value(2, TraceValue::hex(*hwnd));
    f.value(3, TraceValue::number(*result));
  });
}

// A window that is not there is an answer, not a failure: it is marked in the trace and keeps no error.
extern "C" void QX_ISWINDOW(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result) {
  Frame f(caller, Entry::QX_ISWINDOW);
  f.preCall("IsWindow");
  *result = f.call<&IsWindow>(hwnd);
  f.complete(*result != 0, "IsWindow               (hWnd/Bool)", ">IsWindow              (hWnd/Bool)", [&] {
    f.value(1, TraceValue::hex(*hwnd));
    f.value(2, TraceValue::number(*result));
  });
  if (*result == 0 && f.tracing()) {
    qv::winapi::valueAreaText(f, "Window handle is invalid!");
    f.label(">IsWindow");
    f.write();
  }
}

extern "C" void QX_ISWINDOWENABLED(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result) {
  Frame f(caller, Entry::QX_ISWINDOWENABLED);
  f.preCall("IsWindowEnabled");
  *result = f.call<&IsWindowEnabled>(hwnd);
  f.complete(*result != 0, "IsWindowEnabled        (hWnd/Bool)", ">IsWindowEnabled       (hWnd/Bool)", [&] {
    f.value(1, TraceValue::hex(*hwnd));
    f.value(2, TraceValue::number(*result));
  });
}

extern "C" void QX_ISWINDOWVISIBLE(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result) {
  Frame f(caller, Entry::QX_ISWINDOWVISIBLE);
  f.preCall("IsWindowVisible");
  *result = f.call<&IsWindowVisible>(hwnd);
  f.complete(true, "IsWindowVisible        (hWnd/Bool)", {}, [&] {
    f.value(1, TraceValue::hex(*hwnd));
    f.value(2, TraceValue::number(*result));
  });
}
