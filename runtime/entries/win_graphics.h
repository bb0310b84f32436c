// Typed calls of the graphics entries: device contexts, GDI objects, text measures, images and
// GDI+. Each calls its QX_ entry, so the trace and the kept error are the entry's own.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/entries/call_items.h"
#include "runtime/entries/graphics.h"

namespace qv::win {

// These calls use result, where those of the internal headers use internalResult, and win::handle
// types the answer. The font is the caller's: it is selected with selectObject, later replaced by
// the old font, and then freed with deleteObject.
inline HFONT createFontIndirect(const DebugBlock& b, const void* logFont) {
  return win::handle<HFONT>(result<&QX_CREATEFONTINDIRECT>(b, logFont));
}

// colour is a COLORREF, with red in the low byte: pure red is 0x000000FF and pure blue 0x00FF0000.
inline HPEN createPen(const DebugBlock& b, Item style, Item width, std::uint32_t colour) {
  return win::handle<HPEN>(result<&QX_CREATEPEN>(b, style, width, colour));
}

inline HBRUSH createSolidBrush(const DebugBlock& b, std::uint32_t colour) {
  return win::handle<HBRUSH>(result<&QX_CREATESOLIDBRUSH>(b, colour));
}

// The object must not be selected into a device context at this point, so the one that
// selectObject returned is put back first.
inline bool deleteObject(const DebugBlock& b, Item object) {
  return result<&QX_DELETEOBJECT>(b, object) != 0;
}

// brush may also be a system colour index plus 1: COLOR_WINDOW, which is 5, is passed as 6. The
// right and bottom edges are not filled.
inline bool fillRect(const DebugBlock& b, Item dc, const void* rect, Item brush) {
  return result<&QX_FILLRECT>(b, dc, rect, brush) != 0;
}

// Each context obtained here is given back with releaseDc, with the same hwnd.
inline HDC getDc(const DebugBlock& b, Item hwnd) {
  return win::handle<HDC>(result<&QX_GETDC>(b, hwnd));
}

// count is the room in bytes, and the answer is the bytes stored, 0 on failure.
inline std::int32_t getObject(const DebugBlock& b, Item object, Item count, void* buffer) {
  return result<&QX_GETOBJECT>(b, object, count, buffer);
}

inline HGDIOBJ getStockObject(const DebugBlock& b, Item index) {
  return win::handle<HGDIOBJ>(result<&QX_GETSTOCKOBJECT>(b, index));
}

// auto keeps the result type of the entry. 0 is black as well as the answer to an invalid index,
// so it cannot serve as an error test.
inline auto getSysColor(const DebugBlock& b, Item index) {
  return result<&QX_GETSYSCOLOR>(b, index);
}

// count is the number of characters to measure, so text needs no terminating null.
inline bool getTextExtentPoint32(const DebugBlock& b, Item dc, const char* text, Item count, void* extent) {
  return result<&QX_GETTEXTEXTENTPOINT32>(b, dc, text, count, extent) != 0;
}

inline bool getTextMetrics(const DebugBlock& b, Item dc, void* metrics) {
  return result<&QX_GETTEXTMETRICS>(b, dc, metrics) != 0;
}

// name is an Item, not text as in loadImage, so the cursor is chosen by number; the predefined
// cursors go with an instance of 0.
inline HCURSOR loadCursor(const DebugBlock& b, Item instance, Item name) {
  return win::handle<HCURSOR>(result<&QX_LOADCURSOR>(b, instance, name));
}

inline HICON loadIcon(const DebugBlock& b, Item instance, Item name) {
  return win::handle<HICON>(result<&QX_LOADICON>(b, instance, name));
}

inline HANDLE loadImage(const DebugBlock& b, Item instance, const char* name, Item type, Item width,
                        Item height, Item flags) {
  return win::handle<HANDLE>(result<&QX_LOADIMAGE>(b, instance, name, type, width, height, flags));
}

// The outline uses the current pen and the inside the current brush. Right and bottom are
// excluded: from left 0 to right 10 it covers columns 0 to 9.
inline bool rectangle(const DebugBlock& b, Item dc, Item left, Item top, Item right, Item bottom) {
  return result<&QX_RECTANGLE>(b, dc, left, top, right, bottom) != 0;
}

inline bool releaseDc(const DebugBlock& b, Item hwnd, Item dc) {
  return result<&QX_RELEASEDC>(b, hwnd, dc) != 0;
}

// Returns the object that was replaced, which the caller keeps and selects again before deleting
// its own. For a region the answer is a code for its shape, not a handle.
inline HGDIOBJ selectObject(const DebugBlock& b, Item dc, Item object) {
  return win::handle<HGDIOBJ>(result<&QX_SELECTOBJECT>(b, dc, object));
}

// The answer is the previous colour, to be restored later. Black is 0, so it is not turned into a
// bool; failure is CLR_INVALID.
inline auto setBkColor(const DebugBlock& b, Item dc, std::uint32_t colour) {
  return result<&QX_SETBKCOLOR>(b, dc, colour);
}

// Returns the previous mode, with 0 for failure, so one call both sets the mode and saves the old
// one.
inline std::int32_t setBkMode(const DebugBlock& b, Item dc, Item mode) {
  return result<&QX_SETBKMODE>(b, dc, mode);
}

inline auto setTextColor(const DebugBlock& b, Item dc, std::uint32_t colour) {
  return result<&QX_SETTEXTCOLOR>(b, dc, colour);
}

}  // namespace qv::win
