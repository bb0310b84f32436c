// The client's side of the farm's redirects and member list.
#include "client/farm_redirect.h"

#include <cstring>

#include "client/farm_failover.h"
#include "common/fixed_text.h"

namespace qv::client {
namespace {

// Evaluates the farm's part of a login reply: whether it names another server, which members it
// lists and whether the expected server answered. takeRedirect stores the list, rebuilds the
// member table from it, makes the named server current and notes the identity that checkedIdentity
// compares with a later reply. An expected identity of "00000" means that nothing is compared.
constexpr std::size_t kServerText = sizeof(ServerEntry::ENTRY_SERVER);

bool digits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return !text.empty();
}

// Binary zeros and blanks both count as empty, so a list never filled and one sent blank are
// treated alike.
bool blank(const link::MemberList& list) {
  const auto* b = reinterpret_cast<const unsigned char*>(&list);
  for (std::size_t k = 0; k < sizeof list; ++k)
    if (b[k] > ' ') return false;
  return true;
}

}  // namespace

bool redirectsElsewhere(const link::LoginReply& reply, std::string_view server, std::string_view port) {
  if (std::string_view(reply.REPLY_STATUS, 4) != "0099") return false;
  const std::string named(trimmed(reply.REPLY_ADDRESS));
  const std::string current(trimmed(server.substr(0, std::min<std::size_t>(15, server.size()))));
  // A redirect to the server and port already in use does not count, which keeps the client from
  // being sent to where it is.
  return named != current || std::string_view(reply.REPLY_PORT, 5) != port;
}

void membersOfList(const link::MemberList& list, MemberTable& members) {
  for (int k = 0; k < kServerListSize; ++k) {
    const link::ListedMember& m = list.LIST_MEMBERS[k];
    FarmMember& e = members[static_cast<std::size_t>(k)];
    // Blanks first, so that nothing of a longer earlier host stays behind the copied address.
    std::memset(e.MEMBER_HOST, ' ', sizeof e.MEMBER_HOST);
    std::memcpy(e.MEMBER_HOST, m.LIST_IP, sizeof m.LIST_IP);
    std::memcpy(e.MEMBER_PORT, m.LIST_PORT, sizeof e.MEMBER_PORT);
    std::memcpy(e.MEMBER_IDENTITY, m.LIST_IDENTITY, sizeof e.MEMBER_IDENTITY);
  }
}

void takeRedirect(const link::LoginReply& reply, FarmKnowledge& farm, MemberTable& members, ServerEntry& current) {
  // The reply's bytes from REPLY_NAMES on are laid out as a MemberList and are copied as one
  // block.
  std::memcpy(&farm.list, reinterpret_cast<const char*>(&reply) + offsetof(link::LoginReply, REPLY_NAMES),
              sizeof farm.list);
  membersOfList(farm.list, members);
  setText(current.ENTRY_SERVER, trimmed(reply.REPLY_ADDRESS));
  std::memcpy(current.ENTRY_PORT, reply.REPLY_PORT, sizeof current.ENTRY_PORT);
  farm.expectedIdentity.assign(reply.REPLY_IDENTITY, 5);
  farm.wrapped = reply.REPLY_WRAPPED == 'Y';
}

bool wantsMemberList(const FarmKnowledge& farm, const link::LoginReply& reply) {
  // Comparing as text gives the numeric order as long as both sides are five digits.
  return blank(farm.list) && std::string_view(reply.REPLY_MIN_VERSION, 5) > "00211";
}

link::LoginReply checkedIdentity(const link::LoginReply& reply, FarmKnowledge& farm) {
  link::LoginReply shown = reply;
  if (farm.expectedIdentity != "00000" && farm.expectedIdentity != std::string_view(reply.REPLY_IDENTITY, 5))
    std::memcpy(shown.REPLY_STATUS, "0098", 4);
  // The expectation holds for one reply only. A mismatch shows as status "0098" in the returned
  // copy, while the caller's reply stays unchanged.
  farm.expectedIdentity = "00000";
  return shown;
}

std::string rememberedServerText(const std::string& server, std::string_view port, const link::MemberList& list) {
  if (list.LIST_REMEMBER != 'Y') return server;
  std::string text = server;
  // Starts at the second listed member, since `server` already opens the text.
  for (int k = 1; k < link::kListedMembers; ++k) {
    const link::ListedMember& m = list.LIST_MEMBERS[k];
    const std::string_view memberPort(m.LIST_PORT, 5);
    // Written as the connect reads it: a group's leading zeros would read as octal digits.
    const std::string address = withoutLeadingZeros(std::string(firstWord(std::string_view(m.LIST_IP, 15))));
    if (address.empty() || !digits(memberPort) || memberPort <= "00000") continue;
    text += "," + address;
    if (memberPort != port) text += ":" + std::string(memberPort);
  }
  if (text.size() > kServerText) {
    text.resize(kServerText);
    const std::size_t comma = text.rfind(',');
    text.resize(comma == std::string::npos ? kServerText : comma);  // no member cut in half, no comma left
  }
  return text;
}

}  // namespace qv::client
