// Wrappers of process calls.
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/wrapper_frame.h"

using qv::Entry;
using qv::winapi::Frame;

// The command line comes back NUL-padded in a 1024-byte record; a longer one is cut and then
// holds no NUL.
extern "C" void QX_GETCOMMANDLINE(const DebugBlock* caller, char* commandLine) {
  constexpr std::size_t kWidth = 1024;
  Frame f(caller, Entry::QX_GETCOMMANDLINE);
  f.preCall("GetCommandLine");
  std::memset(commandLine, 0, kWidth);
  const char* line = f.call<&GetCommandLineA>();
  const std::string_view text = qv::untilNul(line, kWidth);
  std::memcpy(commandLine, text.data(), text.size());
  if (!f.tracing()) return;
  // One text over the label and the value fields.
  const std::string shown = "GetCommandLine " + std::string(qv::untilNul(commandLine, 100));
  qv::setText(std::span<char>(f.record().LABEL, 115), shown);
  f.write();
}
