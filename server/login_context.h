// What one login works with from its request to its reply: the connection, the request, the user
// record (binary zeros while the user is not registered) and the place of the menu being filled.
#pragma once

#include <cstdint>

#include "server/files/server_records.h"
#include "server/link_records.h"

namespace qv::server {

struct LoginContext {
  int place;              // of the connection in the tables; no socket is released during a login
  std::uint32_t socket;
  const ClientRequest& request;
  files::UserRecord user{};
  bool registered = false;
  int entries = 0;        // menu entries placed
};

}  // namespace qv::server
