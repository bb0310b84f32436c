// The split of a server text ("host[:port]" pieces separated by single commas) into up to ten
// hosts and ports, and the farm members that a text of two or more servers names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/server_entry.h"

namespace qv::client {

struct SplitServer {
  std::string host;  // up to 120 characters; empty for a blank piece
  std::string port;  // five digits, or empty when the piece named no port and no default was given
};

struct ServerSplit {
  std::vector<SplitServer> servers;  // the ten pieces in order, blank ones included
  MemberTable members{};             // binary zeros unless the second piece has a host
};

// The text is read as its first 1000 characters; a piece without a port takes `defaultPort`
// (five digits). A host followed by ":" alone gets the port "00000".
ServerSplit splitServerList(std::string_view text, std::string_view defaultPort);

}  // namespace qv::client
