// The server's sockets: the client and status listeners, throttling and resuming, and the accept
// of clients and status links, each followed by the recount (connections.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace qv::server {

struct Server;

// Opens both listeners and sets the socket table to them; false when one cannot be had, the
// console's message of the next display saying why.
bool openListeners(Server& s);
// Closes both listeners (the socket table keeps its places until the next open).
void closeListeners(Server& s);
// The client listener closes while the server is full; it opens again once it is not.
void throttle(Server& s, std::string_view logText, std::string_view statusLine);
void resumeListening(Server& s);
// Accepts every client waiting in the listener's queue while the table has room.
void acceptClients(Server& s);
void acceptStatusLink(Server& s);

}  // namespace qv::server
