// Wrappers that make, find, select, describe and delete GDI objects: pens, brushes, regions, stock
// objects and the objects a device context holds. What they make belongs to the caller
// (QX_DELETEOBJECT); stock objects and system colour brushes are never deleted.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;
using qv::winapi::resultItem;

extern "C" void QX_CREATEPEN(const DebugBlock* caller, const std::int32_t* style, const std::int32_t* width,
                             const std::uint32_t* colour, std::int32_t* result) {
  Frame f(caller, Entry::QX_CREATEPEN);
  f.preCall("CreatePen");
  *result = resultItem(f.call<&CreatePen>(style, width, colour));
  f.complete(*result != 0, "CreatePen       (Style/Width/hPen)", ">CreatePen      (Style/Width/hPen)", [&] {
    f.value(1, TraceValue::hex(*style));
    f.value(2, TraceValue::number(*width));
    f.value(3, TraceValue::hex(*result));
  });
}

extern "C" void QX_CREATERECTRGN(const DebugBlock* caller, const std::int32_t* left, const std::int32_t* top,
                                 const std::int32_t* right, const std::int32_t* bottom,
                                 std::int32_t* result) {
  Frame f(caller, Entry::QX_CREATERECTRGN);
  f.preCall("CreateRectRgn");
  *result = resultItem(f.call<&CreateRectRgn>(left, top, right, bottom));
  f.complete(*result != 0, "CreateRectRgn", ">CreateRectRgn");
}

extern "C" void QX_CREATERECTRGNINDIRECT(const DebugBlock* caller, const void* rect, std::int32_t* result) {
  Frame f(caller, Entry::QX_CREATERECTRGNINDIRECT);
  f.preCall("CreateRectRgnIndirect");
  *result = resultItem(f.call<&CreateRectRgnIndirect>(static_cast<const RECT*>(rect)));
  f.complete(*result != 0, "CreateRectRgnIndirect", ">CreateRectRgnIndirect");
}

extern "C" void QX_CREATESOLIDBRUSH(const DebugBlock* caller, const std::uint32_t* colour,
                                    std::int32_t* result) {
  Frame f(caller, Entry::QX_CREATESOLIDBRUSH);
  f.preCall("CreateSolidBrush");
  *result = resultItem(f.call<&CreateSolidBrush>(colour));
  f.complete(*result != 0, "CreateSolidBrush    (Color/hBrush)", ">CreateSolidBrush   (Color/hBrush)", [&] {
    f.value(1, TraceValue::hex(static_cast<std::int32_t>(*colour)));
    f.value(2, TraceValue::hex(*result));
  });
}

// The result reaches the caller's item only after the lines, which show the handle as it came in
// even when the caller passes one item for both.
extern "C" void QX_DELETEOBJECT(const DebugBlock* caller, const std::int32_t* object, std::int32_t* result) {
  Frame f(caller, Entry::QX_DELETEOBJECT);
  f.preCall("DeleteObject");
  const std::int32_t deleted = f.call<&DeleteObject>(object);
  f.complete(deleted != 0, "DeleteObject           (hObj/BOOL)", ">DeleteObject          (hObj/BOOL)", [&] {
    f.value(1, TraceValue::hex(*object));
    f.value(2, TraceValue::hex(deleted));
  });
  *result = deleted;
}

extern "C" void QX_GETCURRENTOBJECT(const DebugBlock* caller, const std::int32_t* dc,
                                    const std::int32_t* type, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETCURRENTOBJECT);
  f.preCall("GetCurrentObject");
  *result = resultItem(f.call<&GetCurrentObject>(dc, type));
  f.complete(true, "GetCurrentObject(hDC/Type/hGDIObj)", {}, [&] {
    f.value(1, TraceValue::hex(*dc));
    f.value(2, TraceValue::hex(*type));
    f.value(3, TraceValue::hex(*result));
  });
}

// Windows writes the object's description into the buffer, at most `count` bytes of it. A second
// "GetObject" line without values comes before the call; a success adds none after it.
extern "C" void QX_GETOBJECT(const DebugBlock* caller, const std::int32_t* object, const std::int32_t* count,
                             void* buffer, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETOBJECT);
  f.preCall("GetObject");
  f.label("GetObject");
  f.write();
  *result = f.call<&GetObjectA>(object, count, qv::winapi::address(buffer));
  if (*result == 0) f.complete(false, {}, ">GetObject");
}

extern "C" void QX_GETSTOCKOBJECT(const DebugBlock* caller, const std::int32_t* index, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETSTOCKOBJECT);
  f.preCall("GetStockObject");
  *result = resultItem(f.call<&GetStockObject>(index));
  f.complete(*result != 0, "GetStockObject         (nObj/hGDI)", ">GetStockObject          (nObject)", [&] {
    f.value(1, TraceValue::number(*index));
    if (*result != 0) f.value(2, TraceValue::hex(*result));
  });
}

extern "C" void QX_GETSYSCOLORBRUSH(const DebugBlock* caller, const std::int32_t* index,
                                    std::int32_t* result) {
  Frame f(caller, Entry::QX_GETSYSCOLORBRUSH);
  f.preCall("GetSysColorBrush");
  *result = resultItem(f.call<&GetSysColorBrush>(index));
  f.complete(*result != 0, "GetSysColorBrush     (nObj/hBrush)", ">GetSysColorBrush        (nObject)", [&] {
    f.value(1, TraceValue::number(*index));
    if (*result != 0) f.value(2, TraceValue::hex(*result));
  });
}

// Only 0 is a failure: HGDI_ERROR (all bits set) is stored and traced like any previous object.
extern "C" void QX_SELECTOBJECT(const DebugBlock* caller, const std::int32_t* dc, const std::int32_t* object,
                                std::int32_t* result) {
  Frame f(caller, Entry::QX_SELECTOBJECT);
  f.preCall("SelectObject");
  *result = resultItem(f.call<&SelectObject>(dc, object));
  f.complete(*result != 0, "SelectObject   (hDC/hGDIobj/hPrev)", ">SelectObject  (hDC/hGDIobj/hPrev)", [&] {
    f.value(1, TraceValue::hex(*dc));
    f.value(2, TraceValue::hex(*object));
    f.value(3, TraceValue::hex(*result));
  });
}
