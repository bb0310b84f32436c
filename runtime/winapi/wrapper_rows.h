// The regular wrapper as its row gives it (runtime/entry_list.inc): the frame, one call of the
// Windows function with the caller's items, the result into its item, the failure test and the
// result line with its values. A family's rows file includes its entry list under QV_CALL.
#pragma once

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

namespace qv::winapi::rows {

// One value of a result line: shown always, only after a success, or not at all (the position
// keeps what the line held).
struct Shown {
  Shown(const TraceValue& v) : value(v) {}  // NOLINT: every value of a row is a TraceValue
  TraceValue value;
  bool set = true;
  bool onSuccess = false;
};

// The names stand apart from the items' names, which the values use.
inline TraceValue asHex(std::int64_t v) { return TraceValue::hex(v); }
inline TraceValue asNumber(std::int64_t v) { return TraceValue::number(v); }
inline TraceValue asText(std::string_view t) { return TraceValue::text(t); }
inline TraceValue asTextItem(const char* item, std::size_t max = 20) { return TraceValue::textItem(item, max); }
inline TraceValue blank() { return TraceValue(); }
// A number item that may have no storage.
inline TraceValue numberOf(const std::int32_t* item) {
  return item ? TraceValue::number(*item) : TraceValue();
}
// A COLORREF in hexadecimal.
inline TraceValue asColour(std::uint32_t c) { return TraceValue::hex(static_cast<std::int32_t>(c)); }

inline Shown onSuccess(Shown s) {
  s.onSuccess = true;
  return s;
}
inline const Shown none = [] {
  Shown s{TraceValue()};
  s.set = false;
  return s;
}();

// Values 1, 2, ... of the line, in order.
template <class F>
void showValues(F& f, bool ok, std::initializer_list<Shown> values) {
  int n = 1;
  for (const Shown& s : values) {
    if (s.set && (ok || !s.onSuccess)) f.value(n, s.value);
    ++n;
  }
}

// The Windows function's result as the caller's result item holds it.
template <class Item, class R>
Item resultAs(R r) {
  if constexpr (std::is_pointer_v<R>) {
    return static_cast<Item>(resultItem(r));
  } else {
    return static_cast<Item>(r);
  }
}

}  // namespace qv::winapi::rows

// The body of a regular wrapper. Nothing thrown leaves it: a failure inside it ends the entry as
// entryFailed says (runtime/winapi/wrapper_frame.h).
#define QV_REGULAR_WRAPPER(name, reach, keep, items, target, windowsFunction, arguments, failureTest, preLabel, \
                           successLabel, failureLabel, ...)                                                 \
  extern "C" void name items try {                                                                          \
    using namespace ::qv::winapi::rows;                                                                     \
    ::qv::winapi::Frame f(caller, ::qv::Entry::name);                                                       \
    f.preCall(preLabel);                                                                                    \
    target = resultAs<std::remove_reference_t<decltype(target)>>(f.call<&windowsFunction> arguments);       \
    const bool ok = failureTest;                                                                            \
    f.complete(ok, successLabel, failureLabel, [&] { showValues(f, ok, {__VA_ARGS__}); });                  \
  } catch (...) {                                                                                           \
    ::qv::winapi::entryFailed(::qv::Entry::name);                                                           \
  }
