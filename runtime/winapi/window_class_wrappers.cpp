// Wrappers of window classes: registering and unregistering them, their information, class values
// and the class name of a window.
#include <algorithm>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::recordOf;

namespace {

constexpr std::int32_t kLongestText = 32767;

// A class-name field of a WNDCLASSEX holds an address or, with a zero high-order word, an atom.
bool isAtom(LPCSTR name) {
  return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}

std::string classNameShown(LPCSTR name, std::size_t width) {
  if (isAtom(name)) return "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name));
  return std::string(qv::untilNul(name, width));
}

// Both class-information entries set the record's size themselves, traced or not.
void prepareClassRecord(void* windowClass) {
  if (windowClass) static_cast<WNDCLASSEXA*>(windowClass)->cbSize = sizeof(WNDCLASSEXA);
}

// Values 2 to 4 from the record, and on success value 5 the name Windows left in it.
void classInfoValues(Frame& f, const void* windowClass, bool ok) {
  const WNDCLASSEXA c = recordOf<WNDCLASSEXA>(windowClass);
  f.value(2, TraceValue::hex(static_cast<std::int32_t>(c.style)));
  f.value(3, TraceValue::hex(c.cbClsExtra));
  f.value(4, TraceValue::hex(c.cbWndExtra));
  if (ok && !isAtom(c.lpszClassName)) f.value(5, TraceValue::text(qv::untilNul(c.lpszClassName, 15)));
}

}  // namespace

// A class that is already registered fails with its error kept, traced or not.
extern "C" void QX_REGISTERCLASSEX(const DebugBlock* caller, const void* windowClass,
                                   std::int16_t* atom) try {
  static_assert(sizeof(WNDCLASSEXA) == 48, "the caller's record is the 48-byte WNDCLASSEX");
  Frame f(caller, Entry::QX_REGISTERCLASSEX);
  f.preCall("RegisterClassEx");
  const ATOM registered = f.call<&RegisterClassExA>(windowClass);
  *atom = static_cast<std::int16_t>(registered);
  f.complete(registered != 0, "RegisterClassEx       (Class/Atom)", ">RegisterClassEx      (Class/Atom)",
             [&] {
               if (registered == 0) return;
               const std::string name = classNameShown(recordOf<WNDCLASSEXA>(windowClass).lpszClassName, 20);
               f.value(1, TraceValue::text(name));
               f.value(2, TraceValue::hex(registered));
             });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_REGISTERCLASSEX);
}

extern "C" void QX_GETCLASSINFOEX(const DebugBlock* caller, const std::int32_t* instance,
                                  const char* className, void* windowClass, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETCLASSINFOEX);
  f.preCall("GetClassInfoEx");
  prepareClassRecord(windowClass);
  *result = f.call<&GetClassInfoExA>(instance, className, windowClass);
  const bool ok = *result != 0;
  f.complete(ok, "GetClassInfoEx    (Name/Sty/Ce/We)", ">GetClassInfoEx   (Name/Sty/Ce/We)", [&] {
    f.value(1, TraceValue::textItem(className));
    classInfoValues(f, windowClass, ok);
  });
}

// The atom goes to Windows as the class name: its 16 bits in the low-order word, the high-order
// word zero, so that an atom from 0xC000 (a negative 2-byte item) stays an atom.
extern "C" void QX_GETCLASSINFOEXBYATOM(const DebugBlock* caller, const std::int32_t* instance,
                                        const std::int16_t* atom, void* windowClass, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETCLASSINFOEXBYATOM);
  f.preCall("GetClassInfoExByAtom");
  prepareClassRecord(windowClass);
  const std::int32_t name = static_cast<std::uint16_t>(*atom);
  *result = f.callOut([&] {
    return GetClassInfoExA(qv::winapi::handleOf<HINSTANCE>(*instance), MAKEINTATOM(name),
                           static_cast<WNDCLASSEXA*>(windowClass));
  });
  const bool ok = *result != 0;
  f.complete(ok, "GetClassInfoEx    (Atom/Sty/Ce/We)", ">GetClassInfoEx   (Atom/Sty/Ce/We)", [&] {
    f.value(1, TraceValue::hex(name));
    classInfoValues(f, windowClass, ok);
  });
}

// Windows writes the name and a NUL, cut to the size; the rest of the caller's field stays.
extern "C" void QX_GETCLASSNAME(const DebugBlock* caller, const std::int32_t* hwnd, char* name,
                                const std::int32_t* size, std::int32_t* result) {
  Frame f(caller, Entry::QX_GETCLASSNAME);
  f.preCall("GetClassName");
  *result = f.call<&GetClassNameA>(hwnd, name, size);
  const bool ok = *result != 0;
  f.complete(ok, "GetClassName      (Name/hWnd/Size)", ">GetClassName     (Name/hWnd/Size)", [&] {
    // The search for the name's end stays inside the size the caller gave.
    const auto within = static_cast<std::size_t>(std::clamp<std::int32_t>(*size, 0, kLongestText));
    f.value(1, name ? TraceValue::text(qv::untilNul(name, std::min<std::size_t>(within, 20))) : TraceValue());
    f.value(2, TraceValue::hex(*hwnd));
    f.value(3, TraceValue::number(ok ? *result : *size));
    if (ok) f.value(5, TraceValue::text(qv::untilNul(name, std::min<std::size_t>(within, 15))));
  });
}
