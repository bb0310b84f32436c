// Forwarders to window procedures: the procedure a subclass replaced and the default processing of
// dialogs, MDI frames, MDI children and ordinary windows. They run for every message a window
// procedure leaves to Windows, so they test nothing and keep no error.
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

extern "C" void QX_CALLWINDOWPROC(const DebugBlock* caller, const std::int32_t* previousProcedure,
                                  const std::int32_t* hwnd, const std::int32_t* message,
                                  const std::int32_t* wparam, const std::int32_t* lparam,
                                  std::int32_t* result) try {
  Frame f(caller, Entry::QX_CALLWINDOWPROC);
  f.preCall("CallWindowProc");
  const LRESULT r = f.callOut([&] {
    return CallWindowProcA(qv::winapi::procedureIn<WNDPROC>(previousProcedure),
                           qv::winapi::handleOf<HWND>(*hwnd), static_cast<UINT>(*message),
                           static_cast<WPARAM>(*wparam), *lparam);
  });
  *result = static_cast<std::int32_t>(r);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_CALLWINDOWPROC);
}
