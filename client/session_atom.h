// The station's mark of a client session with a server: a global atom named after the session
// number, the port and the server text, which every process of the station sees, so that the
// sessions per server and station stay within what the server allows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/client_state.h"

namespace qv::client {

std::string sessionAtomName(int number, std::string_view port, std::string_view server);
// The highest free number from the maximum down; false when every number is taken.
bool findFreeSessionNumber(ClientState& s);
void addSessionAtom(ClientState& s);
void deleteSessionAtom(ClientState& s);
// The mark of session 01 with this port and server, which a client that ended without removing it left.
void removeLeftMark(std::string_view port, std::string_view server);
// Ends the client at once, its session's mark removed first so that the station's count of sessions
// with the server stays right.
[[noreturn]] void endClient(ClientState& s);

}  // namespace qv::client
