// The server's calls of the settings file, records 1 to 3 read into the settings it runs on, and
// the one change of record 1 the operator makes from the console.
#pragma once

#include "server/files/file_status.h"
#include "server/files/control_block.h"

namespace qv::server {

struct Server;

// The settings file acts on record 1 to 3 only: its opens and its close name one too.
files::FileStatus settingsCall(Server& s, files::Operation operation, int recordNumber = 1);

// The operator's "Log to file" goes into the settings, so that the next start logs as this run
// does; a record the configuration tool holds keeps the choice to this run.
void storeLogChoice(Server& s, bool toFile);

}  // namespace qv::server
