// Wrappers of menu calls: menu bars and pop-up menus, their items, the menus of windows and the
// pop-up menu's modal loop. A menu attached to a window goes with the window; others are the
// caller's to destroy.
#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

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

extern "C" void QX_CREATEMENU(const DebugBlock* caller, std::int32_t* result) try {
  newMenu<&CreateMenu>(caller, Entry::QX_CREATEMENU, "CreateMenu", "CreateMenu                 (hMenu)",
                       ">CreateMenu", result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_CREATEMENU);
}

// The failure label is the system's own, spelling included.
extern "C" void QX_CREATEPOPUPMENU(const DebugBlock* caller, std::int32_t* result) try {
  newMenu<&CreatePopupMenu>(caller, Entry::QX_CREATEPOPUPMENU, "CreatePopupMenu",
                            "CreatePopupMenu            (hMenu)", ">CreatePupupMenu", result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_CREATEPOPUPMENU);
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

// A handle that is no menu is an answer, marked in the trace; the kept error is never touched.
extern "C" void QX_ISMENU(const DebugBlock* caller, const std::int32_t* menu, std::int32_t* result) try {
  Frame f(caller, Entry::QX_ISMENU);
  qv::winapi::handleTest<&IsMenu>(f, "IsMenu", menu, result, "IsMenu                (hMenu/Bool)",
                                  ">IsMenu               (hMenu/Bool)", "Menu handle is invalid!");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_ISMENU);
}
