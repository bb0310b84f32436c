// One application session: the launch request for a menu item, the runtime hooked to the link
// that the server hands to the job, and the records of the job dispatched until the job closes its
// main panel, the server could not start it, or the link fails. After it the client logs in anew
// and shows the menu; a lost link ends the client.
#pragma once

#include "client/client_state.h"

namespace qv::client {

// The session with the application of item n (1 to 15) of the menu: returns once the session is
// over, with the main window restored unless the shortcut asked the client to end after its
// application; the caller logs in again. A lost link ends the process here.
void runSession(ClientState& s, int item);

// Whether item n of the last login reply can be started: a name and a token.
bool startable(const ClientState& s, int item);

}  // namespace qv::client
