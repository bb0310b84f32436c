// Wrappers that open, query, convert and release device contexts, and the system metrics.
// The device contexts they return belong to the caller (QX_DELETEDC or QX_RELEASEDC).
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

extern "C" void QX_DELETEDC(const DebugBlock* caller, const std::int32_t* dc, std::int32_t* result) {
  Frame f(caller, Entry::QX_DELETEDC);
  f.preCall("DeleteDC");
  const std::int32_t deleted = f.call<&DeleteDC>(dc);
  f.complete(true, "DeleteDC                (hDC/BOOL)", {}, [&] {
    f.value(1, TraceValue::hex(*dc));
    f.value(2, TraceValue::hex(deleted));
  });
  *result = deleted;
}

// The entry has no DEBUG-BLOCK of its own, so its lines name the caller of the last traced entry.
extern "C" void QX_DPTOLP(const std::int32_t* dc, void* points, const std::int32_t* count,
                          std::int32_t* result) {
  qv::winapi::registerWrapperProgram();
  Frame f(Entry::QX_DPTOLP);
  f.preCall("DPtoLP");
  const std::int32_t converted = f.call<&DPtoLP>(dc, static_cast<POINT*>(points), count);
  *result = converted;
}
