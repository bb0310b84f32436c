// Who a login admits, apart from the password: one connection per address, the registered
// addresses (bound to a user or not) and the registered users, and the first-entry admission
// that runs them before the menu's first entry. The address tests also run before any password is
// looked at, so that a refused address learns nothing of a password.
#pragma once

#include <cstdint>
#include <string>

#include "server/login_context.h"

namespace qv::server {

struct Server;

// 0014 and 0010 / 0016; the status stays when they pass.
void addressTests(Server& s, const LoginContext& login);
// Before the first entry of a menu: the sequence number, the server-data pass again and the
// client tests, the registered-users test among them.
void firstEntryAdmission(Server& s, const LoginContext& login);

}  // namespace qv::server
