// Wrappers that draw into a device context: block transfers, filled and framed shapes, regions,
// focus rectangles and text. Rectangles, texts and bitmap areas are the caller's, passed as they are.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;

namespace {

// The four edges as the line before a shape's call shows them.
void writeEdges(Frame& f, std::string_view label, const std::int32_t* left, const std::int32_t* top,
                const std::int32_t* right, const std::int32_t* bottom) {
  if (!f.tracing()) return;
  f.label(label);
  f.value(1, TraceValue::number(*left));
  f.value(2, TraceValue::number(*top));
  f.value(3, TraceValue::number(*right));
  f.value(4, TraceValue::number(*bottom));
  f.write();
}

// The "Pre-Call" line of a block transfer also names the destination.
void transferPreCall(Frame& f, std::string_view label, const std::int32_t* destination) {
  if (f.tracing()) f.value(2, TraceValue::hex(*destination));
  f.preCall(label);
}

}  // namespace

extern "C" void QX_BITBLT(const DebugBlock* caller, const std::int32_t* destination, const std::int32_t* x,
                          const std::int32_t* y, const std::int32_t* width, const std::int32_t* height,
                          const std::int32_t* source, const std::int32_t* sourceX,
                          const std::int32_t* sourceY, const std::int32_t* rop, std::int32_t* result) {
  Frame f(caller, Entry::QX_BITBLT);
  transferPreCall(f, "BitBlt src/dest/", destination);
  *result = f.call<&BitBlt>(destination, x, y, width, height, source, sourceX, sourceY, rop);
  f.complete(*result != 0, "BitBlt", ">BitBlt");
}

// The values show the rectangle as it stands after the call.
extern "C" void QX_DRAWFOCUSRECT(const DebugBlock* caller, const std::int32_t* dc, const void* rect,
                                 std::int32_t* result) {
  Frame f(caller, Entry::QX_DRAWFOCUSRECT);
  f.preCall("DrawFocusRect");
  *result = f.call<&DrawFocusRect>(dc, static_cast<const RECT*>(rect));
  const RECT& r = *static_cast<const RECT*>(rect);
  f.complete(*result != 0, "DrawFocusRect      (hDC/x/y/cx/cy)", ">DrawFocusRect     (hDC/x/y/cx/cy)", [&] {
    f.value(1, TraceValue::hex(*dc));
    f.value(2, TraceValue::number(r.left));
    f.value(3, TraceValue::number(r.top));
    f.value(4, TraceValue::number(r.right));
    f.value(5, TraceValue::number(r.bottom));
  });
}

// The count goes to Windows unchanged: -1 draws up to the text's NUL.
extern "C" void QX_DRAWTEXT(const DebugBlock* caller, const std::int32_t* dc, const char* text,
                            const std::int32_t* count, void* rect, const std::int32_t* format,
                            std::int32_t* result) {
  Frame f(caller, Entry::QX_DRAWTEXT);
  f.preCall("DrawText");
  *result = f.call<&DrawTextA>(dc, text, count, static_cast<RECT*>(rect), format);
  f.complete(*result != 0, "DrawText", ">DrawText");
}

// The edges go out in a line before the call; a success writes nothing after it.
extern "C" void QX_ELLIPSE(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* left,
                           const std::int32_t* top, const std::int32_t* right, const std::int32_t* bottom,
                           std::int32_t* result) {
  Frame f(caller, Entry::QX_ELLIPSE);
  f.preCall("DrawEllipse");
  writeEdges(f, "Ellipse                  (x,y,X,Y)", left, top, right, bottom);
  *result = f.call<&Ellipse>(dc, left, top, right, bottom);
  if (*result == 0) f.complete(false, {}, ">Ellipse");
}

extern "C" void QX_FILLRECT(const DebugBlock* caller, const std::int32_t* dc, const void* rect,
                            const std::int32_t* brush, std::int32_t* result) {
  Frame f(caller, Entry::QX_FILLRECT);
  f.preCall("FillRect");
  *result = f.call<&FillRect>(dc, static_cast<const RECT*>(rect), brush);
  f.complete(*result != 0, "FillRect                     (hDC)", ">FillRect", [&] {
    if (*result != 0) f.value(1, TraceValue::hex(*dc));
  });
}

// Item 1 is the device context, although the labels have always called it hWnd.
extern "C" void QX_INVERTRGN(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* region,
                             std::int32_t* result) {
  Frame f(caller, Entry::QX_INVERTRGN);
  f.preCall("InvertRgn");
  *result = f.call<&InvertRgn>(dc, region);
  f.complete(*result != 0, "InvertRgn         (hWnd/hRgn/Bool)", ">InvertRgn        (hWnd/hRgn/Bool)", [&] {
    f.value(1, TraceValue::hex(*dc));
    f.value(2, TraceValue::hex(*region));
    f.value(3, TraceValue::hex(*result));
  });
}

// The answer is not tested: 0 only says that the point lies outside.
extern "C" void QX_PTINREGION(const DebugBlock* caller, const std::int32_t* region, const std::int32_t* x,
                              const std::int32_t* y, std::int32_t* result) {
  Frame f(caller, Entry::QX_PTINREGION);
  f.preCall("PtInRegion");
  if (f.tracing()) {
    f.label("PtInRegion");
    f.write();
  }
  *result = f.call<&PtInRegion>(region, x, y);
}

extern "C" void QX_RECTANGLE(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* left,
                             const std::int32_t* top, const std::int32_t* right, const std::int32_t* bottom,
                             std::int32_t* result) {
  Frame f(caller, Entry::QX_RECTANGLE);
  f.preCall("Rectangle");
  writeEdges(f, "Rectangle                (x,y,X,Y)", left, top, right, bottom);
  *result = f.call<&Rectangle>(dc, left, top, right, bottom);
  if (*result == 0) f.complete(false, {}, ">Rectangle");
}

extern "C" void QX_STRETCHBLT(const DebugBlock* caller, const std::int32_t* destination,
                              const std::int32_t* x, const std::int32_t* y, const std::int32_t* width,
                              const std::int32_t* height, const std::int32_t* source,
                              const std::int32_t* sourceX, const std::int32_t* sourceY,
                              const std::int32_t* sourceWidth, const std::int32_t* sourceHeight,
                              const std::int32_t* rop, std::int32_t* result) {
  Frame f(caller, Entry::QX_STRETCHBLT);
  transferPreCall(f, "StretchBlt src/dest/", destination);
  *result = f.call<&StretchBlt>(destination, x, y, width, height, source, sourceX, sourceY, sourceWidth,
                                sourceHeight, rop);
  f.complete(*result != 0, "StretchBlt", ">StretchBlt");
}

// Only 0 lines copied is a failure; a negative count counts as a success.
extern "C" void QX_STRETCHDIBITS(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* x,
                                 const std::int32_t* y, const std::int32_t* width, const std::int32_t* height,
                                 const std::int32_t* sourceX, const std::int32_t* sourceY,
                                 const std::int32_t* sourceWidth, const std::int32_t* sourceHeight,
                                 const void* bits, const void* bitmapInfo, const std::int32_t* usage,
                                 const std::int32_t* rop, std::int32_t* result) {
  Frame f(caller, Entry::QX_STRETCHDIBITS);
  f.preCall("StretchDIBits");
  *result = f.call<&StretchDIBits>(dc, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight, bits,
                                   static_cast<const BITMAPINFO*>(bitmapInfo), usage, rop);
  f.complete(*result != 0, "StretchDIBits", ">StretchDIBits");
}

// A success writes no line after the pre-call line.
extern "C" void QX_TEXTOUT(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* x,
                           const std::int32_t* y, const char* text, const std::int32_t* count,
                           std::int32_t* result) {
  Frame f(caller, Entry::QX_TEXTOUT);
  f.preCall("TextOut");
  *result = f.call<&TextOutA>(dc, x, y, text, count);
  if (*result == 0) f.complete(false, {}, ">TextOut");
}
