// Wrappers of logical palettes and the system palette: make, select and realize a palette, read
// the system palette's entries. Palettes made here are released with QX_DELETEOBJECT.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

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
