// Wrappers of the caret: creating, placing, showing, hiding and destroying it, and its position.
// The caret belongs to a window of the calling thread.
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;

extern "C" void QX_CREATECARET(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* bitmap,
                               const std::int32_t* width, const std::int32_t* height, std::int32_t* result) {
  Frame f(caller, Entry::QX_CREATECARET);
  f.preCall("CreateCaret");
  *result = f.call<&CreateCaret>(hwnd, bitmap, width, height);
  f.complete(*result != 0, "CreateCaret", ">CreateCaret");
}

extern "C" void QX_DESTROYCARET(const DebugBlock* caller, std::int32_t* result) {
  Frame f(caller, Entry::QX_DESTROYCARET);
  f.preCall("DestroyCaret");
  *result = f.call<&DestroyCaret>();
}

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

extern "C" void QX_SETCARETPOS(const DebugBlock* caller, const std::int32_t* x, const std::int32_t* y,
                               std::int32_t* result) {
  Frame f(caller, Entry::QX_SETCARETPOS);
  f.preCall("SetCaretPos");
  *result = f.call<&SetCaretPos>(x, y);
  if (*result == 0) f.complete(false, {}, ">SetCaretPos");
}

extern "C" void QX_HIDECARET(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result) {
  Frame f(caller, Entry::QX_HIDECARET);
  f.preCall("HideCaret");
  *result = f.call<&HideCaret>(hwnd);
  if (*result == 0) f.complete(false, {}, ">HideCaret");
}

extern "C" void QX_SHOWCARET(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result) {
  Frame f(caller, Entry::QX_SHOWCARET);
  f.preCall("ShowCaret");
  *result = f.call<&ShowCaret>(hwnd);
  f.complete(*result != 0, "ShowCaret", ">ShowCaret");
}
