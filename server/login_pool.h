// The connections that have not logged in yet. They take no seat; they have a pool of their own,
// four for each seat and never fewer than 50, so that a flood of them cannot fill the socket
// table that logged-in users and their jobs need. A connection arriving while the pool is full
// takes the place of the one that has waited longest without a whole request, and one that has
// sent none 30 seconds after it came is let go; the two-minute limit for the login stays.
#pragma once

#include <cstdint>

namespace qv::server {

struct Server;

// Before an accept: true when the new connection has its place in the pool, after the longest
// silent one made room where needed.
bool roomInLoginPool(Server& s);
// The client connections that never logged in (nor handed their socket to a job).
int waitingForLogin(Server& s);
// Each turn: the connections without a whole request within their grace are closed.
void closeSilentConnections(Server& s);

}  // namespace qv::server
