// Who a login admits, apart from the password: one connection per address, the registered
// addresses (bound to a user or not) and the registered users, and the first-entry admission
// that runs them before the menu's first entry. The address tests also run before any password is
// looked at, so that a refused address learns nothing of a password. Failed logins are counted
// per connection and per address: after a failure the address's next logins are refused for two
// seconds without a verifier being derived, and an address with three failures is held for a
// minute, which the log says once.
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

// Whether the address's logins are refused without a derivation now.
bool addressRefused(Server& s, const std::string& address);
// A failed login from the address; `refused` when it was refused without a derivation.
void noteFailedLogin(Server& s, const std::string& address, bool refused);
int failedLoginsFrom(Server& s, const std::string& address);
// Forgets failures older than the window.
void forgetOldFailures(Server& s);

}  // namespace qv::server
