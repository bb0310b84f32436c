// The launch of a chosen application: the request's decisions (run mode, room, availability, the
// executable), the message program in place of a refused one, the command line and the process.
#pragma once

#include <cstdint>

#include "server/client_place.h"
#include "server/files/server_records.h"

namespace qv::server {

struct Server;

// Starts the application of the token's record for the login on the connection, or the message
// program with the reason it was refused; "LF" when no process can be made.
void launchApplication(Server& s, const ClientPlace& c, const files::ApplicationRecord& app);

}  // namespace qv::server
