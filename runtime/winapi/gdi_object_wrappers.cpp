// Wrappers that make, find, select, describe and delete GDI objects: pens, brushes, regions, stock
// objects and the objects a device context holds. What they make belongs to the caller
// (QX_DELETEOBJECT); stock objects and system colour brushes are never deleted.
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

// The result reaches the caller's item only after the lines, which show the handle as it came in
// even when the caller passes one item for both.
extern "C" void QX_DELETEOBJECT(const DebugBlock* caller, const std::int32_t* object,
                                std::int32_t* result) try {
  Frame f(caller, Entry::QX_DELETEOBJECT);
  f.preCall("DeleteObject");
  const std::int32_t deleted = f.call<&DeleteObject>(object);
  f.complete(deleted != 0, "DeleteObject           (hObj/BOOL)", ">DeleteObject          (hObj/BOOL)", [&] {
    f.value(1, TraceValue::hex(*object));
    f.value(2, TraceValue::hex(deleted));
  });
  *result = deleted;
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_DELETEOBJECT);
}

// Windows writes the object's description into the buffer, at most `count` bytes of it. A second
// "GetObject" line without values comes before the call; a success adds none after it.
extern "C" void QX_GETOBJECT(const DebugBlock* caller, const std::int32_t* object, const std::int32_t* count,
                             void* buffer, std::int32_t* result) try {
  Frame f(caller, Entry::QX_GETOBJECT);
  f.preCall("GetObject");
  f.label("GetObject");
  f.write();
  *result = f.call<&GetObjectA>(object, count, qv::winapi::address(buffer));
  if (*result == 0) f.complete(false, {}, ">GetObject");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETOBJECT);
}
