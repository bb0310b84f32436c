// The server's connections as its socket table holds them: the recount that follows every change
// of the table, and the release and close of a connection. A connection is drained at its close
// only right after a reply went out on it; an idle, refused or broken one closes at once, so that
// no close waits on a peer that says nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv::server {

struct Server;

void recount(Server& s);
// Takes the socket out of the tables (never a listener) and writes the pending log text.
void releaseSocket(Server& s, std::uint32_t socket);
// Closes a client connection, purging its login's tokens and destroying its session key, and
// releases it; `reason` becomes the transport's message, which detailed logging shows.
void closeClient(Server& s, std::uint32_t socket, std::string_view reason = {});
// Closes any other connection plainly and releases it.
void closeOther(Server& s, std::uint32_t socket);
// Closes a socket the tables do not keep (a listener, a connection refused at its accept).
void closePlain(Server& s, std::uint32_t socket);

}  // namespace qv::server
