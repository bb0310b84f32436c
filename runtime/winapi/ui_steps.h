// Steps that the wrappers of windows, messages, input, dialogs and menus share: whole trace lines,
// rectangles as four numbers, texts over the value area, and items that hold addresses.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/winapi/wrapper_frame.h"

namespace qv::winapi {

// Sets the label and values 1, 2, ... and writes the line.
void traceLine(Frame& f, std::string_view label, std::initializer_list<TraceValue> values = {});

// Values first to first + 3: left, top, right and bottom in decimal.
void rectangleValues(Frame& f, int first, const RECT& r);

// The text over all five value fields, no value shown in hexadecimal.
void valueAreaText(Frame& f, std::string_view text);

// A caller's record as it stands, for a trace line; zeros where the caller passed no storage.
template <class Record>
Record recordOf(const void* item) {
  Record r{};
  if (item) std::memcpy(&r, item, sizeof r);
  return r;
}

// The procedure whose address a 4-byte item holds; none for an item without storage.
template <class Procedure>
Procedure procedureIn(const std::int32_t* item) {
  return item ? reinterpret_cast<Procedure>(static_cast<std::intptr_t>(*item)) : nullptr;
}

// The address of a caller's item where Windows takes it as an LPARAM.
inline LPARAM addressParameter(const void* item) {
  return reinterpret_cast<LPARAM>(item);
}

// IsWindow and IsMenu: the handle and the answer in one line. A handle that is none is an answer,
// not a failure: a second line marks it with `invalidText`.
template <auto Function>
void handleTest(Frame& f, std::string_view function, const std::int32_t* handle, std::int32_t* result,
                std::string_view label, std::string_view failureLabel, std::string_view invalidText) {
  f.preCall(function);
  *result = f.call<Function>(handle);
  f.complete(*result != 0, label, failureLabel, [&] {
    f.value(1, TraceValue::hex(*handle));
    f.value(2, TraceValue::number(*result));
  });
  if (*result == 0 && f.tracing()) {
    valueAreaText(f, invalidText);
    f.label(">" + std::string(function));
    f.write();
  }
}

}  // namespace qv::winapi
