// Wrappers of the colours and modes of a device context and of the system colours. Colour items
// are COLORREF records, moved as one 32-bit value; CLR_INVALID is the colour calls' failure.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;

namespace {

TraceValue colourValue(std::uint32_t colour) {
  return TraceValue::hex(static_cast<std::int32_t>(colour));
}

}  // namespace

extern "C" void QX_GETBKCOLOR(const DebugBlock* caller, const std::int32_t* dc, std::uint32_t* colour) {
  Frame f(caller, Entry::QX_GETBKCOLOR);
  f.preCall("GetBkColor");
  *colour = f.call<&GetBkColor>(dc);
  f.complete(true, "GetBkColor               (CRCOLOR)", {}, [&] { f.value(1, colourValue(*colour)); });
}

// Black (0) is a colour like any other.
extern "C" void QX_GETSYSCOLOR(const DebugBlock* caller, const std::int32_t* index, std::uint32_t* colour) {
  Frame f(caller, Entry::QX_GETSYSCOLOR);
  f.preCall("GetSysColor");
  *colour = f.call<&GetSysColor>(index);
  const bool ok = *colour != CLR_INVALID;
  f.complete(ok, "GetSysColor       (nIndex/crCOLOR)", ">GetSysColor              (nIndex)", [&] {
    f.value(1, TraceValue::number(*index));
    if (ok) f.value(2, colourValue(*colour));
  });
}

extern "C" void QX_SETBKCOLOR(const DebugBlock* caller, const std::int32_t* dc, const std::uint32_t* colour,
                              std::uint32_t* previous) {
  Frame f(caller, Entry::QX_SETBKCOLOR);
  f.preCall("SetBkColor");
  *previous = f.call<&SetBkColor>(dc, colour);
  const bool ok = *previous != CLR_INVALID;
  f.complete(ok, "SetBkColor               (New/Old)", ">SetBkColor", [&] {
    if (!ok) return;
    f.value(1, colourValue(*colour));
    f.value(2, colourValue(*previous));
  });
}

// A success writes no line after the pre-call line.
extern "C" void QX_SETBKMODE(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* mode,
                             std::int32_t* result) {
  Frame f(caller, Entry::QX_SETBKMODE);
  f.preCall("SetBkMode");
  *result = f.call<&SetBkMode>(dc, mode);
  if (*result == 0) f.complete(false, {}, ">SetBkMode");
}

extern "C" void QX_SETROP2(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* mode,
                           std::int32_t* result) {
  Frame f(caller, Entry::QX_SETROP2);
  f.preCall("SetROP2");
  *result = f.call<&SetROP2>(dc, mode);
}

// The one entry here without a "Pre-Call" line: its only line comes after the call.
extern "C" void QX_SETSTRETCHBLEMODE(const DebugBlock* caller, const std::int32_t* dc,
                                     const std::int32_t* mode, std::int32_t* result) {
  Frame f(caller, Entry::QX_SETSTRETCHBLEMODE);
  *result = f.call<&SetStretchBltMode>(dc, mode);
  f.complete(*result != 0, "SetStretchBltMode", ">SetStretchBltMode");
}

extern "C" void QX_SETTEXTCOLOR(const DebugBlock* caller, const std::int32_t* dc, const std::uint32_t* colour,
                                std::uint32_t* previous) {
  Frame f(caller, Entry::QX_SETTEXTCOLOR);
  f.preCall("SetTextColor");
  *previous = f.call<&SetTextColor>(dc, colour);
  const bool ok = *previous != CLR_INVALID;
  f.complete(ok, "SetTextColor             (New/Old)", ">SetTextColor", [&] {
    if (!ok) return;
    f.value(1, colourValue(*colour));
    f.value(2, colourValue(*previous));
  });
}
