// Wrappers of memory access tests.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;

// The area tested is the caller's item itself, for the given number of bytes.
extern "C" void QX_ISBADWRITEPTR(const DebugBlock* caller, void* area, const std::int32_t* length,
                                 std::int32_t* result) {
  Frame f(caller, Entry::QX_ISBADWRITEPTR);
  f.preCall("IsBadWritePtr");
  *result = f.call<&IsBadWritePtr>(qv::winapi::address(area), length);
  f.complete(*result == 0, "IsBadWritePtr               (Bool)", ">IsBadWritePtr              (Bool)",
             [&] { f.value(1, TraceValue::number(*result)); });
}
