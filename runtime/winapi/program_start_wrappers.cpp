// Wrappers of the program start by command: the command is ended in the caller's item itself, and
// its program part is quoted for Windows when a path with blanks would be ambiguous.
#include <string>

#include "runtime/entries.h"
#include "runtime/winapi/system_wrappers.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

constexpr std::size_t kCommandWidth = 1024;
constexpr std::size_t kPastTheEnding = 255;  // offset of the 256th character, which the ending leaves
constexpr std::size_t kCommandShown = 107;  // after "WinExec ", to fill the 115-character line
constexpr std::int32_t kFirstSuccess = 32;  // WinExec gives an error number below 32

// The blanks at the 255th character end the command only when its 256th does not go on with
// text: a longer command would otherwise be cut at a blank that lies inside it.
bool goesOnPastTheEnding(const char* command) {
  const char next = command[kPastTheEnding];
  return next != ' ' && next != '\0';
}

void winExec(Frame& f, char* command, const std::int32_t* show, std::int32_t* result) {
  if (!goesOnPastTheEnding(command)) qv::winapi::endTrailingBlanks(command);
  if (f.tracing()) {
    qv::winapi::setComposedText(f, "WinExec " + std::string(qv::winapi::itemText(command, kCommandShown)));
    f.write();
  }
  const std::string line = qv::winapi::withQuotedProgram(qv::winapi::itemText(command, kCommandWidth));
  *result =
      static_cast<std::int32_t>(f.callOut([&] { return WinExec(line.c_str(), static_cast<UINT>(*show)); }));
  if (*result >= kFirstSuccess) return;
  qv::blankRecord(f.record());
  f.label(">WinExec");
  f.keepWindowsError();
}

}  // namespace

extern "C" void QX_WINEXEC(const DebugBlock* caller, char* command, const std::int32_t* show,
                           std::int32_t* result) try {
  Frame f(caller, Entry::QX_WINEXEC);
  f.preCall("WinExec");
  winExec(f, command, show, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_WINEXEC);
}

// The same start without a caller's block: no registration and no "Pre-Call" line.
extern "C" void QK_WINEXEC(char* command, const std::int32_t* show, std::int32_t* result) try {
  Frame f(Entry::QK_WINEXEC);
  winExec(f, command, show, result);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QK_WINEXEC);
}
