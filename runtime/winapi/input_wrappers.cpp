// Wrappers of keyboard and mouse input: key states, synthesised keystrokes, the mouse cursor, mouse
// capture and tracking, and the system parameters that govern them.
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::recordOf;
using qv::winapi::traceLine;

// The 16-bit key state reaches the 4-byte result widened with its sign: a key that is down has
// the result negative, and callers test it against 0.
extern "C" void QX_GETASYNCKEYSTATE(const DebugBlock* caller, const std::int32_t* key,
                                    std::int32_t* result) try {
  Frame f(caller, Entry::QX_GETASYNCKEYSTATE);
  f.preCall("GetAsynchKeyState");
  *result = f.call<&GetAsyncKeyState>(key);
  f.complete(true, "GetAsyncKeyState      (Vkey/State)", {}, [&] {
    f.value(1, TraceValue::number(static_cast<std::uint32_t>(*key)));
    f.value(2, TraceValue::hex(*result));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETASYNCKEYSTATE);
}

// The key and the scan code are one byte each. Its only line is the one before the call.
extern "C" void QX_KEYBDEVENT(const DebugBlock* caller, const std::uint8_t* key, const std::uint8_t* scan,
                              const std::int32_t* flags, const std::int32_t* extraInfo) {
  Frame f(caller, Entry::QX_KEYBDEVENT);
  if (f.tracing() || f.callerTracing()) {
    traceLine(f, "keybd-event(bVK/dwFlags/dwExtra)",
              {TraceValue::text("Pre-Call"), TraceValue::hex(*flags), TraceValue::hex(*extraInfo)});
  }
  f.call<&keybd_event>(key, scan, flags, extraInfo);
}

extern "C" void QX_GETCURSORPOS(const DebugBlock* caller, void* point, std::int32_t* result) try {
  Frame f(caller, Entry::QX_GETCURSORPOS);
  f.preCall("GetCursorPos");
  *result = f.call<&GetCursorPos>(point);
  f.complete(*result != 0, "GetCursorPos                 (x/y)", ">GetCursorPos                (x,y)", [&] {
    const POINT p = recordOf<POINT>(point);
    f.value(1, TraceValue::number(p.x));
    f.value(2, TraceValue::number(p.y));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETCURSORPOS);
}

// The position goes into a line before the call, so a failure shows only the error line after it.
extern "C" void QX_SETCURSORPOS(const DebugBlock* caller, const std::int32_t* x, const std::int32_t* y,
                                std::int32_t* result) try {
  Frame f(caller, Entry::QX_SETCURSORPOS);
  f.preCall("SetCursorPos");
  if (f.tracing())
    traceLine(f, "SetCursorPos                 (x/y)", {TraceValue::number(*x), TraceValue::number(*y)});
  *result = f.call<&SetCursorPos>(x, y);
  if (*result == 0) f.complete(false, {}, ">SetCursorPos");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_SETCURSORPOS);
}

// Mouse tracking is not offered: the entry reads nothing, calls nothing and answers FALSE.
extern "C" void QX_TRACKMOUSEEVENT(const DebugBlock* caller, void* /*track*/, std::int32_t* result) try {
  Frame f(caller, Entry::QX_TRACKMOUSEEVENT);
  f.preCall("TrackMouseEvent");
  *result = 0;
  if (f.tracing()) traceLine(f, "TrackMouseEvent  Unavailable");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_TRACKMOUSEEVENT);
}
