// Wrappers of window geometry calls.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;

namespace {

void rectangleValues(Frame& f, const RECT& r) {
  f.value(1, TraceValue::number(r.left));
  f.value(2, TraceValue::number(r.top));
  f.value(3, TraceValue::number(r.right));
  f.value(4, TraceValue::number(r.bottom));
}

}  // namespace

extern "C" void QX_ADJUSTWINDOWRECTEX(const DebugBlock* caller, void* rect, const std::int32_t* style,
                                      const std::int32_t* menu, const std::int32_t* exStyle,
                                      std::int32_t* result) {
  Frame f(caller, Entry::QX_ADJUSTWINDOWRECTEX);
  f.preCall("AdjustWindowRectEx");
  const RECT& r = *static_cast<const RECT*>(rect);
  if (f.tracing()) {
    rectangleValues(f, r);
    f.label("AdjustWindowRectEx  In:(x/y/cx/cy)");
    f.write();
  }
  *result = f.call<&AdjustWindowRectEx>(rect, style, menu, exStyle);
  // The values show the rectangle as Windows returned it, so a failure line has none.
  if (*result == 0) {
    f.complete(false, {}, ">AdjustWindowRectEx");
  } else {
    f.complete(true, "AdjustWindowRectEx Out:(x/y/cx/cy)", {}, [&] { rectangleValues(f, r); });
  }
}
