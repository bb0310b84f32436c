// The client's parts: a server text split into hosts, ports and farm members; a command tail's
// seven tokens; the server list's order (the server used at the top, no duplicates, an eleventh
// pushes the oldest out) and its registry values, which never hold a password, the password
// living in the prefix's credential store; the statuses' wordings.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/client_trace.h"
#include "client/command_tail.h"
#include "client/farm_failover.h"
#include "client/farm_redirect.h"
#include "client/server_list.h"
#include "client/server_split.h"
#include "client/status_wording.h"
#include "common/fixed_text.h"
#include "runtime/entries/services.h"

namespace qv::test {
namespace {

using namespace qv::client;

// Fixed-width host fields are padded, so the padding is trimmed off before a comparison with plain
// text.
std::string hostOf(const FarmMember& m) { return std::string(trimmed(m.MEMBER_HOST)); }
// The port is taken as exactly five characters, because the field is read by its width and not up
// to a terminator.
std::string portOf(const FarmMember& m) { return std::string(m.MEMBER_PORT, 5); }

TEST(ServerSplit, GivesHostsPortsAndMembersAsTheTableSays) {
  struct Case {
    const char* text;
    const char* defaultPort;
    const char* host1;
    const char* port1;
    const char* host2;
    const char* port2;
  };
  // Ports come out as five digits, filled with zeros on the left or cut to the last five: "2000"
  // gives "02000" and "1234567" gives "34567". The default stands in only where there is no colon;
  // "alpha:" has a port, an empty one, which becomes "00000".
  const Case cases[] = {
      {"alpha", "01875", "alpha", "01875", "", ""},
      {"alpha:2000", "01875", "alpha", "02000", "", ""},
      {"alpha:", "01875", "alpha", "00000", "", ""},
      {"alpha:1234567", "01875", "alpha", "34567", "", ""},
      {"alpha:2000,beta", "01875", "alpha", "02000", "beta", "01875"},
      {"10.0.0.1:3000,10.0.0.2:3001", "01875", "10.0.0.1", "03000", "10.0.0.2", "03001"},
      {"", "01875", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ServerSplit s = splitServerList(c.text, c.defaultPort);
    // The list has ten entries however few servers the text names, even for an empty text. This
    // has to hold before the entries are indexed below, so a failure ends the test here.
    ASSERT_EQ(s.servers.size(), 10u);
    EXPECT_EQ(s.servers[0].host, c.host1);
    // An entry without a host must have no port either: the default is not filled in for the empty
    // text.
    EXPECT_EQ(s.servers[0].port, *c.host1 ? c.port1 : "");
    EXPECT_EQ(s.servers[1].host, c.host2);
    if (*c.host2) {
      EXPECT_EQ(s.servers[1].port, c.port2);
      EXPECT_EQ(hostOf(s.members[0]), c.host1);
      EXPECT_EQ(portOf(s.members[0]), c.port1);
      EXPECT_EQ(hostOf(s.members[1]), c.host2);
      // A server text carries no identities, so a member made from it starts with "00000", the
      // same value that stands for no expected identity in the redirect test.
      EXPECT_EQ(std::string(s.members[1].MEMBER_IDENTITY, 5), "00000");
    } else {
      // Comparing the whole record with a zeroed one also catches a member that was only partly
      // filled, for example with a port but no host.
      const FarmMember zeros{};
      EXPECT_EQ(std::memcmp(&s.members[0], &zeros, sizeof zeros), 0) << "one server makes no farm";
    }
  }
}

TEST(ServerSplit, LeavesOutMembersWithoutAUsablePortAndCutsLongHosts) {
  // The three ports become "00000", "02000" and the default "01875", so all three servers are
  // members, and "c" keeps the third place it has in the text.
  const ServerSplit s = splitServerList("a:,b:2000,c", "01875");
  EXPECT_EQ(hostOf(s.members[0]), "a") << "00000 is still five digits";
  EXPECT_EQ(hostOf(s.members[2]), "c");
  const ServerSplit noDefault = splitServerList("a,b", "");
  EXPECT_EQ(hostOf(noDefault.members[0]), "") << "no port, no member";
  // A host is cut to 120 characters, the same limit the remembered server text keeps to.
  const ServerSplit longHost = splitServerList(std::string(130, 'h'), "01875");
  EXPECT_EQ(longHost.servers[0].host.size(), 120u);
}

TEST(FarmFailover, WalksTheMembersRoundOnceThenGivesUp) {
  const ServerSplit s = splitServerList("A,B:2000", "01875");
  std::vector<std::string> tried{"A"};  // the first connect goes to the first server
  // An empty last host stands for the first server, which has already been tried, so the first
  // step of the walk gives B and not A.
  std::string last, port = "01875";
  bool wrapped = false;
  // Each step starts from the host and port that the step before returned, and the wrapped flag is
  // carried through the calls. From A the walk gives B, then A and B again, and then nothing,
  // which ends the loop.
  while (const auto next = nextFarmMember(s.members, last, port, wrapped)) {
    tried.push_back(next->host);
    last = next->host;
    port = next->port;
    // A walk that never gave up would otherwise loop forever; the expected one stops at four
    // entries.
    ASSERT_LT(tried.size(), 10u);
  }
  EXPECT_EQ(tried, (std::vector<std::string>{"A", "B", "A", "B"}));
  EXPECT_TRUE(wrapped) << "the login after a walk round the farm says so";
  // Zeros are dropped in each dotted part by itself, and a part that is all zeros keeps one: "000"
  // becomes "0". A host name passes through unchanged.
  EXPECT_EQ(withoutLeadingZeros("010.000.000.001"), "10.0.0.1");
  EXPECT_EQ(withoutLeadingZeros("192.168.001.005"), "192.168.1.5");
  EXPECT_EQ(withoutLeadingZeros("host.example"), "host.example");
}

// A login reply of the status, naming the server, port and identity (+229, +244, +435).
link::LoginReply replyOf(std::string_view status, std::string_view address, std::string_view port,
                         std::string_view identity) {
  link::LoginReply r;
  // The record starts as spaces, so that fields not set here read as blank text instead of stray
  // memory.
  std::memset(&r, ' ', sizeof r);
  // The status is copied as four characters and the port and identity as five, without a look at
  // their lengths, so callers must pass full-width texts. Only the address may be shorter or
  // empty.
  std::memcpy(r.REPLY_STATUS, status.data(), 4);
  // This version is above "00211", so a reply made here does not by itself rule out asking for the
  // member list.
  std::memcpy(r.REPLY_MIN_VERSION, "00233", 5);
  setText(r.REPLY_ADDRESS, address);
  std::memcpy(r.REPLY_PORT, port.data(), 5);
  std::memcpy(r.REPLY_IDENTITY, identity.data(), 5);
  return r;
}

// Addresses are passed in the list's own form, with three digits to each part. Port and identity
// must have all five digits, since five characters are copied whatever is passed.
link::ListedMember listed(std::string_view ip, std::string_view port, std::string_view identity) {
  link::ListedMember m;
  setText(m.LIST_IP, ip);
  std::memcpy(m.LIST_PORT, port.data(), 5);
  std::memcpy(m.LIST_IDENTITY, identity.data(), 5);
  return m;
}

TEST(FarmRedirect, FollowsARedirectElsewhereAndChecksTheIdentityFoundThere) {
  link::LoginReply r = replyOf("0099", "127.0.0.1", "02001", "00102");
  link::MemberList list{};
  list.LIST_MEMBERS[0] = listed("127.000.000.001", "02000", "00101");
  list.LIST_MEMBERS[1] = listed("127.000.000.001", "02001", "00102");
  list.LIST_REMEMBER = 'Y';
  // The list travels inside the reply, straight after the identity: that field starts at 435 and
  // is five long, so the list starts at 440.
  std::memcpy(reinterpret_cast<char*>(&r) + 440, &list, sizeof list);
  r.REPLY_WRAPPED = 'Y';
  // A redirect to the server connected to is a reply like any other.
  EXPECT_FALSE(redirectsElsewhere(r, "127.0.0.1", "02001"));
  // The host is the same and only the port differs, "02001" against "02000", which is enough to
  // make it another server.
  EXPECT_TRUE(redirectsElsewhere(r, "127.0.0.1", "02000"));
  // The address alone does not make a redirect: with status "0000" the same server and port are
  // not followed.
  EXPECT_FALSE(redirectsElsewhere(replyOf("0000", "127.0.0.1", "02001", "00102"), "127.0.0.1", "02000"));

  FarmKnowledge farm;
  MemberTable members{};
  ServerEntry current{};
  // One call spreads the reply over three places: the server to connect to next, the member table,
  // and what is known of the farm, with the identity to expect there. The checks below read all
  // three.
  takeRedirect(r, farm, members, current);
  EXPECT_EQ(trimmed(current.ENTRY_SERVER), "127.0.0.1");
  EXPECT_EQ(std::string(current.ENTRY_PORT, 5), "02001");
  EXPECT_EQ(farm.expectedIdentity, "00102");
  EXPECT_TRUE(farm.wrapped) << "the next login is sent as one that went round";
  EXPECT_EQ(std::string(members[1].MEMBER_PORT, 5), "02001");
  EXPECT_EQ(std::string(members[1].MEMBER_IDENTITY, 5), "00102");
  // The member keeps the zero-filled address of the list, while the current entry above has the
  // plain one from the reply.
  EXPECT_EQ(trimmed(members[1].MEMBER_HOST), "127.000.000.001");
  EXPECT_FALSE(wantsMemberList(farm, r)) << "the redirect brought the list";

  // The announced server answers: accepted; another identity: "0098". The expectation is spent.
  EXPECT_EQ(std::string(checkedIdentity(replyOf("0000", "", "00000", "00102"), farm).REPLY_STATUS, 4), "0000");
  EXPECT_EQ(farm.expectedIdentity, "00000");
  // The accepted answer has reset the expectation, so it is set again before a mismatch can be
  // tried.
  farm.expectedIdentity = "00102";
  EXPECT_EQ(std::string(checkedIdentity(replyOf("0000", "", "00000", "00103"), farm).REPLY_STATUS, 4), "0098");
  // A mismatch spends the expectation as well: the very reply that just became "0098" now passes
  // with its own status.
  EXPECT_EQ(std::string(checkedIdentity(replyOf("0000", "", "00000", "00103"), farm).REPLY_STATUS, 4), "0000");
}

TEST(FarmRedirect, AsksForTheMemberListOnlyWithoutOneAndFromNewerServers) {
  FarmKnowledge farm;
  link::LoginReply r = replyOf("0000", "", "00000", "00000");
  EXPECT_TRUE(wantsMemberList(farm, r));
  // The version is the only thing changed here, so the refusal comes from it and not from a list
  // already known.
  std::memcpy(r.REPLY_MIN_VERSION, "00211", 5);
  EXPECT_FALSE(wantsMemberList(farm, r)) << "a server of 00211 or older";
  std::memcpy(r.REPLY_MIN_VERSION, "00233", 5);
  std::memset(&farm.list, ' ', sizeof farm.list);
  EXPECT_TRUE(wantsMemberList(farm, r)) << "a list of spaces is none";
  // One filled member makes the list count as known, though the rest of it is still spaces.
  farm.list.LIST_MEMBERS[0] = listed("10.0.0.1", "01875", "00001");
  EXPECT_FALSE(wantsMemberList(farm, r));
}

TEST(FarmRedirect, RemembersTheFarmsWholeMembersWithinTheServerText) {
  link::MemberList list{};
  list.LIST_MEMBERS[0] = listed("010.000.000.001", "01875", "00001");  // the one connected to, not repeated
  list.LIST_MEMBERS[1] = listed("010.000.000.002", "01875", "00002");
  list.LIST_MEMBERS[2] = listed("192.168.010.005", "02000", "00003");
  list.LIST_MEMBERS[3] = listed("010.000.000.009", "00000", "00009");  // no usable port
  EXPECT_EQ(rememberedServerText("farm.example", "01875", list), "farm.example") << "not allowed to remember";
  list.LIST_REMEMBER = 'Y';
  // Addresses lose their leading zeros, and a port is written only where it differs from the
  // default: "01875" is left out, "02000" is kept. The fourth member is dropped for its port
  // "00000".
  EXPECT_EQ(rememberedServerText("farm.example", "01875", list), "farm.example,10.0.0.2,192.168.10.5:02000");
  // Members that do not fit whole are left out, with their comma.
  for (int k = 1; k < link::kListedMembers; ++k) list.LIST_MEMBERS[k] = listed("192.168.100.100", "02000", "00002");
  const std::string text = rememberedServerText(std::string(100, 'h'), "01875", list);
  EXPECT_EQ(text, std::string(100, 'h'));
  // With a first server of one character at most five such members fit, 1 + 5 * 22 = 111; a sixth
  // would need 133.
  const std::string some = rememberedServerText("h", "01875", list);
  EXPECT_LE(some.size(), 120u);
  EXPECT_NE(some.back(), ',');
  // The text after the last comma must be a complete address with its port, which shows that the
  // limit did not cut through a member.
  EXPECT_EQ(some.substr(some.rfind(',') + 1), "192.168.100.100:02000");
}

TEST(CommandTail, MovesEachTokenIntoItsField) {
  struct Case {
    const char* tail;
    const char* server;
    const char* port;
    const char* user;
    const char* password;
    const char* item;
    char exit, keepAlive;
  };
  // Tokens are split at runs of spaces, tabs and returns. Numbers keep their rightmost characters:
  // port "123456" gives "23456", item "123" gives "23" and the flag "x1" gives '1'. The user is
  // put in capitals, but the password stays as typed. Missing tokens leave zeros in the numeric
  // fields and empty texts in the others.
  const Case cases[] = {
      {"host 1875 anne * 03 1 1", "host", "01875", "ANNE", "*", "03", '1', '1'},
      {" \t\r host   21875  bob   #  7", "host", "21875", "BOB", "#", "07", '0', '0'},
      {"host 123456", "host", "23456", "", "", "00", '0', '0'},
      {"a:2000,b 1875 u secret 123 01 x1", "a:2000,b", "01875", "U", "secret", "23", '1', '1'},
      {"", "", "00000", "", "", "00", '0', '0'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    const CommandTail t = parseCommandTail(c.tail);
    EXPECT_EQ(t.serverList, c.server);
    EXPECT_EQ(t.port, c.port);
    EXPECT_EQ(t.userId, c.user);
    EXPECT_EQ(t.password, c.password);
    EXPECT_EQ(t.item, c.item);
    EXPECT_EQ(t.exitFlag, c.exit);
    EXPECT_EQ(t.keepAlive, c.keepAlive);
  }
  // The password token has three readings: "*" asks the user, "#" takes the stored one, and other
  // text such as "pw" is the password itself.
  EXPECT_TRUE(parseCommandTail("h 1 u * 03").asksPassword());
  EXPECT_TRUE(parseCommandTail("h 1 u # 03").storedPassword());
  EXPECT_TRUE(parseCommandTail("h 1 u pw 03").literalPassword());
  EXPECT_EQ(parseCommandTail("h 1 u * 03").itemNumber(), 3);
  // An item number out of range reads as 0, just as "00" does, so a caller has one value to test
  // for no item.
  EXPECT_EQ(parseCommandTail("h 1 u * 31").itemNumber(), 0);
  EXPECT_EQ(parseCommandTail("h 1 u * 00").itemNumber(), 0);
}

ServerEntry entry(std::string_view server, std::string_view user = "ANNE", std::string_view password = "") {
  ServerEntry e;
  // Spaces first, because the entry is later turned into a registry value byte for byte, and a
  // blank password field has to be spaces.
  std::memset(&e, ' ', sizeof e);
  setText(e.ENTRY_SERVER, server);
  std::memcpy(e.ENTRY_PORT, "01875", 5);
  setText(e.ENTRY_USER_ID, user);
  setText(e.ENTRY_PASSWORD, password);
  e.ENTRY_KEEP_ALIVE = '0';
  e.ENTRY_SESSIONS = '1';
  return e;
}

std::string serverAt(const ServerTable& t, int n) { return std::string(trimmed(t[n].ENTRY_SERVER)); }

TEST(ServerList, KeepsTheLastUsedFirstWithoutDuplicatesAndAtMostTen) {
  ServerTable t{};
  // Each server goes in at the top, so the last one added, s10, is first and s1 is last.
  for (int n = 1; n <= 10; ++n) moveToTop(t, entry("s" + std::to_string(n)));
  EXPECT_EQ(serverAt(t, 0), "s10");
  EXPECT_EQ(serverAt(t, 9), "s1");
  // s5 stood at index 5, below s10 to s6. Those five each move down one place, while s4 to s1 stay
  // where they are.
  moveToTop(t, entry("s5"));
  EXPECT_EQ(serverAt(t, 0), "s5");
  EXPECT_EQ(serverAt(t, 1), "s10");
  EXPECT_EQ(serverAt(t, 5), "s6") << "the old s5 is gone and the rest closes up";
  EXPECT_EQ(serverAt(t, 9), "s1");
  moveToTop(t, entry("s11"));
  EXPECT_EQ(serverAt(t, 0), "s11");
  EXPECT_EQ(serverAt(t, 9), "s2") << "the eleventh pushes the oldest out";
  moveToTop(t, entry("s11"));
  EXPECT_EQ(serverAt(t, 1), "s5") << "the same server at the top stays once";
  EXPECT_EQ(serverAt(t, 9), "s2") << "and costs no other entry";
}

TEST(ServerList, KeepsPasswordsInTheCredentialStoreOnly) {
  // The credential store outlives the process, so the process id in the name keeps this run apart
  // from entries left by another.
  const std::string server = "list-test-" + std::to_string(GetCurrentProcessId());
  // Making the registry value also writes the password to the store; the lookups below find it
  // only because of this call.
  const std::string value = registryValueOf(entry(server, "ANNE", "Sec ret1"));
  // The size is settled first, since taking the password field at 145 from a shorter value would
  // throw.
  ASSERT_EQ(value.size(), 157u);
  EXPECT_EQ(value.find("Sec ret1"), std::string::npos) << "no password in the registry value";
  EXPECT_EQ(value.substr(145, 10), std::string(10, ' '));
  EXPECT_EQ(storedPassword(server, "01875", "ANNE").value_or("none"), "Sec ret1");
  EXPECT_FALSE(storedPassword(server, "01875", "BOB")) << "keyed by the user too";
  EXPECT_FALSE(storedPassword(server, "01876", "ANNE")) << "and by the port";

  const ServerEntry back = entryOfRegistryValue(value);
  // Reading the value fetches the password back from the store and pads it to the field's ten
  // characters: eight and two spaces.
  EXPECT_EQ(std::string(back.ENTRY_PASSWORD, 10), "Sec ret1  ");

  // A value an earlier release wrote with its password moves that password into the store.
  const std::string older = server + "-old";
  const ServerEntry legacy = entry(older, "ANNE", "oldpass");
  // The raw bytes of an entry serve as the older value, with the password still in its field.
  // Reading it returns the password and stores it as well.
  ServerEntry read = entryOfRegistryValue(std::string(reinterpret_cast<const char*>(&legacy), sizeof legacy));
  EXPECT_EQ(std::string(read.ENTRY_PASSWORD, 7), "oldpass");
  EXPECT_EQ(storedPassword(older, "01875", "ANNE").value_or("none"), "oldpass");

  // Both credentials would stay in the store after the test, so they are deleted under the same
  // server, port and user that name them.
  for (const std::string& s : {server, older}) {
    // Starting at -1 makes a delete that never sets its result fail the check for 0.
    std::int32_t rc = -1;
    const DebugBlock& block = clientBlock();
    QX_CREDDELETE(&block, credentialTarget(s, "01875", "ANNE").c_str(), &rc);
    EXPECT_EQ(rc, 0);
  }
  EXPECT_FALSE(storedPassword(server, "01875", "ANNE"));
}

TEST(CredentialStore, AnswersMissingNamesAndShortRoomWithTheirErrors) {
  const DebugBlock& block = clientBlock();
  const std::string target = "qv-cred-test-" + std::to_string(GetCurrentProcessId());
  char secret[4];
  // The length tells the read how much room there is, here the four bytes of the buffer.
  std::int32_t length = sizeof secret, rc = 0;
  QX_CREDREAD(&block, target.c_str(), secret, &length, &rc);
  EXPECT_EQ(rc, ERROR_NOT_FOUND);
  const std::string word = "longer than four";
  const auto bytes = static_cast<std::int32_t>(word.size());
  // Sixteen bytes are stored, so the next read finds the name but has only four bytes of room,
  // which must give a different error from a missing name.
  QX_CREDWRITE(&block, target.c_str(), word.data(), &bytes, &rc);
  ASSERT_EQ(rc, 0);
  QX_CREDREAD(&block, target.c_str(), secret, &length, &rc);
  EXPECT_EQ(rc, ERROR_INSUFFICIENT_BUFFER) << "nothing is written past the room";
  QX_CREDDELETE(&block, target.c_str(), &rc);
  EXPECT_EQ(rc, 0);
  // The second delete shows that the first really removed the entry, and that deleting a missing
  // name is reported and not passed over.
  QX_CREDDELETE(&block, target.c_str(), &rc);
  EXPECT_EQ(rc, ERROR_NOT_FOUND);
}

TEST(StatusWording, WordsEachStatusVerbatim) {
  EXPECT_EQ(statusWording("0001").text, "UserID or Password invalid or missing");
  EXPECT_EQ(statusWording("0002").action, StatusAction::kOpenUpdatePage);
  // This status is answered by an action instead of a message, so its text is empty; "0102" has
  // both.
  EXPECT_EQ(statusWording("0002").text, "");
  EXPECT_EQ(statusWording("0014").text, "Your IP is already in use - only one connection allowed per station.");
  // The space at the end belongs to the wording, as it does for "0101", so the comparison fails if
  // it is trimmed.
  EXPECT_EQ(statusWording("0100").text, "Server is FULL. Try again later. ");
  EXPECT_EQ(statusWording("0101").text, "Application max users exceeded, try later. ");
  EXPECT_EQ(statusWording("0102").action, StatusAction::kShuttingDown);
  EXPECT_EQ(statusWording("0102").text, "Server not accepting connection now, try later.");
  EXPECT_EQ(statusWording("0103").text, "Too many failed logins from this address. Try again later.");
  EXPECT_EQ(statusWording("0099").text, "The server farm kept sending the login on to other servers; it was not made.");
  // A status without wording of its own still gives a text, with its four digits in it.
  EXPECT_EQ(statusWording("0097").text, "UNKNOWN STATUS 0097");
}

}  // namespace
}  // namespace qv::test
