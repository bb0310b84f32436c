// Wrappers of logical palettes and the system palette: make, select and realize a palette, read
// the system palette's entries. Palettes made here are released with QX_DELETEOBJECT.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;
using qv::winapi::resultItem;

extern "C" void QX_CREATEHALFTONEPALETTE(const DebugBlock* caller, const std::int32_t* dc,
                                         std::int32_t* result) {
  Frame f(caller, Entry::QX_CREATEHALFTONEPALETTE);
  f.preCall("CreateHalftonePalette");
  *result = resultItem(f.call<&CreateHalftonePalette>(dc));
  if (*result == 0) f.complete(false, {}, ">CreateHalftonePalette");
}

// The item is declared 4 bytes, but its address carries the whole LOGPALETTE, entries and all.
extern "C" void QX_CREATEPALETTE(const DebugBlock* caller, const void* logPalette, std::int32_t* result) {
  Frame f(caller, Entry::QX_CREATEPALETTE);
  f.preCall("CreatePalette");
  *result = resultItem(f.call<&CreatePalette>(static_cast<const LOGPALETTE*>(logPalette)));
  if (*result == 0) f.complete(false, {}, ">CreatePalette");
}

// The caller's area from the entries item holds as many 4-byte entries as it asks for.
extern "C" void QX_GETSYSTEMPALETTEENTRIES(const DebugBlock* caller, const std::int32_t* dc,
                                           const std::int32_t* start, const std::int32_t* count,
                                           void* entries, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETSYSTEMPALETTEENTRIES);
  f.preCall("GetSystemPaletteEntries");
  *result = static_cast<std::int32_t>(
      f.call<&GetSystemPaletteEntries>(dc, start, count, static_cast<PALETTEENTRY*>(entries)));
  f.complete(true, "GetSystemPaletteEntries       (#RET", {},
             [&] { f.value(1, TraceValue::number(*result)); });
}

// GDI_ERROR is the failure; 0 entries mapped is a success that writes no line.
extern "C" void QX_REALIZEPALETTE(const DebugBlock* caller, const std::int32_t* dc, std::int32_t* result) {
  Frame f(caller, Entry::QX_REALIZEPALETTE);
  f.preCall("RealizePalette");
  *result = static_cast<std::int32_t>(f.call<&RealizePalette>(dc));
  if (static_cast<std::uint32_t>(*result) == GDI_ERROR) f.complete(false, {}, ">RealizePalette");
}

extern "C" void QX_SELECTPALETTE(const DebugBlock* caller, const std::int32_t* dc,
                                 const std::int32_t* palette, const std::int32_t* background,
                                 std::int32_t* result) {
  Frame f(caller, Entry::QX_SELECTPALETTE);
  f.preCall("SelectPalette");
  *result = resultItem(f.call<&SelectPalette>(dc, palette, background));
  f.complete(*result != 0, "SelectPALETTE", ">SelectPalette");
}
