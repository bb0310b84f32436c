// Wrappers of the clipboard calls. Each keeps the Windows error of every failure, traced or not:
// the clipboard services read it after a failed call.
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;
using qv::winapi::resultItem;

extern "C" void QX_CLOSECLIPBOARD(const DebugBlock* caller, std::int32_t* result) {
  Frame f(caller, Entry::QX_CLOSECLIPBOARD);
  f.preCall("CloseClipboard");
  *result = f.call<&CloseClipboard>();
  f.complete(*result != 0, "CloseClipboard", ">CloseClipboard");
}

extern "C" void QX_EMPTYCLIPBOARD(const DebugBlock* caller, std::int32_t* result) {
  Frame f(caller, Entry::QX_EMPTYCLIPBOARD);
  f.preCall("EmptyClipboard");
  *result = f.call<&EmptyClipboard>();
  f.complete(*result != 0, "EmptyClipboard", ">EmptyClipboard");
}

// The handle belongs to the clipboard: the caller reads through it while the clipboard is open.
extern "C" void QX_GETCLIPBOARDDATA(const DebugBlock* caller, const std::int32_t* format,
                                    std::int32_t* result) {
  Frame f(caller, Entry::QX_GETCLIPBOARDDATA);
  f.preCall("GetClipboardData");
  *result = resultItem(f.call<&GetClipboardData>(format));
  f.complete(*result != 0, "GetClipboardData     (Format/hMem)", ">GetClipboardData    (Format/hMem)", [&] {
    f.value(1, TraceValue::hex(*format));
    f.value(2, TraceValue::hex(*result));
  });
}

// A format that the clipboard does not hold counts as a failure like any other 0.
extern "C" void QX_ISCLIPBOARDFORMATAVAILABLE(const DebugBlock* caller, const std::int32_t* format,
                                              std::int32_t* result) {
  Frame f(caller, Entry::QX_ISCLIPBOARDFORMATAVAILABLE);
  f.preCall("IsClipboardFormatAvailable");
  *result = f.call<&IsClipboardFormatAvailable>(format);
  const bool ok = *result != 0;
  f.complete(ok, "IsClipboardFormatAvailable", ">IsClipboardFormatAvailable", [&] {
    if (ok) f.value(1, TraceValue::text("YES"));
  });
}

// Fails while another window holds the clipboard open.
extern "C" void QX_OPENCLIPBOARD(const DebugBlock* caller, const std::int32_t* owner, std::int32_t* result) {
  Frame f(caller, Entry::QX_OPENCLIPBOARD);
  f.preCall("OpenClipboard");
  *result = f.call<&OpenClipboard>(owner);
  f.complete(*result != 0, "OpenClipboard          (hWnd/BOOL)", ">OpenClipboard         (hWnd/BOOL)", [&] {
    f.value(1, TraceValue::hex(*owner));
    f.value(2, TraceValue::number(*result));
  });
}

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

// Once placed, the memory block belongs to the clipboard.
extern "C" void QX_SETCLIPBOARDDATA(const DebugBlock* caller, const std::int32_t* format,
                                    const std::int32_t* data, std::int32_t* result) {
  Frame f(caller, Entry::QX_SETCLIPBOARDDATA);
  f.preCall("SetClipboardData");
  *result = resultItem(f.call<&SetClipboardData>(format, data));
  f.complete(*result != 0, "SetClipboardData     (Format/hMem)", ">SetClipboardData    (Format/hMem)", [&] {
    f.value(1, TraceValue::number(*format));
    f.value(2, TraceValue::hex(*result));
  });
}
