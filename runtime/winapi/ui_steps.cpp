// Trace steps shared by the user-interface wrappers.
#include "runtime/winapi/ui_steps.h"

#include "common/fixed_text.h"

namespace qv::winapi {

// Values are numbered from 1 in list order, so three values fill 1 to 3; later fields are not
// touched here.
void traceLine(Frame& f, std::string_view label, std::initializer_list<TraceValue> values) {
  int n = 1;
  for (const TraceValue& v : values) f.value(n++, v);
  f.label(label);
  f.write();
}

void rectangleValues(Frame& f, int first, const RECT& r) {
  f.value(first, TraceValue::number(r.left));
  f.value(first + 1, TraceValue::number(r.top));
  f.value(first + 2, TraceValue::number(r.right));
  f.value(first + 3, TraceValue::number(r.bottom));
}

void valueAreaText(Frame& f, std::string_view text) {
  setText(std::span<char>(valueArea(f.record()), kValueAreaWidth), text);
  // The text runs across field borders, so a hexadecimal flag left by an earlier line must not
  // apply to part of it.
  std::memset(f.record().FORMAT_FLAGS, ' ', sizeof f.record().FORMAT_FLAGS);
}

}  // namespace qv::winapi
