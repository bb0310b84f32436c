// Wrappers of the caret: creating, placing, showing, hiding and destroying it, and its position.
// The caret belongs to a window of the calling thread.
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

// The position is in client coordinates of the caret's window; negative ones keep their sign.
extern "C" void QX_GETCARETPOS(const DebugBlock* caller, void* point, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETCARETPOS);
  f.preCall("GetCaretPos");
  *result = f.call<&GetCaretPos>(point);
  f.complete(*result != 0, "GetCaretPos                 (x/y)", ">GetCaretPos                 (x,y)", [&] {
    const POINT p = qv::winapi::recordOf<POINT>(point);
    f.value(1, TraceValue::number(p.x));
    f.value(2, TraceValue::number(p.y));
  });
}
