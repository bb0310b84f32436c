// The next server of a farm to try after a failed connect: the member after the one last tried,
// round the member table once (the login then says it went round), then none.
#pragma once

#include <optional>
#include <string>

#include "client/server_entry.h"

namespace qv::client {

struct FarmCandidate {
  std::string host;  // dotted addresses without leading zeros in their groups
  std::string port;
  std::string identity;
};

// `lastTried` is the address last connected or tried (empty at the first failure), `port` its port;
// `wrapped` turns true when the walk starts again at the first member.
std::optional<FarmCandidate> nextFarmMember(const MemberTable& members, const std::string& lastTried,
                                            const std::string& port, bool& wrapped);

// 192.168.001.005 as 192.168.1.5; any other text as it stands.
std::string withoutLeadingZeros(const std::string& address);

}  // namespace qv::client
