// Filling and copying blocks of any length, for panel areas and transfer buffers of tens of
// kilobytes that COBOL moves cannot handle in one statement.
#include <cstring>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

void fillBlock(const std::int32_t* length, const char* fill, void* target) {
  if (*length > 0) std::memset(target, static_cast<unsigned char>(*fill), static_cast<std::size_t>(*length));
}

// Overlapping source and target are copied as if through a buffer.
void moveBlock(const std::int32_t* length, const void* source, void* target) {
  if (*length > 0) std::memmove(target, source, static_cast<std::size_t>(*length));
}

}  // namespace

extern "C" void QK_BIGFILL(const std::int32_t* length, const char* fill, void* target) {
  fillBlock(length, fill, target);
}

extern "C" void QX_BIGFILL(const DebugBlock* caller, const std::int32_t* length, const char* fill,
                           void* target) try {
  Frame f(caller, Entry::QX_BIGFILL);
  f.preCall("QX_BIGFILL");
  fillBlock(length, fill, target);
  f.complete(true, "BigFill              (Bytes moved) ", {}, [&] { f.value(1, TraceValue::number(*length)); });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_BIGFILL);
}

extern "C" void QK_BIGMOVE(const std::int32_t* length, const void* source, void* target) {
  moveBlock(length, source, target);
}

extern "C" void QX_BIGMOVE(const DebugBlock* caller, const std::int32_t* length, const void* source,
                           void* target) try {
  Frame f(caller, Entry::QX_BIGMOVE);
  f.preCall("QX_BIGMOVE");
  moveBlock(length, source, target);
  f.complete(true, "BigMove              (Bytes moved) ", {}, [&] { f.value(1, TraceValue::number(*length)); });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_BIGMOVE);
}
