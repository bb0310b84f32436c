// The login of a client connection: the user against the users file and its verifier, the
// address tests before any password, the menu and the default menu, the reply and its log line.
// A connection whose logins failed three times is closed; a login from a held address is refused
// without a verifier being derived.
#pragma once

#include <cstdint>

#include "server/client_place.h"
#include "server/link_records.h"

namespace qv::server {

struct Server;

// Runs the login of the request and answers it on the connection.
void login(Server& s, const ClientPlace& c, const ClientRequest& request);
// A login on a connection without a session key: refused with 0004, the connection kept.
void refuseInsecureLogin(Server& s, const ClientPlace& c, const ClientRequest& request);

}  // namespace qv::server
