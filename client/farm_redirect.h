// What a login reply tells the client about the server farm: a redirect to another member (the
// member table, the next server, the identity expected there), the member list kept for the run,
// the identity check after a redirect, and the remembered farm in the server list.
#pragma once

#include <string>
#include <string_view>

#include "client/server_entry.h"
#include "runtime/records/client_link.h"

namespace qv::client {

// The farm as the client knows it between logins.
struct FarmKnowledge {
  link::MemberList list{};          // FARM-MEMBER-LIST, binary zeros until one arrives
  std::string expectedIdentity = "00000";  // of the server being connected to; "00000" none
  bool wrapped = false;             // WRAPPED-FLAG: the next login is sent as "00000002"
};

// A "0099" that names a server other than the one connected to (its text and port).
bool redirectsElsewhere(const link::LoginReply& reply, std::string_view server, std::string_view port);

// The redirect taken: the member table from the reply's list, the next server and port, the
// identity expected there and the wrap byte.
// The members of a farm's list as the failover walks them: a list got in this run, plain or not,
// serves the run's failover (only an encrypted one is remembered).
void membersOfList(const link::MemberList& list, MemberTable& members);
void takeRedirect(const link::LoginReply& reply, FarmKnowledge& farm, MemberTable& members, ServerEntry& current);

// Whether the client asks the server for its member list after this reply: it has none yet and
// the server's minimum client version is above 00211.
bool wantsMemberList(const FarmKnowledge& farm, const link::LoginReply& reply);

// The reply as the client shows it: "0098" when it comes from a server of another identity than
// the one the redirect or the member table announced. The expectation is spent either way.
link::LoginReply checkedIdentity(const link::LoginReply& reply, FarmKnowledge& farm);

// A server list entry's text with the farm's other members after it, when the list lets clients
// remember them: "host,member[:port],...", whole members only, at most 120 characters.
std::string rememberedServerText(const std::string& server, std::string_view port, const link::MemberList& list);

}  // namespace qv::client
