// SERVER-ENTRY, one remembered server as the client's server list keeps it in the registry and as
// the current server of a run, and the alternative servers of a farm that a split or a redirect gives.
#pragma once

#include <array>
#include <cstdint>

#include "common/record_layout.h"

namespace qv::client {

#pragma pack(push, 1)
// 157 bytes; texts space-padded, 9(n) ASCII digits. An empty entry of the list is binary zeros.
struct ServerEntry {
  char ENTRY_SERVER[120];   // a host, or servers "host[:port]" separated by ","
  char ENTRY_PORT[5];       // 9(5), "01875" until the user gives another
  char ENTRY_USER_ID[20];   // upper case
  char ENTRY_PASSWORD[10];  // spaces when written: the password is in the credential store
  char ENTRY_KEEP_ALIVE;    // "1": "Ping Server every 3 minutes."
  char ENTRY_SESSIONS;      // 9(1), the connections per client the server last announced
};
QV_RECORD_SIZE(ServerEntry, 157);
QV_FIELD_AT(ServerEntry, ENTRY_PASSWORD, 145);

// One alternative server of a farm: address, port and the identity expected there ("00000": none).
struct FarmMember {
  char MEMBER_HOST[120];
  char MEMBER_PORT[5];
  char MEMBER_IDENTITY[5];
};
QV_RECORD_SIZE(FarmMember, 130);
#pragma pack(pop)

inline constexpr int kServerListSize = 10;
using ServerTable = std::array<ServerEntry, kServerListSize>;
using MemberTable = std::array<FarmMember, kServerListSize>;

}  // namespace qv::client
