// The run mode of a process, read once from its command line: local, a server job reached through
// "QV_SOCK:" with a ticket and a status port, or a direct listener on the port of "QV_PORT:".
#pragma once

#include <cstdint>
#include <string_view>

namespace qv {

struct RunModeChoice {
  char mode = 'L';            // 'L' local, 'R' server job, 'D' direct listener
  std::int32_t port = 0;      // mode 'D': 1 to 65535
  std::int32_t ticket = 0;    // mode 'R': the job's ticket, which the server knows the job by
  char ticketText[9] = {'0', '0', '0', '0', '0', '0', '0', '0', '0'};
  char statusPort[5] = {'0', '0', '0', '0', '0'};
};

// The command line may be NUL-padded or blank-padded; either way its end is found. Keywords match
// in any case; "QV_PORT:" wins over "QV_SOCK:".
RunModeChoice chooseRunMode(std::string_view commandLine);

}  // namespace qv
