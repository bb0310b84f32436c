// The server's names of the client link's records, which it shares with the network client.
#pragma once

#include "runtime/records/client_link.h"

namespace qv::server {
using namespace qv::link;
}  // namespace qv::server
