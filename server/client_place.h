// A client connection as one of its requests is served: its place in the socket table, found once
// when the request is taken, and its socket. No connection is released before the request has its
// answer, so the place holds for the whole of it.
#pragma once

#include <cstdint>

namespace qv::server {

struct ClientPlace {
  int place;  // 3 or more; 1 and 2 are the listeners
  std::uint32_t socket;
};

}  // namespace qv::server
