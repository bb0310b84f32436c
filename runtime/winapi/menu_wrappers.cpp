// Wrappers of menu calls.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;

// The item text is always a string, so bitmap and owner-drawn items are not appended here.
extern "C" void QX_APPENDMENU(const DebugBlock* caller, const std::int32_t* menu, const std::int32_t* flags,
                              const std::int32_t* id, const char* text, std::int32_t* result) {
  Frame f(caller, Entry::QX_APPENDMENU);
  f.preCall("AppendMenu");
  *result = f.call<&AppendMenuA>(menu, flags, id, text);
  f.complete(*result != 0, "AppendMenu   (Text/hMenu/Flags/ID)", ">AppendMenu  (Text/hMenu/Flags/ID)", [&] {
    f.value(1, TraceValue::textItem(text));
    f.value(2, TraceValue::hex(*menu));
    f.value(3, TraceValue::hex(*flags));
    f.value(4, TraceValue::hex(*id));
  });
}
