// Wrappers that draw into a device context: block transfers, filled and framed shapes, regions,
// focus rectangles and text. Rectangles, texts and bitmap areas are the caller's, passed as they are.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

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
                             std::int32_t* result) try {
  Frame f(caller, Entry::QX_RECTANGLE);
  f.preCall("Rectangle");
  writeEdges(f, "Rectangle                (x,y,X,Y)", left, top, right, bottom);
  *result = f.call<&Rectangle>(dc, left, top, right, bottom);
  if (*result == 0) f.complete(false, {}, ">Rectangle");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_RECTANGLE);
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
