// Wrappers of the common controls: their initialisation and property sheets.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

extern "C" void QX_INITCOMMONCONTROLS(const DebugBlock* caller) {
  Frame f(caller, Entry::QX_INITCOMMONCONTROLS);
  f.preCall("InitCommonControls");
  f.call<&InitCommonControls>();
}
