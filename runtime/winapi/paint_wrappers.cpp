// Wrappers of painting calls.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;

extern "C" void QX_BEGINPAINT(const DebugBlock* caller, const std::int32_t* hwnd, void* paintStruct,
                              std::int32_t* result) {
  static_assert(sizeof(PAINTSTRUCT) == 64, "the caller's record is the 64-byte PAINTSTRUCT");
  Frame f(caller, Entry::QX_BEGINPAINT);
  f.preCall("BeginPaint");
  *result = qv::winapi::resultItem(f.call<&BeginPaint>(hwnd, paintStruct));
  const PAINTSTRUCT& ps = *static_cast<const PAINTSTRUCT*>(paintStruct);
  f.complete(*result != 0, "BeginPaint         (x/y/cx/cy/hDC)", ">BeginPaint        (x/y/cx/cy/hDC)", [&] {
    f.value(1, TraceValue::number(ps.rcPaint.left));
    f.value(2, TraceValue::number(ps.rcPaint.top));
    f.value(3, TraceValue::number(ps.rcPaint.right));
    f.value(4, TraceValue::number(ps.rcPaint.bottom));
    f.value(5, TraceValue::hex(qv::winapi::resultItem(ps.hdc)));
  });
}
