// The program start with wait of the services that start programs: a 1024-byte command is split
// into the program and its arguments, started, and waited for; its exit code is the call's result.
#pragma once

#include <string>

#include "runtime/records/services/launch_records.h"
#include "runtime/winapi/services/service_call.h"

namespace qv::services {

// The command of either service that starts programs: 124's command line, or 1008's filled template.
constexpr std::size_t kStartCommandWidth = kCommandLineWidth;

// A command as the start sees it: the text before the first ".EXE", ".exe", ".COM" or ".com" (or the
// whole command when it holds none) is the program, the extension found, and the rest the arguments;
// trailing bytes of X'20' or less are cut from the program and from the arguments.
struct ProgramSplit {
  std::string program;    // at most 260 characters; keeps an opening double quote of a quoted path
  std::string extension;  // as written in the command; empty when none was found
  std::string arguments;  // begins with the closing quote of a quoted program path
};
ProgramSplit splitCommand(const char* command);

// Starts the command's program and waits for its end. Sets the call's result itself: status 100,
// code 0 and "Ok" for exit code 0; otherwise status 0 with the exit code, or with the start's or the
// wait's code when those failed.
Outcome startAndWait(ServiceCall& call, const char* command);

}  // namespace qv::services
