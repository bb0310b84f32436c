// What one start of the settings editor QVCSVCON holds: the server files with the settings in
// memory, the folder they lie in and whether this is a new installation (no folder in the
// registry), which makes missing files without asking.
#pragma once

#include <string>

#include "config/config_directory.h"
#include "config/server_files.h"
#include "config/tool_trace.h"

namespace qv::config {

struct ToolRun {
  ServerFiles files{toolTrace()};
  std::string directory = directoryField("");
  bool newInstallation = false;
};

// What start-up and the sheet's loop go on with: on, or from the first step of start-up again.
enum class Next { kGoOn, kRestart };

}  // namespace qv::config
