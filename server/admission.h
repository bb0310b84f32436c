// Who a login admits, apart from the password: one connection per address, the registered
// addresses (bound to a user or not) and the registered users, and the first-entry admission
// that runs them before the menu's first entry. The address tests also run before any password is
// looked at, so that a refused address learns nothing of a password. Failed logins are counted
// per connection and per address; an address with repeated failures is held for a while, its
// logins refused without a verifier being derived.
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

// Failed logins before a connection is closed, and before an address is held.
inline constexpr int kFailuresPerConnection = 3;
inline constexpr int kFailuresBeforeHold = 3;

bool addressHeld(Server& s, const std::string& address);
void noteFailedLogin(Server& s, const std::string& address);
int failedLoginsFrom(Server& s, const std::string& address);
// Forgets failures older than the window.
void forgetOldFailures(Server& s);

}  // namespace qv::server
