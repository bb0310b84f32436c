// The client's login with a server: the connect (the station's session limit, the farm's other
// members after a failure, the user's Retry), the key exchange with the pinned key, the login and
// its reply shown in the menu window, the session mark; the logout and the close of the link.
#pragma once

#include "client/client_state.h"
#include "client/status_wording.h"

namespace qv::client {

// Ends connected and at the menu, or without a link. What the client must do beside the reply's
// wording (kNone when no reply came).
StatusAction connectAndLogin(ClientState& s);
void logout(ClientState& s);
void closeServerLink(ClientState& s);

}  // namespace qv::client
