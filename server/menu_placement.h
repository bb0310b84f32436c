// The menu of a login: the user's own items, then the default menu when the login allows it.
// Each launchable entry gets a token of the login's sequence; the first entry of a login runs the
// first-entry admission, and a refused status stops the placing.
#pragma once

#include "server/login_context.h"

namespace qv::server {

struct Server;

void placeOwnItems(Server& s, LoginContext& login);
void placeDefaultMenu(Server& s, LoginContext& login);

}  // namespace qv::server
