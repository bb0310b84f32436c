// The server's sockets: the client and status listeners, throttling and resuming, the accept of
// clients and status links with the recount that follows every change of the socket table, and
// the release and close of a connection. A connection is drained at its close only right after a
// reply went out on it; an idle, refused or broken one closes at once, so that no close waits on
// a peer that says nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv::server {

struct Server;

// Opens both listeners and sets the socket table to them; on a failure the console says why in a
// box and the server ends.
void openListeners(Server& s);
// Closes both listeners (the socket table keeps its places until the next open).
void closeListeners(Server& s);
// The client listener closes while the server is full; it opens again once it is not.
void throttle(Server& s, std::string_view logText, std::string_view statusLine);
void resumeListening(Server& s);

// Accepts every client waiting in the listener's queue while the table has room.
void acceptClients(Server& s);
void acceptStatusLink(Server& s);
void recount(Server& s);

// Takes the socket out of the tables (never a listener) and writes the pending log text.
void releaseSocket(Server& s, std::uint32_t socket);
// Closes a client connection, purging its login's tokens and destroying its session key, and
// releases it; `reason` becomes the transport's message, which detailed logging shows.
void closeClient(Server& s, std::uint32_t socket, std::string_view reason = {});
// Closes any other connection plainly and releases it.
void closeOther(Server& s, std::uint32_t socket);
// Closes every accepted connection and leaves the socket table to the two listeners; with
// `released` the socket layer has already let them go.
void dropConnections(Server& s, bool released);

}  // namespace qv::server
