// Wrappers of memory access tests. The area tested is the caller's item itself, whatever its
// declared width, for the given number of bytes; only Windows probes it.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

// On the path by which window procedures reach their window's record: a readable area leaves no
// line at all, and an unreadable one is only marked in the trace, never kept as an error.
extern "C" void QX_ISBADREADPTR(const DebugBlock* caller, const void* area, const std::int32_t* length,
                                std::int32_t* result) try {
  Frame f(caller, Entry::QX_ISBADREADPTR);
  *result = f.call<&IsBadReadPtr>(qv::winapi::address(area), length);
  if (!f.tracing() || *result == 0) return;
  f.value(1, TraceValue::number(*length));
  f.value(2, TraceValue::number(*result));
  f.label(">IsBadReadPtr          (Size/Bool)");
  f.write();
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_ISBADREADPTR);
}
