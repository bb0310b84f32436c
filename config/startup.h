// The start-up of the settings editor: the folder of the server files from the registry, or the
// program's own folder on a new installation; the server files opened, missing ones made with
// their defaults, and the edit lock taken on settings record 1, which another copy of the tool
// then meets as "FILE LOCKED:".
#pragma once

#include "config/tool_run.h"

namespace qv::config {

// Steps 1 to 4 of start-up; kRestart after a new folder was chosen. Ends the run (RunEnds) where
// the tool cannot go on.
Next startUp(ToolRun& run);

// The program's own folder, ending in a backslash, as the runtime gives the program's path.
std::string programFolder();

}  // namespace qv::config
