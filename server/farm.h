// The server farm: the member this server is by its identity, the links to the other members and
// the load they exchange on them, the routing of a login to a freer member, and the farm's
// answers to clients (the member list, the server status).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/client_place.h"
#include "server/farm_load.h"
#include "server/link_records.h"
#include "server/login_context.h"

namespace qv::server {

struct Server;

// At every settings load: the own member number, the log's prefix and the reserve seats; the farm
// is off for this server when the farm table does not name it.
void deriveFarm(Server& s);

// At start-up: a link to every other active member.
void openFarmLinks(Server& s);
// Before the wait: the links whose connect is in progress, watched in the write and except sets.
void watchConnects(Server& s);
// After the wait: connects that failed or completed.
void settleConnects(Server& s);
// A farm link is readable.
void farmInput(Server& s, std::uint32_t socket);
// A farm link closed and released, with the member's state cleared.
void dropMember(Server& s, int member);
// Once a minute: members linked but silent for too long are taken for gone.
void loseSilentMembers(Server& s);
// The console's status bar line of the farm's seats.
void showFarmSeats(Server& s);
// When asked for: the own load to every linked member.
void broadcastIfAsked(Server& s);

// The client requests of the farm.
void joinRequest(Server& s, const ClientPlace& c, const RequestBuffer& request);
void sendMemberList(Server& s, const ClientPlace& c, const RequestBuffer& request);
void sendServerStatus(Server& s, const ClientPlace& c, const RequestBuffer& request);

// Within the first-entry admission: may turn the login into a redirect ("0099").
void routeLogin(Server& s, const LoginContext& login);

// The console's member states and caption.
void showFarmStates(Server& s);

// A member's address as clients are given it: no leading zeros in an octet.
std::string plainAddress(std::string_view stored);

}  // namespace qv::server
