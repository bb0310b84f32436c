// Wrappers of the clipboard calls. Each keeps the Windows error of every failure, traced or not:
// the clipboard services read it after a failed call.
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

// The same name gives the same format number for the whole session.
extern "C" void QX_REGISTERCLIPBOARDFORMAT(const DebugBlock* caller, const char* name, std::int32_t* format) {
  constexpr std::size_t kNameWidth = 255;
  Frame f(caller, Entry::QX_REGISTERCLIPBOARDFORMAT);
  f.preCall("RegisterClipboardFormat");
  *format = static_cast<std::int32_t>(f.call<&RegisterClipboardFormatA>(name));
  f.complete(*format != 0, "RegisterClipboardFormat  (Name/ID)", ">RegisterClipboardFormat (Name/ID)", [&] {
    f.value(1, name ? TraceValue::text(qv::untilNul(name, kNameWidth)) : TraceValue());
    f.value(2, TraceValue::number(*format));
  });
}
