// Wrappers that alert or help the user: the message beep, the message box, sounds and WinHelp.
#include <windows.h>
// After windows.h, whose types it uses.
#include <mmsystem.h>

#include "runtime/entries.h"
#include "runtime/winapi/ui_steps.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

constexpr std::size_t kSoundShown = 20;

}  // namespace

// The box is modal: the call returns when the user has closed it, with the button's identifier.
// A box that cannot be shown is traced with the error line and then a line with the owner.
extern "C" void QX_MESSAGEBOX(const DebugBlock* caller, const std::int32_t* owner, const char* text,
                              const char* caption, const std::int32_t* type, std::int32_t* result) try {
  Frame f(caller, Entry::QX_MESSAGEBOX);
  f.preCall("MessageBox");
  *result = f.call<&MessageBoxA>(owner, text, caption, type);
  if (*result != 0 || !f.tracing()) return;
  f.complete(false, {}, ">MessageBox");
  f.label(">MessageBox                 (hWnd)");
  f.value(1, TraceValue::hex(*owner));
  f.write();
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_MESSAGEBOX);
}

// The sound item's first 20 bytes are shown as they stand; the flags say what the item holds.
extern "C" void QX_PLAYSOUND(const DebugBlock* caller, const char* sound, const std::int32_t* module,
                             const std::int32_t* flags, std::int32_t* result) {
  Frame f(caller, Entry::QX_PLAYSOUND);
  f.preCall("PlaySound");
  *result = f.call<&PlaySoundA>(sound, module, flags);
  f.complete(*result != 0, "PlaySound    (Sound/hMod/Flags/RC)", ">PlaySound   (Sound/hMod/Flags/RC)", [&] {
    f.value(1, sound ? TraceValue::bytes(sound, kSoundShown) : TraceValue());
    f.value(2, TraceValue::hex(*module));
    f.value(3, TraceValue::hex(*flags));
    f.value(5, TraceValue::hex(*result));
  });
}

// WinHelp's data argument is always the address of the caller's data item (a keyword, say), never
// a number. A failure keeps its error on every call.
extern "C" void QX_WINHELP(const DebugBlock* caller, const std::int32_t* hwnd, const char* helpFile,
                           const std::int32_t* command, const char* data, std::int32_t* result) {
  Frame f(caller, Entry::QX_WINHELP);
  f.preCall("WinHelp");
  *result = f.callOut([&] {
    return WinHelpA(qv::winapi::handleOf<HWND>(*hwnd), helpFile, static_cast<UINT>(*command),
                    reinterpret_cast<ULONG_PTR>(data));
  });
  f.complete(*result != 0, "WinHelp  (HelpFile/Buf/Flags/hWnd)", ">WinHelp (HelpFile/Buf/Flags/hWnd)", [&] {
    f.value(1, TraceValue::textItem(helpFile));
    f.value(2, TraceValue::textItem(data, 15));
    f.value(3, TraceValue::hex(*command));
    f.value(4, TraceValue::hex(*hwnd));
  });
}
