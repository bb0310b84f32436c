// Wrappers of window timers: arming one and stopping it.
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

// The timer procedure is the address itself, passed as given (none included: WM_TIMER is posted).
extern "C" void QX_SETTIMER(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* timer,
                            const std::int32_t* interval, void* timerProcedure, std::int32_t* result) {
  Frame f(caller, Entry::QX_SETTIMER);
  f.preCall("SetTimer");
  *result = static_cast<std::int32_t>(f.callOut([&] {
    return SetTimer(qv::winapi::handleOf<HWND>(*hwnd), static_cast<UINT_PTR>(*timer),
                    static_cast<UINT>(*interval), reinterpret_cast<TIMERPROC>(timerProcedure));
  }));
  const bool ok = *result != 0;
  f.complete(ok, "SetTimer (hWnd/idEvent/Ms/TimerID)", ">SetTimer           (hWnd/idEvent)", [&] {
    f.value(1, TraceValue::hex(*hwnd));
    f.value(2, TraceValue::number(*timer));
    if (!ok) return;
    f.value(3, TraceValue::number(*interval));
    f.value(4, TraceValue::number(*result));
  });
}

// The timer id stands in value 3 from before the call, so the failure's first line carries it.
extern "C" void QX_KILLTIMER(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* timer,
                             std::int32_t* result) {
  Frame f(caller, Entry::QX_KILLTIMER);
  f.preCall("KillTimer");
  if (f.tracing()) f.value(3, TraceValue::number(*timer));
  *result = f.call<&KillTimer>(hwnd, timer);
  const bool ok = *result != 0;
  f.complete(ok, "KillTimer  (hWnd/TimerID/TimerID)", ">KillTimer", [&] {
    if (!ok) return;
    f.value(1, TraceValue::hex(*hwnd));
    f.value(4, TraceValue::number(*timer));
  });
}
