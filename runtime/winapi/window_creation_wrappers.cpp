// Wrappers that create, destroy and enumerate windows. Windows runs window procedures (and the
// enumeration procedure) inside these calls; the frame keeps this entry's items and trace apart.
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::addressParameter;
using qv::winapi::procedureIn;
using qv::winapi::traceLine;

// The creation data is the caller's record: its address reaches the new window as lpCreateParams,
// so the record must stay where it is until the call returns. Neither the window name, the
// instance nor the creation data is traced.
extern "C" void QX_CREATEWINDOWEX(const DebugBlock* caller, const std::int32_t* exStyle,
                                  const char* className, const char* windowName, const std::int32_t* style,
                                  const std::int32_t* x, const std::int32_t* y, const std::int32_t* width,
                                  const std::int32_t* height, const std::int32_t* parent,
                                  const std::int32_t* menu, const std::int32_t* instance, void* creationData,
                                  std::int32_t* result) try {
  Frame f(caller, Entry::QX_CREATEWINDOWEX);
  f.preCall("CreateWindowEx");
  if (f.tracing()) {
    traceLine(f, "CreateWindowEx (Cl/hPar/Sty/StyEx)",
              {TraceValue::textItem(className), TraceValue::hex(*parent), TraceValue::hex(*style),
               TraceValue::hex(*exStyle)});
    traceLine(f, "CreateWindowEx      (x/y/cX/cY/ID)",
              {TraceValue::number(*x), TraceValue::number(*y), TraceValue::number(*width),
               TraceValue::number(*height), TraceValue::number(*menu)});
  }
  *result = resultItem(f.call<&CreateWindowExA>(exStyle, className, windowName, style, x, y, width, height,
                                                parent, menu, instance, qv::winapi::address(creationData)));
  // The creation's error is there for QX_GETLASTERROR even untraced; the kept code and text stay.
  if (*result == 0) qv::winapi::wrapperState().lastErrorCode = static_cast<std::int32_t>(f.windowsError());
  f.complete(*result != 0, "CreateWindowEx--------(Class/hWnd)", ">CreateWindowEx       (Class/hWnd)", [&] {
    f.value(1, TraceValue::textItem(className));
    f.value(2, TraceValue::hex(*result));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_CREATEWINDOWEX);
}

// The creation data's address reaches the MDI child as the lParam of its MDICREATESTRUCT.
extern "C" void QX_CREATEMDIWINDOW(const DebugBlock* caller, const char* className, const char* windowName,
                                   const std::int32_t* style, const std::int32_t* x, const std::int32_t* y,
                                   const std::int32_t* width, const std::int32_t* height,
                                   const std::int32_t* client, const std::int32_t* instance,
                                   void* creationData, std::int32_t* result) {
  Frame f(caller, Entry::QX_CREATEMDIWINDOW);
  f.preCall("CreateMDIWindow");
  if (f.tracing()) {
    traceLine(f, "CreateMDIWindow      (Cl/hPar/Sty)",
              {TraceValue::textItem(className), TraceValue::hex(*client), TraceValue::hex(*style)});
    traceLine(f, "                (x/y/Width/Height)",
              {TraceValue::number(*x), TraceValue::number(*y), TraceValue::number(*width),
               TraceValue::number(*height)});
  }
  const std::int32_t data = resultItem(creationData);
  *result = resultItem(
      f.call<&CreateMDIWindowA>(className, windowName, style, x, y, width, height, client, instance, &data));
  f.complete(*result != 0, "CreateMDIWindow-------(Class/hWnd)", ">CreateMDIWindow      (Class/hWnd)", [&] {
    f.value(1, TraceValue::textItem(className));
    f.value(2, TraceValue::hex(*result));
  });
}

// Windows calls the procedure with each window and the address of the caller's argument item,
// through which the procedure reads and writes it. A procedure that stops the enumeration makes
// the result 0, which the trace takes as a failure.
extern "C" void QX_ENUMWINDOWS(const DebugBlock* caller, const std::int32_t* enumProcedure,
                               std::int32_t* argument, std::int32_t* result) {
  Frame f(caller, Entry::QX_ENUMWINDOWS);
  f.preCall("EnumWindows");
  *result = f.callOut(
      [&] { return EnumWindows(procedureIn<WNDENUMPROC>(enumProcedure), addressParameter(argument)); });
  f.complete(*result != 0, "EnumWindows               (lParam)", ">EnumWindows              (lParam)",
             [&] { f.value(1, TraceValue::hex(*argument)); });
}

extern "C" void QX_ENUMCHILDWINDOWS(const DebugBlock* caller, const std::int32_t* parent,
                                    const std::int32_t* enumProcedure, std::int32_t* argument,
                                    std::int32_t* result) {
  Frame f(caller, Entry::QX_ENUMCHILDWINDOWS);
  f.preCall("EnumChildWindows");
  *result = f.callOut([&] {
    return EnumChildWindows(qv::winapi::handleOf<HWND>(*parent), procedureIn<WNDENUMPROC>(enumProcedure),
                            addressParameter(argument));
  });
  f.complete(*result != 0, "EnumChildWindows", ">EnumChildWindows");
}
