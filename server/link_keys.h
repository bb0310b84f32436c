// The link encryption as the server applies it: its key pair's public blob in KEY-ANSWER, and each
// QV_CRYPT call on a client link made with that link's key state (CONNECTION-ENTRY +59), which
// the call advances and the entry keeps.
#pragma once

#include <cstdint>

#include "runtime/records/transport_codes.h"
#include "server/table_records.h"

namespace qv::server {

struct Server;

// Makes or opens the server's key pair and puts its public blob into KEY-ANSWER; false when the
// pair cannot be had.
bool exportServerKey(Server& s);
// One call on the server's crypt buffer with the link's state; the state goes back into the entry.
CryptStatus onLink(Server& s, ConnectionEntry& entry, CryptCode code);
bool linkKeyed(const ConnectionEntry& entry);
// Destroys the link's session key, when it has one.
void destroyLinkKey(Server& s, ConnectionEntry& entry);

}  // namespace qv::server
