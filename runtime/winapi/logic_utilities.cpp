// Bitwise AND, OR, XOR and NOT on 4-byte binary items, and the test whether every bit of a
// pattern is set: COBOL callers have no bit operators of their own for styles and masks.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

template <class Op>
void combine(const DebugBlock* caller, Entry entry, std::string_view name, std::string_view label,
             const std::int32_t* pattern, std::int32_t* value, Op op) {
  Frame f(caller, entry);
  f.preCall(name);
  const std::int32_t before = *value;
  *value = op(*pattern, before);
  f.complete(true, label, {}, [&] {
    f.value(1, TraceValue::hex(*pattern));
    f.value(2, TraceValue::hex(before));
    f.value(3, TraceValue::hex(*value));
  });
}

}  // namespace

extern "C" void QX_AND(const DebugBlock* caller, const std::int32_t* pattern, std::int32_t* value) try {
  combine(caller, Entry::QX_AND, "QX_AND", "AND         (Pattern/Before/After) ", pattern, value,
          [](std::uint32_t p, std::uint32_t v) { return static_cast<std::int32_t>(v & p); });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_AND);
}

extern "C" void QX_OR(const DebugBlock* caller, const std::int32_t* pattern, std::int32_t* value) try {
  combine(caller, Entry::QX_OR, "QX_OR", "OR          (Pattern/Before/After) ", pattern, value,
          [](std::uint32_t p, std::uint32_t v) { return static_cast<std::int32_t>(v | p); });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_OR);
}

extern "C" void QX_XOR(const DebugBlock* caller, const std::int32_t* pattern, std::int32_t* value) try {
  combine(caller, Entry::QX_XOR, "QX_XOR", "XOR         (Pattern/Before/After) ", pattern, value,
          [](std::uint32_t p, std::uint32_t v) { return static_cast<std::int32_t>(v ^ p); });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_XOR);
}

extern "C" void QX_NOT(const DebugBlock* caller, std::int32_t* value) try {
  Frame f(caller, Entry::QX_NOT);
  f.preCall("QX_NOT");
  const std::int32_t before = *value;
  *value = static_cast<std::int32_t>(~static_cast<std::uint32_t>(before));
  f.complete(true, "NOT                 (Before/After) ", {}, [&] {
    f.value(1, TraceValue::hex(before));
    f.value(2, TraceValue::hex(*value));
  });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_NOT);
}

// 1 when every bit of the pattern is set in the value. Negative operands are taken as their
// 32 bits, which is what the callers' style and mask values mean.
extern "C" void QX_ANDT(const DebugBlock* caller, const std::int32_t* pattern, const std::int32_t* value,
                        std::int32_t* result) try {
  Frame f(caller, Entry::QX_ANDT);
  f.preCall("QX_ANDT");
  const auto p = static_cast<std::uint32_t>(*pattern);
  *result = (static_cast<std::uint32_t>(*value) & p) == p ? 1 : 0;
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_ANDT);
}
