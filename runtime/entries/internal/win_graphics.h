// Typed calls of the graphics entries that QV32 does not export, apart from those of
// runtime/entries/win_graphics.h: only QV32 and its white-box tests can link these entries.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/entries/call_items.h"
#include "runtime/entries/internal/inside_qv32.h"
#include "runtime/entries/win_graphics.h"

namespace qv::win {

// The entry takes its items by reference; internalResult makes the call, and win::handle gives the
// answer its Windows type. The type item decides whether the HANDLE is a bitmap, icon or cursor,
// and so which call frees it.
inline HANDLE copyImage(const DebugBlock& b, Item image, Item type, Item width, Item height, Item flags) {
  return win::handle<HANDLE>(internalResult<&QX_COPYIMAGE>(b, image, type, width, height, flags));
}

// The GDI+ status is kept as a number because 0 means success there; a test with != 0, as the BOOL
// calls use, would invert it.
inline std::int32_t gdipCreateHbitmapFromBitmap(const DebugBlock& b, void* const* bitmap,
                                                std::int32_t* handle, Item background) {
  return internalResult<&QX_GDIPCREATEHBITMAPFROMBITMAP>(b, bitmap, handle, background);
}

// The pointer behind image is const here, so it keeps its old value after the disposal and must
// not be used again.
inline std::int32_t gdipDisposeImage(const DebugBlock& b, void* const* image) {
  return internalResult<&QX_GDIPDISPOSEIMAGE>(b, image);
}

// On status 0, image holds a new GDI+ object that gdipDisposeImage has to release.
inline std::int32_t gdipLoadImageFromFile(const DebugBlock& b, const void* fileName, void** image) {
  return internalResult<&QX_GDIPLOADIMAGEFROMFILE>(b, fileName, image);
}

inline std::int32_t getDeviceCaps(const DebugBlock& b, Item dc, Item index) {
  return internalResult<&QX_GETDEVICECAPS>(b, dc, index);
}

// Windows owns this brush, so it must not go to deleteObject.
inline HBRUSH getSysColorBrush(const DebugBlock& b, Item index) {
  return win::handle<HBRUSH>(internalResult<&QX_GETSYSCOLORBRUSH>(b, index));
}

inline std::int32_t getSystemMetrics(const DebugBlock& b, Item index) {
  return internalResult<&QX_GETSYSTEMMETRICS>(b, index);
}

inline std::int32_t getTextFace(const DebugBlock& b, Item dc, Item size, char* faceName) {
  return internalResult<&QX_GETTEXTFACE>(b, dc, size, faceName);
}

}  // namespace qv::win
