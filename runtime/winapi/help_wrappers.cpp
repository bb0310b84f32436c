// Wrapper of the HTML Help call. The HTML Help control is loaded from the system directory at the
// first call; when it or its function is missing, that call and every later one return 0 with the
// load's error kept, without a new attempt.
#include <windows.h>
// The headers below need the types of windows.h.
#include <htmlhelp.h>

#include "runtime/entries.h"
#include "runtime/winapi/system_library.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

// The data argument is always the address of the caller's item, whatever the command, so a command
// whose data is a number cannot be given through this entry.
extern "C" void QX_HTMLHELP(const DebugBlock* caller, const std::int32_t* owner, const char* file,
                            const std::int32_t* command, void* data, std::int32_t* result) {
  static const qv::winapi::SystemFunction<decltype(&HtmlHelpA)> htmlHelp(qv::winapi::kHtmlHelpControl,
                                                                         "HtmlHelpA");
  Frame f(caller, Entry::QX_HTMLHELP);
  f.preCall("HtmlHelp");
  const auto dataAddress = reinterpret_cast<DWORD_PTR>(data);
  *result = qv::winapi::resultItem(
      f.callOut([&] { return htmlHelp(nullptr, owner, file, command, &dataAddress); }));
  f.complete(*result != 0, "HtmlHelp (HelpFile/Buf/Flags/hWnd)", ">HtmlHelp(HelpFile/Buf/Flags/hWnd)", [&] {
    f.value(3, TraceValue::hex(*command));
    f.value(4, TraceValue::hex(*owner));
  });
}
