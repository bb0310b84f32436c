// Wrappers of process calls: starting a process and reading or forcing its end, the own process,
// its command line, and the trace-only count of GUI objects.
#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/system_wrappers.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

namespace {

constexpr std::size_t kTextWidth = 1024;

// A watcher takes exit code 259 (STILL_ACTIVE) for a running process, and 0 is no sign of an end
// forced by the system: neither is used for a process that the wrappers end.
constexpr std::int32_t kStillActive = 259;
constexpr std::int32_t kForcedEndCode = 450;

void replaceRunningCodes(std::int32_t& exitCode) {
  if (exitCode == 0 || exitCode == kStillActive) exitCode = kForcedEndCode;
}

struct ObjectKind {
  std::int32_t kind;
  std::string_view name;
};
constexpr ObjectKind kObjectKinds[] = {{0, "GDI Objects"}, {1, "User Objects"}};

std::string_view objectKindName(std::int32_t kind) {
  for (const ObjectKind& k : kObjectKinds) {
    if (k.kind == kind) return k.name;
  }
  return "Unknown Objects";
}

}  // namespace

// Without an application name Windows takes the program from the command line; its program part
// is quoted when it is not, so that a path with blanks cannot start another program.
extern "C" void QX_CREATEPROCESS(const DebugBlock* caller, const char* applicationName,
                                 const char* commandLine, void* processSecurity, void* threadSecurity,
                                 const std::int32_t* inheritHandles, const std::int32_t* creationFlags,
                                 void* environment, const char* currentDirectory, void* startupInfo,
                                 void* processInformation, std::int32_t* result) try {
  Frame f(caller, Entry::QX_CREATEPROCESS);
  f.preCall("CreateProcess");
  std::string line(qv::winapi::itemText(commandLine, kTextWidth));
  if (!applicationName || applicationName[0] == '\0') line = qv::winapi::withQuotedProgram(line);
  std::vector<char> lineBuffer(line.begin(), line.end());
  lineBuffer.push_back('\0');
  *result =
      f.call<&CreateProcessA>(applicationName, commandLine ? lineBuffer.data() : nullptr, processSecurity,
                              threadSecurity, inheritHandles, creationFlags, qv::winapi::address(environment),
                              currentDirectory, startupInfo, processInformation);
  if (const auto* info = static_cast<const PROCESS_INFORMATION*>(processInformation)) {
    f.value(2, TraceValue::hex(static_cast<std::int32_t>(info->dwProcessId)));
  }
  f.complete(*result != 0, "CreateProcess        (CmdLine/PID)", ">CreateProcess       (CmdLine/PID)");
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_CREATEPROCESS);
}

extern "C" void QX_EXITPROCESS(const DebugBlock* caller, std::int32_t* exitCode) try {
  Frame f(caller, Entry::QX_EXITPROCESS);
  f.preCall("ExitProcess");
  replaceRunningCodes(*exitCode);
  f.call<&ExitProcess>(exitCode);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_EXITPROCESS);
}

extern "C" void QX_TERMINATEPROCESS(const DebugBlock* caller, const std::int32_t* process,
                                    std::int32_t* exitCode, std::int32_t* result) try {
  Frame f(caller, Entry::QX_TERMINATEPROCESS);
  f.preCall("TerminateProcess");
  replaceRunningCodes(*exitCode);
  *result = f.call<&TerminateProcess>(process, exitCode);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_TERMINATEPROCESS);
}

// Exit code 259 (STILL_ACTIVE) means that the process still runs.
extern "C" void QX_GETEXITCODEPROCESS(const DebugBlock* caller, const std::int32_t* process,
                                      std::int32_t* exitCode, std::int32_t* result) try {
  Frame f(caller, Entry::QX_GETEXITCODEPROCESS);
  f.preCall("GetExitCodeProcess");
  *exitCode = 0;
  *result = f.call<&GetExitCodeProcess>(process, exitCode);
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETEXITCODEPROCESS);
}

// The command line comes back NUL-padded in a 1024-byte record; a longer one is cut and then
// holds no NUL.
extern "C" void QX_GETCOMMANDLINE(const DebugBlock* caller, char* commandLine) try {
  Frame f(caller, Entry::QX_GETCOMMANDLINE);
  f.preCall("GetCommandLine");
  std::memset(commandLine, 0, kTextWidth);
  const char* line = f.call<&GetCommandLineA>();
  const std::string_view text = qv::untilNul(line, kTextWidth);
  std::memcpy(commandLine, text.data(), text.size());
  if (!f.tracing()) return;
  qv::winapi::setComposedText(f, "GetCommandLine " + std::string(qv::untilNul(commandLine, 100)));
  f.write();
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETCOMMANDLINE);
}

// Makes no Windows call and leaves the count as it is: it only names, in the trace, what the heap
// diagnostics count.
extern "C" void QX_GETGUIRESOURCES(const DebugBlock* caller, const std::int32_t* process,
                                   const std::int32_t* kind, std::int32_t* count) {
  Frame f(caller, Entry::QX_GETGUIRESOURCES);
  f.preCall("GetGuiResources");
  f.complete(true, "GetGuiResources (hProc/Flag/Count)", {}, [&] {
    f.value(1, TraceValue::hex(*process));
    f.value(2, TraceValue::hex(*kind));
    f.value(3, TraceValue::number(*count));
    f.value(5, TraceValue::text(objectKindName(*kind)));
  });
}
