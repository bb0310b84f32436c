// Wrappers of the case conversion of a caller's text in place. Exactly the number of characters
// that the count gives are converted, NULs among them; the QX_ forms only add the start and the
// "Pre-Call" line to the body of their QK_ twins.
#include <algorithm>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// A text is at most this long; a count outside 0 to this reaches Windows as 0, so that no
// conversion runs beyond the caller's text, and fails as a count of 0 does.
constexpr std::int32_t kLongestText = 32767;

struct Conversion {
  std::string_view function;
  std::string_view successLabel;
  std::string_view failureLabel;
  DWORD(WINAPI* windows)(LPSTR, DWORD);
};
constexpr Conversion kLower{"CharLowerBuff", "CharLowerBuff       (In/OUT/Count)",
                            ">CharLowerBuff      (In/OUT/Count)", &CharLowerBuffA};
constexpr Conversion kUpper{"CharUpperBuff", "CharUpperBuff       (In/OUT/Count)",
                            ">CharUpperBuff      (In/OUT/Count)", &CharUpperBuffA};

void convert(Frame& f, const Conversion& c, char* text, const std::int32_t* count, std::int32_t* result) {
  const std::int32_t length = *count >= 0 && *count <= kLongestText ? *count : 0;
  if (f.tracing()) f.value(1, TraceValue::bytes(text, std::min(length, 20)));
  *result = static_cast<std::int32_t>(f.callOut([&] { return c.windows(text, static_cast<DWORD>(length)); }));
  // The values only serve lines, which need the caller's or the wrapper program's tracing.
  if (f.tracing() || f.callerTracing()) {
    f.value(2, TraceValue::bytes(text, std::min(length, 15)));
    f.value(3, TraceValue::number(*count));
  }
  f.nameErrorLineByFirstWord();
  f.complete(*result != 0, c.successLabel, c.failureLabel);
}

}  // namespace

extern "C" void QX_CHARLOWERBUFF(const DebugBlock* caller, char* text, const std::int32_t* count,
                                 std::int32_t* result) try {
  Frame f(caller, Entry::QX_CHARLOWERBUFF);
  f.preCall(kLower.function);
  convert(f, kLower, text, count, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_CHARLOWERBUFF);
}

extern "C" void QK_CHARLOWERBUFF(char* text, const std::int32_t* count, std::int32_t* result) try {
  Frame f(Entry::QK_CHARLOWERBUFF);
  convert(f, kLower, text, count, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QK_CHARLOWERBUFF);
}

extern "C" void QX_CHARUPPERBUFF(const DebugBlock* caller, char* text, const std::int32_t* count,
                                 std::int32_t* result) try {
  Frame f(caller, Entry::QX_CHARUPPERBUFF);
  f.preCall(kUpper.function);
  convert(f, kUpper, text, count, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_CHARUPPERBUFF);
}

extern "C" void QK_CHARUPPERBUFF(char* text, const std::int32_t* count, std::int32_t* result) try {
  Frame f(Entry::QK_CHARUPPERBUFF);
  convert(f, kUpper, text, count, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QK_CHARUPPERBUFF);
}
