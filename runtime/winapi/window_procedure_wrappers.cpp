// Forwarders to window procedures: the procedure a subclass replaced and the default processing of
// dialogs, MDI frames, MDI children and ordinary windows. They run for every message a window
// procedure leaves to Windows, so they test nothing and keep no error.
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;

extern "C" void QX_CALLWINDOWPROC(const DebugBlock* caller, const std::int32_t* previousProcedure,
                                  const std::int32_t* hwnd, const std::int32_t* message,
                                  const std::int32_t* wparam, const std::int32_t* lparam,
                                  std::int32_t* result) {
  Frame f(caller, Entry::QX_CALLWINDOWPROC);
  f.preCall("CallWindowProc");
  const LRESULT r = f.callOut([&] {
    return CallWindowProcA(qv::winapi::procedureIn<WNDPROC>(previousProcedure),
                           qv::winapi::handleOf<HWND>(*hwnd), static_cast<UINT>(*message),
                           static_cast<WPARAM>(*wparam), *lparam);
  });
  *result = static_cast<std::int32_t>(r);
}

extern "C" void QX_DEFDLGPROC(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* message,
                              const std::int32_t* wparam, const std::int32_t* lparam, std::int32_t* result) {
  Frame f(caller, Entry::QX_DEFDLGPROC);
  f.preCall("DefDlgProc");
  *result = static_cast<std::int32_t>(f.call<&DefDlgProcA>(hwnd, message, wparam, lparam));
}

extern "C" void QX_DEFFRAMEPROC(const DebugBlock* caller, const std::int32_t* frame,
                                const std::int32_t* client, const std::int32_t* message,
                                const std::int32_t* wparam, const std::int32_t* lparam,
                                std::int32_t* result) {
  Frame f(caller, Entry::QX_DEFFRAMEPROC);
  f.preCall("DefFrameProc");
  *result = static_cast<std::int32_t>(f.call<&DefFrameProcA>(frame, client, message, wparam, lparam));
}

extern "C" void QX_DEFMDICHILDPROC(const DebugBlock* caller, const std::int32_t* hwnd,
                                   const std::int32_t* message, const std::int32_t* wparam,
                                   const std::int32_t* lparam, std::int32_t* result) {
  Frame f(caller, Entry::QX_DEFMDICHILDPROC);
  f.preCall("DefMDIChildProc");
  *result = static_cast<std::int32_t>(f.call<&DefMDIChildProcA>(hwnd, message, wparam, lparam));
  f.complete(true, "DefMDIChildProc  (hWnd/Msg/Result)", {}, [&] {
    f.value(1, TraceValue::hex(*hwnd));
    f.value(2, TraceValue::number(*message));
    f.value(3, TraceValue::hex(*result));
  });
}

// Runs for nearly every message of the frame windows: no line at all, traced or not.
extern "C" void QX_DEFWINDOWPROC(const DebugBlock* caller, const std::int32_t* hwnd,
                                 const std::int32_t* message, const std::int32_t* wparam,
                                 const std::int32_t* lparam, std::int32_t* result) {
  Frame f(caller, Entry::QX_DEFWINDOWPROC);
  *result = static_cast<std::int32_t>(f.call<&DefWindowProcA>(hwnd, message, wparam, lparam));
}
