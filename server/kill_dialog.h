// The console's dialog KSERVER for the job the operator double-clicked in the job list: kill it,
// ask it to end, switch its trace log, or let it run. The job is the one its row showed; it is
// found again by its number once the dialog has closed, since the table may change meanwhile.
#pragma once

namespace qv::server {

struct Server;

void killDialog(Server& s);

}  // namespace qv::server
