// Wrapper of the named mutex that the display manager's single-instance test uses.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

// The code that QX_GETLASTERROR returns is this call's on every call, a success included: 183
// (ERROR_ALREADY_EXISTS) with a handle says that another instance made the mutex first. The code
// and text of QK_GET_RC_INFO change only with a failure while tracing.
extern "C" void QX_CREATEMUTEX(const DebugBlock* caller, void* security, const std::int32_t* initialOwner,
                               const char* name, std::int32_t* handle) {
  Frame f(caller, Entry::QX_CREATEMUTEX);
  f.preCall("CreateMutex");
  *handle = qv::winapi::resultItem(f.call<&CreateMutexA>(security, initialOwner, name));
  qv::winapi::wrapperState().lastErrorCode = static_cast<std::int32_t>(f.windowsError());
  if (!f.tracing()) return;
  f.value(1, TraceValue::textItem(name));
  if (*handle == 0) {
    f.label(">CreateMutex    (MutexName/hMutex)");
    f.keepWindowsError();
    return;
  }
  f.value(2, TraceValue::hex(*handle));
  f.label("CreateMutex     (MutexName/hMutex)");
  f.write();
}
