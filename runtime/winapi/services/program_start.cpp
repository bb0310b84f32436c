// The program start with wait: the split of the command, the start through the process wrappers,
// the wait for the program's end and the result that the caller reads.
#include "runtime/winapi/services/program_start.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/services/own_result.h"

namespace qv::services {
namespace {

constexpr std::size_t kProgramWidth = 260;
constexpr std::array<std::string_view, 4> kExtensions = {".EXE", ".exe", ".COM", ".com"};

// Cuts trailing bytes of X'20' or less; the first character always stays.
std::string withoutTrailingControls(std::string_view text) {
  std::size_t keep = text.size();
  while (keep > 1 && static_cast<unsigned char>(text[keep - 1]) <= 0x20) --keep;
  return std::string(text.substr(0, keep));
}

// The command line that the process start gets. The program goes in quotes with its extension, so
// that a path with blanks names one program; a quoted path in the command brings its own pair, whose
// closing quote begins the arguments.
std::string commandLineOf(const ProgramSplit& split) {
  std::string_view program = split.program;
  std::string_view arguments = split.arguments;
  if (!program.empty() && program.front() == '"') {
    program.remove_prefix(1);
    if (!arguments.empty() && arguments.front() == '"') arguments.remove_prefix(1);
  }
  while (!arguments.empty() && static_cast<unsigned char>(arguments.front()) <= 0x20)
    arguments.remove_prefix(1);
  std::string line = "\"" + std::string(program) + split.extension + "\"";
  if (!arguments.empty()) line += " " + std::string(arguments);
  return line;
}

std::int32_t handleItem(HANDLE h) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(h));
}

}  // namespace

ProgramSplit splitCommand(const char* command) {
  const std::string_view text = untilNul(command, kStartCommandWidth);
  std::size_t at = std::string_view::npos;
  for (std::string_view extension : kExtensions) at = std::min(at, text.find(extension));
  ProgramSplit split;
  if (at == std::string_view::npos) {
    split.program = withoutTrailingControls(text.substr(0, kProgramWidth));
    return split;
  }
  split.program = withoutTrailingControls(text.substr(0, std::min(at, kProgramWidth)));
  split.extension = std::string(text.substr(at, 4));
  // The arguments run to the command's end: a later ".com" or ".exe" (a web address, a document
  // named after a program) is part of them.
  split.arguments = withoutTrailingControls(text.substr(at + 4));
  return split;
}

Outcome startAndWait(ServiceCall& call, const char* command) {
  const DebugBlock* block = &call.trace.block();
  const std::string line = commandLineOf(splitCommand(command));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  const std::int32_t inherit = 0, flags = 0;
  std::int32_t started = 0;
  QX_CREATEPROCESS(block, nullptr, line.c_str(), nullptr, nullptr, &inherit, &flags, nullptr, nullptr,
                   &startup, &info, &started);
  if (started == 0) {
    std::int32_t startCode = 0;
    QX_GETLASTERROR(block, &startCode);
    return ownResult(call, 0, startCode != 0 ? startCode : -1, "Program Launch failed");
  }
  std::int32_t closed = 0;
  const std::int32_t thread = handleItem(info.hThread);
  QX_CLOSEHANDLE(block, &thread, &closed);

  // The system family has no wrapper of the wait; it is the one Windows call made here directly.
  const DWORD waitCode = WaitForSingleObject(info.hProcess, INFINITE);
  const std::int32_t process = handleItem(info.hProcess);
  std::int32_t exitCode = 0, read = 0;
  if (waitCode == WAIT_OBJECT_0) QX_GETEXITCODEPROCESS(block, &process, &exitCode, &read);
  QX_CLOSEHANDLE(block, &process, &closed);

  if (waitCode != WAIT_OBJECT_0) {
    return ownResult(call, 0, static_cast<std::int32_t>(waitCode), "Program terminated instantly");
  }
  if (exitCode != 0) return ownResult(call, 0, exitCode, "Task had non-zero return code");
  return ownResult(call, 100, 0, "Ok");
}

}  // namespace qv::services
