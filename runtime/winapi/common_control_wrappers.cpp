// Wrappers of the common controls: their initialisation and property sheets.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;

extern "C" void QX_INITCOMMONCONTROLS(const DebugBlock* caller) {
  Frame f(caller, Entry::QX_INITCOMMONCONTROLS);
  f.preCall("InitCommonControls");
  f.call<&InitCommonControls>();
}

// A refused initialisation (a record whose size is not 8, say) shows only as 0 in the result.
extern "C" void QX_INITCOMMONCONTROLSEX(const DebugBlock* caller, const void* controls,
                                        std::int32_t* result) {
  Frame f(caller, Entry::QX_INITCOMMONCONTROLSEX);
  f.preCall("InitCommonControlsEx");
  *result = f.call<&InitCommonControlsEx>(controls);
}

// A modeless sheet returns its window and a modal one the value it closed with, 0 included; only
// -1 is a failure, and it keeps its error on every call.
extern "C" void QX_PROPERTYSHEET(const DebugBlock* caller, const void* header, std::int32_t* result) {
  Frame f(caller, Entry::QX_PROPERTYSHEET);
  f.preCall("PropertySheet");
  *result = static_cast<std::int32_t>(f.call<&PropertySheetA>(header));
  const bool ok = *result != -1;
  f.complete(ok, "PropertySheet             (hWndPS)", ">PropertySheet", [&] {
    if (ok) f.value(1, TraceValue::hex(*result));
  });
}
