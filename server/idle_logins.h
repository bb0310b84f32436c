// The per-minute pass over the client connections: a login left at the menu longer than the
// settings' idle time (10 x digit + 2 minutes) is ended, and so is a connection that has not
// logged in within two minutes, whatever the settings say. Ages count the clock's minutes, which
// run on across midnight.
#pragma once

namespace qv::server {

struct Server;

void endIdleLogins(Server& s);

}  // namespace qv::server
