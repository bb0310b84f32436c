// Wrappers of menu calls: menu bars and pop-up menus, their items, the menus of windows and the
// pop-up menu's modal loop. A menu attached to a window goes with the window; others are the
// caller's to destroy.
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::TraceValue;
using qv::winapi::Frame;
using qv::winapi::resultItem;

namespace {

// A new menu: its handle on success, the failure label alone otherwise.
template <auto Function>
void newMenu(const DebugBlock* caller, Entry entry, std::string_view function, std::string_view success,
             std::string_view failure, std::int32_t* result) {
  Frame f(caller, entry);
  f.preCall(function);
  *result = resultItem(f.call<Function>());
  const bool ok = *result != 0;
  f.complete(ok, success, failure, [&] {
    if (ok) f.value(1, TraceValue::hex(*result));
  });
}

// A window's menu: the window on both lines, the menu on the success line.
template <auto Function, class... Items>
void menuOfWindow(const DebugBlock* caller, Entry entry, std::string_view function, std::string_view success,
                  std::string_view failure, std::int32_t* result, const std::int32_t* hwnd, Items... items) {
  Frame f(caller, entry);
  f.preCall(function);
  *result = resultItem(f.call<Function>(hwnd, items...));
  const bool ok = *result != 0;
  f.complete(ok, success, failure, [&] {
    f.value(1, TraceValue::hex(*hwnd));
    if (ok) f.value(2, TraceValue::hex(*result));
  });
}

}  // namespace

// The item text is always a string, so bitmap and owner-drawn items are not appended here.
extern "C" void QX_APPENDMENU(const DebugBlock* caller, const std::int32_t* menu, const std::int32_t* flags,
                              const std::int32_t* id, const char* text, std::int32_t* result) {
  Frame f(caller, Entry::QX_APPENDMENU);
  f.preCall("AppendMenu");
  *result = f.call<&AppendMenuA>(menu, flags, id, text);
  f.complete(*result != 0, "AppendMenu   (Text/hMenu/Flags/ID)", ">AppendMenu  (Text/hMenu/Flags/ID)", [&] {
    f.value(1, TraceValue::textItem(text));
    f.value(2, TraceValue::hex(*menu));
    f.value(3, TraceValue::hex(*flags));
    f.value(4, TraceValue::hex(*id));
  });
}

extern "C" void QX_CREATEMENU(const DebugBlock* caller, std::int32_t* result) {
  newMenu<&CreateMenu>(caller, Entry::QX_CREATEMENU, "CreateMenu", "CreateMenu                 (hMenu)",
                       ">CreateMenu", result);
}

// The failure label is the system's own, spelling included.
extern "C" void QX_CREATEPOPUPMENU(const DebugBlock* caller, std::int32_t* result) {
  newMenu<&CreatePopupMenu>(caller, Entry::QX_CREATEPOPUPMENU, "CreatePopupMenu",
                            "CreatePopupMenu            (hMenu)", ">CreatePupupMenu", result);
}

extern "C" void QX_DESTROYMENU(const DebugBlock* caller, const std::int32_t* menu, std::int32_t* result) {
  Frame f(caller, Entry::QX_DESTROYMENU);
  f.preCall("DestroyMenu");
  *result = f.call<&DestroyMenu>(menu);
  f.complete(*result != 0, "DestroyMenu                (hMenu)", ">DestroyMenu          (hMenu/Bool)", [&] {
    f.value(1, TraceValue::hex(*menu));
    f.value(2, TraceValue::hex(*result));
  });
}

extern "C" void QX_DRAWMENUBAR(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result) {
  Frame f(caller, Entry::QX_DRAWMENUBAR);
  f.preCall("DrawMenuBar");
  *result = f.call<&DrawMenuBar>(hwnd);
  f.complete(*result != 0, "DrawMenuBar                 (hWnd)", ">DrawMenuBar                (hWnd)",
             [&] { f.value(1, TraceValue::hex(*hwnd)); });
}

// The result is the item's previous state (0: it was enabled); only -1, no such item, is a failure.
extern "C" void QX_ENABLEMENUITEM(const DebugBlock* caller, const std::int32_t* menu,
                                  const std::int32_t* item, const std::int32_t* flags, std::int32_t* result) {
  Frame f(caller, Entry::QX_ENABLEMENUITEM);
  f.preCall("EnableMenuItem");
  *result = f.call<&EnableMenuItem>(menu, item, flags);
  f.complete(*result != -1, "EnableMenuItem", ">EnableMenuItem");
}

extern "C" void QX_GETMENU(const DebugBlock* caller, const std::int32_t* hwnd, std::int32_t* result) {
  menuOfWindow<&GetMenu>(caller, Entry::QX_GETMENU, "GetMenu", "GetMenu               (hWnd/hMenu)",
                         ">GetMenu                    (hWnd)", result, hwnd);
}

// A nonzero revert flag restores the default window menu and returns 0, traced as a failure.
extern "C" void QX_GETSYSTEMMENU(const DebugBlock* caller, const std::int32_t* hwnd,
                                 const std::int32_t* revert, std::int32_t* result) {
  menuOfWindow<&GetSystemMenu>(caller, Entry::QX_GETSYSTEMMENU, "GetSystemMenu",
                               "GetSystemMenu         (hWnd/hMenu)", ">GetSystemMenu             (hMenu)",
                               result, hwnd, revert);
}

// Menu handle 0 removes the window's menu.
extern "C" void QX_SETMENU(const DebugBlock* caller, const std::int32_t* hwnd, const std::int32_t* menu,
                           std::int32_t* result) {
  Frame f(caller, Entry::QX_SETMENU);
  f.preCall("SetMenu");
  *result = f.call<&SetMenu>(hwnd, menu);
  f.complete(*result != 0, "SetMenu               (hwnd/hMenu)", ">SetMenu              (hWnd/hMenu)", [&] {
    f.value(1, TraceValue::hex(*hwnd));
    f.value(2, TraceValue::hex(*menu));
  });
}

// A handle that is no menu is an answer, marked in the trace; the kept error is never touched.
extern "C" void QX_ISMENU(const DebugBlock* caller, const std::int32_t* menu, std::int32_t* result) {
  Frame f(caller, Entry::QX_ISMENU);
  f.preCall("IsMenu");
  *result = f.call<&IsMenu>(menu);
  f.complete(*result != 0, "IsMenu                (hMenu/Bool)", ">IsMenu               (hMenu/Bool)", [&] {
    f.value(1, TraceValue::hex(*menu));
    f.value(2, TraceValue::number(*result));
  });
  if (*result == 0 && f.tracing()) {
    qv::winapi::valueAreaText(f, "Menu handle is invalid!");
    f.label(">IsMenu");
    f.write();
  }
}

// Runs the menu's modal loop inside the call. With TPM_RETURNCMD the result is the chosen command,
// 0 when the menu was dismissed; the parameter record may be an item without storage.
extern "C" void QX_TRACKPOPUPMENUEX(const DebugBlock* caller, const std::int32_t* menu,
                                    const std::int32_t* flags, const std::int32_t* x, const std::int32_t* y,
                                    const std::int32_t* owner, void* parameters, std::int32_t* result) {
  Frame f(caller, Entry::QX_TRACKPOPUPMENUEX);
  f.preCall("TrackPopupMenuEx");
  *result = f.call<&TrackPopupMenuEx>(menu, flags, x, y, owner, parameters);
  f.complete(*result != 0, "TrackPopupMenuEx  (hMnu/Flags/x/y)", ">TrackPopupMenuEx  (hMnu/Flags/xy)", [&] {
    f.value(1, TraceValue::hex(*menu));
    f.value(2, TraceValue::hex(*flags));
    f.value(3, TraceValue::number(*x));
    f.value(4, TraceValue::number(*y));
    f.value(5, TraceValue::number(*result));
  });
}
