// The requests of client connections. Each request is read by state, exactly the size its form
// has (92 bytes plain, 252 for a plain session key, 256 keyed), gathering its bytes over as many
// turns as they take without waiting inside a turn; a whole request is served in a later step of
// the same turn. The dispatch hands out the public key, takes the session key, passes logins on,
// logs out and looks up the tokens of launch requests.
#pragma once

#include <cstdint>

namespace qv::server {

struct Server;

// Reads what a readable client connection has of its request.
void gatherRequest(Server& s, std::uint32_t socket);
// Serves the whole requests that wait: the others first, then the logins, those from addresses
// without failed logins before the rest, as many verifier derivations as a turn allows.
void serveReadyRequests(Server& s);
// Closes connections whose request stayed incomplete for a few seconds.
void closeStalledRequests(Server& s);

}  // namespace qv::server
