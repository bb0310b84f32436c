// The command line of QVCONFIG: its tail after the program's name, and the switch read from it as
// the tail's fields split at "/" give it, with the run mode each switch stores.
//   /?  the switches' help;  /D /DT /C /CT  deny;  /K /KT  shut down;  /O  run normally
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::config {

enum class SwitchRun {
  kInteractive,  // no switch: the settings sheet
  kHelp,         // "?": the help panel only, no file opened
  kRunMode,      // a run mode stored without the sheet
};

struct CommandSwitch {
  SwitchRun run = SwitchRun::kInteractive;
  char runMode = '\0';  // for kRunMode: '1' to '5' as RUN-MODE holds it
};

// The tail of a command line: what follows the program's name (quoted or not).
std::string commandTail(std::string_view commandLine);
CommandSwitch commandSwitch(std::string_view tail);

// The tail of this process's command line, as the runtime gives it.
std::string ownCommandTail();

}  // namespace qv::config
