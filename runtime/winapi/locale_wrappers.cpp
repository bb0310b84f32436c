// Wrappers of the locale calls: the user's default locale, its settings, and date and time texts
// in its formats. They keep a failure's Windows error only while tracing.
#include <algorithm>
#include <string>
#include <string_view>

#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

// A text that Windows wrote into the caller's buffer, as a trace value: up to its first NUL, at most
// 20 characters and never beyond the size the caller gave for the buffer.
TraceValue writtenText(const char* buffer, std::int32_t size) {
  return TraceValue::textItem(buffer, static_cast<std::size_t>(std::clamp(size, 0, 20)));
}

// GetDateFormat and GetTimeFormat: the text written is the line's one value. Both labels end in
// "(Formatted)" at the same column.
template <auto Function>
void formatted(const DebugBlock* caller, Entry entry, std::string_view function, const std::int32_t* locale,
               const std::int32_t* flags, const void* systemTime, const char* picture, char* output,
               const std::int32_t* size, std::int32_t* result) {
  const auto label = [](std::string text) {
    text.resize(23, ' ');
    return text + "(Formatted)";
  };
  Frame f(caller, entry);
  f.preCall(function);
  *result = f.call<Function>(locale, flags, systemTime, picture, output, size);
  f.complete(*result != 0, label(std::string(function)), label(">" + std::string(function)),
             [&] { f.value(1, writtenText(output, *size)); });
}

}  // namespace

// With a size of 0 Windows writes nothing and returns the size needed, which counts as success.
extern "C" void QX_GETLOCALEINFO(const DebugBlock* caller, const std::int32_t* locale,
                                 const std::int32_t* type, char* buffer, const std::int32_t* size,
                                 std::int32_t* result) {
  Frame f(caller, Entry::QX_GETLOCALEINFO);
  f.preCall("GetLocaleInfo");
  *result = f.call<&GetLocaleInfoA>(locale, type, buffer, size);
  f.complete(*result != 0, "GetLocaleInfo       (Info/ID/Type)", ">GetLocaleInfo      (Info/ID/Type)", [&] {
    f.value(1, writtenText(buffer, *size));
    f.value(2, TraceValue::hex(*locale));
    f.value(3, TraceValue::hex(*type));
  });
}

// A null picture asks for the locale's own date format.
extern "C" void QX_GETDATEFORMAT(const DebugBlock* caller, const std::int32_t* locale,
                                 const std::int32_t* flags, const void* systemTime, const char* picture,
                                 char* output, const std::int32_t* size, std::int32_t* result) {
  formatted<&GetDateFormatA>(caller, Entry::QX_GETDATEFORMAT, "GetDateFormat", locale, flags, systemTime,
                             picture, output, size, result);
}

extern "C" void QX_GETTIMEFORMAT(const DebugBlock* caller, const std::int32_t* locale,
                                 const std::int32_t* flags, const void* systemTime, const char* picture,
                                 char* output, const std::int32_t* size, std::int32_t* result) {
  formatted<&GetTimeFormatA>(caller, Entry::QX_GETTIMEFORMAT, "GetTimeFormat", locale, flags, systemTime,
                             picture, output, size, result);
}
