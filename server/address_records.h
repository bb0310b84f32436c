// What the server keeps per client address: failed logins and the hold they lead to, when a login
// of the address last cost a verifier derivation, and the log line of the garbage it sent. Three
// failed logins within a minute hold the address for a short while: its logins are then answered
// as held without a derivation, and do not count as failures, so users behind one address are
// not locked out for long by each other's mistakes. The log says each hold once, and garbage at
// most once per address and minute.
#pragma once

#include <cstdint>
#include <string>

namespace qv::server {

struct Server;

// Failed logins before a connection is closed, and from one address within a minute before it is
// held.
inline constexpr int kFailuresPerConnection = 3;
inline constexpr int kFailuresBeforeHold = 3;

bool addressHeld(Server& s, const std::string& address);
void noteFailedLogin(Server& s, const std::string& address);
int failedLoginsFrom(Server& s, const std::string& address);

// A login of the address costs a derivation now; when the last one did (0: never).
void noteDerivation(Server& s, const std::string& address);
std::int64_t lastDerivationFrom(Server& s, const std::string& address);

// Garbage refused from the address: true when its line is to be written now, the first of the
// minute; the others are counted and summed up in one line once the minute is over.
bool garbageLineDue(Server& s, const std::string& address);

// Once a minute: the sums of garbage left unlogged, and the records with nothing left to keep.
void forgetOldAddresses(Server& s);

}  // namespace qv::server
