// Two real QVSERVER.exe as one farm on loopback, sharing one set of files in one prefix (their logs
// 01SERVER.LOG and 02SERVER.LOG): they link each way and exchange their load, a login at the
// busier member is sent on to the freer one and the client follows it there, the member list and
// the status answer byte for byte, a join or capacity message from an address that is no
// member's, or with an identity that is not the member's, refused and logged, a login sent on
// once at most, a member's loss and join logged; the network client follows a redirect, checks
// the identity it finds, asks a member for the farm's list, and fails over with that list once
// its server is gone. A single server then routes by its reserve, wraps round from member 10, and
// sends nobody on when the other members are removed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/client_state.h"
#include "client/login_flow.h"
#include "client/main_window.h"
#include "common/byte_order.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "server/farm_records.h"
#include "tests/server/program/farm_members.h"
#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/raw_client.h"

namespace qv::test {
namespace {

using server::LoginReply;

class ServerFarm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    first = std::make_unique<TestServer>("qv_farm_first");
    // Each member's pair of ports apart from the other's.
    do {
      second.reset();  // its folder goes before the next one is made under the same name
      second = std::make_unique<TestServer>("qv_farm_second");
    } while (std::abs(second->port() - first->port()) < 2);
    second->shareFilesOf(*first, 2);
    first->logAsMember(1);
    first->writeIni("[Server]\r\nMaximumClients=10\r\nServerIdentity=101\r\n");
    second->writeIni("[Server]\r\nMaximumClients=5\r\nServerIdentity=00102\r\n");
    openFarmToAll(*first, 'B');
    Settings& c = first->settings();
    c.r2.FARM_MEMBER[0] = farmMember("127.000.000.001", first->port(), "00101");
    c.r2.FARM_MEMBER[1] = farmMember("127.0.0.1", second->port(), "00102");
    first->createFiles();
    first->saveFarm();
    addOrders(*first);
    ASSERT_TRUE(first->start());
    ASSERT_TRUE(second->start());
  }
  static void TearDownTestSuite() {
    second.reset();
    first.reset();
  }

  static std::unique_ptr<TestServer> first, second;
};

std::unique_ptr<TestServer> ServerFarm::first, ServerFarm::second;

TEST_F(ServerFarm, MembersLinkEachWayAndShowTheirStates) {
  // A member's figures come in on the link it made; its state shows once both links stand.
  EXPECT_EQ(trimmedField(*first, kFarmCaption), "Farm Free Capacity %");
  // Each has the other's load: nobody connected yet, all seats free.
  EXPECT_TRUE(waitUntil([&] { return trimmedField(*first, memberField(2)) == "100"; }, 15000))
      << trimmedField(*first, memberField(2));
  EXPECT_TRUE(waitUntil([&] { return trimmedField(*second, memberField(1)) == "100"; }, 15000))
      << trimmedField(*second, memberField(1));
  EXPECT_EQ(trimmedField(*first, memberField(3)), "Down");
  // One folder of files, a log for each member.
  EXPECT_FALSE(first->logFile().empty());
  EXPECT_FALSE(second->logFile().empty());
}

TEST_F(ServerFarm, MemberListAndStatusAnswerByteForByte) {
  RawClient c(first->port());
  ASSERT_TRUE(c.send(clientRequest(server::RequestCode::kFarmMembers)));
  const std::string list = c.receiveBytes(sizeof(server::MemberList));
  ASSERT_EQ(list.size(), 407u);
  std::string expected(407, '\0');
  expected.replace(0, 25, "127.000.000.001" + ("0" + portField(first->port())) + "00101");
  expected.replace(25, 25, std::string("127.0.0.1      ") + ("0" + portField(second->port())) + "00102");
  expected.replace(250, 6, "Y00101");
  EXPECT_EQ(list, expected);
  // The connection stays open for more.
  EXPECT_TRUE(c.askKey().has_value());

  RawClient status(first->port());
  ASSERT_TRUE(status.send(clientRequest(server::RequestCode::kServerStatus)));
  const std::string bytes = status.receiveBytes(sizeof(server::ServerStatusRecord));
  ASSERT_EQ(bytes.size(), 414u);
  server::ServerStatusRecord r;
  std::memcpy(&r, bytes.data(), sizeof r);
  EXPECT_EQ(r.STA_MAXIMUM, 10);
  // Two client connections (the list's and this one): reported as three and one.
  EXPECT_EQ(r.STA_IN_USE, 3);
  EXPECT_EQ(r.STA_CLIENTS, 1);
  EXPECT_EQ(r.STA_STATUS_LINKS, 0);
  EXPECT_EQ(r.STA_RESERVE, 0);
  EXPECT_EQ(std::string(r.STA_IDENTITY, 5), "00101");
  EXPECT_EQ(std::string(r.STA_ZEROS, 70), std::string(70, '\0'));
  EXPECT_EQ(std::string(r.STA_VERSION_MAJOR, 3), "067");
  EXPECT_EQ(std::string(trimmed(std::string_view(r.STA_HOST, 25))),
            trimmedField(*first, ConsoleControl::kHostName).substr(0, 25));
  EXPECT_EQ(std::string(r.STA_MEMBERS[0].STM_IP, 20), "127.000.000.001" + ("0" + portField(first->port())));
  EXPECT_EQ(std::string(r.STA_MEMBERS[1].STM_IP, 20), "127.0.0.1      " + ("0" + portField(second->port())));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r.STA_MEMBERS[2]), 160), std::string(160, '\0'));
  EXPECT_EQ(std::string(r.STA_TITLE, 50), std::string(first->settings().r1.CFG_TITLE, 50));
  EXPECT_EQ(r.STA_RESERVED, 'N');
  EXPECT_TRUE(status.closedByServer());

  // Anyone else learns nothing and is let go.
  RawClient other(first->port(), "127.0.0.2");
  ASSERT_TRUE(other.send(clientRequest(server::RequestCode::kServerStatus)));
  EXPECT_EQ(other.receiveBytes(414, 3000), "");
  EXPECT_TRUE(other.closedByServer());
  EXPECT_TRUE(first->waitForLog("Server status refused to 127.0.0.2"));
}

TEST_F(ServerFarm, AnImpostorsJoinAndCapacityAreRefused) {
  const FarmMember named = first->settings().r2.FARM_MEMBER[1];
  RawClient impostor(first->port(), "127.0.0.9");
  ASSERT_TRUE(impostor.sendBytes(bytesOf(joinNaming(named))));
  EXPECT_TRUE(first->waitForLog("Farm join refused: 127.0.0.9 is not an address of farm member 02"));
  server::CapacityMessage m{};
  std::memcpy(m.CAP_MARK, "BCSC", 4);
  m.CAP_SENDER = 2;
  const std::string three = bytesOf(m) + bytesOf(m) + bytesOf(m);
  ASSERT_TRUE(impostor.sendBytes(three));
  EXPECT_TRUE(first->waitForLog("Farm Server attempted to join: 127.0.0.9 !!! DENIED"));
  EXPECT_TRUE(impostor.closedByServer());
  // The routing still sees the real member's figures.
  EXPECT_EQ(trimmedField(*first, memberField(2)), "100");

  // Another process on the member's own address, with another identity, does not stand in for it.
  FarmMember otherIdentity = named;
  std::memcpy(otherIdentity.FARM_IDENTITY, "99999", 5);
  RawClient standIn(first->port());
  ASSERT_TRUE(standIn.sendBytes(bytesOf(joinNaming(otherIdentity))));
  EXPECT_TRUE(first->waitForLog("Farm join refused: 127.0.0.1 gave identity 99999, not that of farm member 02"));
  EXPECT_TRUE(standIn.askKey().has_value()) << "the connection stays a client's";
  EXPECT_EQ(first->countInLog("Farm member 02 joined from"), 1) << "the real member's join at the start alone";

  // A join naming another port matches no member: the connection stays a client's.
  FarmMember wrongPort = named;
  std::memcpy(wrongPort.FARM_PUBLIC_PORT, "4321", 4);
  RawClient stray(first->port());
  ASSERT_TRUE(stray.sendBytes(bytesOf(joinNaming(wrongPort))));
  EXPECT_TRUE(stray.askKey().has_value());
  EXPECT_TRUE(first->waitForLog("Farm join refused: 127.0.0.1 names no farm member"));
}

TEST_F(ServerFarm, ALoginAtTheBusierMemberIsSentOnAndFollowed) {
  // First: 4 held + the login = 5 of 10 in use (50 % free); second: 1 of 5 (80 % free).
  auto heldFirst = seats(first->port(), 4);
  auto heldSecond = seats(second->port(), 1);
  ASSERT_TRUE(idleUsersAre(*first, 4));
  ASSERT_TRUE(idleUsersAre(*second, 1));
  // Each member's minute: its broadcast tells the other its load (the first 60 % without the login).
  second->setClock("202603021001");
  first->setClock("202603021001");
  ASSERT_TRUE(waitUntil([&] { return trimmedField(*first, memberField(2)) == "80"; }, 15000))
      << trimmedField(*first, memberField(2));
  ASSERT_TRUE(waitUntil([&] { return trimmedField(*second, memberField(1)) == "60"; }, 15000))
      << trimmedField(*second, memberField(1));

  RawClient c(first->port());
  ASSERT_TRUE(c.secure());
  ASSERT_TRUE(c.send(clientRequest(server::RequestCode::kLogin, "BOB")));
  const std::optional<LoginReply> r = c.reply();
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(statusOf(*r), "0099");
  EXPECT_EQ(std::string(r->REPLY_ADDRESS, 15), "127.0.0.1      ");
  EXPECT_EQ(std::string(r->REPLY_PORT, 5), "0" + portField(second->port()));
  EXPECT_EQ(std::string(r->REPLY_IDENTITY, 5), "00102");
  EXPECT_EQ(r->REPLY_WRAPPED, ' ');
  const auto* bytes = reinterpret_cast<const char*>(&*r);
  EXPECT_EQ(std::string(bytes + 440, 25), "127.000.000.001" + ("0" + portField(first->port())) + "00101");
  EXPECT_EQ(std::string(bytes + 440 + 250, 6), "Y00101");
  EXPECT_EQ(std::string(bytes + 847, sizeof(LoginReply) - 847), std::string(sizeof(LoginReply) - 847, ' '));
  EXPECT_TRUE(first->waitForLog("Redirecting BOB (127.0.0.1) To Server 02"));

  // The first counts that client at the second at once (60 %): the next login goes there too,
  // and the client follows, its identity checked.
  EXPECT_TRUE(waitUntil([&] { return trimmedField(*first, memberField(2)) == "60"; }, 5000))
      << trimmedField(*first, memberField(2));
  const std::optional<LoginReply> followed = loginFollowingRedirect(first->port(), "BOB");
  ASSERT_TRUE(followed.has_value());
  EXPECT_EQ(statusOf(*followed), "0000");
  EXPECT_EQ(std::string(followed->REPLY_IDENTITY, 5), "00102");
  EXPECT_TRUE(waitUntil([&] { return trimmedField(*first, memberField(2)) == "40"; }, 5000))
      << trimmedField(*first, memberField(2));
  // A login that a member sent here is served here, however busy: it is sent on once at most.
  const std::optional<LoginReply> sentHere = secureLogin(first->port(), server::RequestCode::kRedirectedLogin);
  ASSERT_TRUE(sentHere.has_value());
  EXPECT_EQ(statusOf(*sentHere), "0000");
}

TEST_F(ServerFarm, AFarmWhoseMembersAreAllFullRefusesAsFull) {
  auto heldFirst = seats(first->port(), 10);
  auto heldSecond = seats(second->port(), 5);
  ASSERT_TRUE(idleUsersAre(*first, 10));
  ASSERT_TRUE(idleUsersAre(*second, 5));
  second->setClock("202603021002");
  first->setClock("202603021002");
  ASSERT_TRUE(waitUntil([&] { return trimmedField(*first, memberField(2)) == "Full"; }, 15000))
      << trimmedField(*first, memberField(2));
  const std::optional<LoginReply> r = secureLogin(first->port());
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(statusOf(*r), "0100");
}

TEST_F(ServerFarm, AMemberStoppedAndStartedAgainLinksByItself) {
  second->stop();
  EXPECT_TRUE(waitUntil([&] { return trimmedField(*first, memberField(2)) == "Down"; }, 15000))
      << trimmedField(*first, memberField(2));
  EXPECT_TRUE(first->waitForLog("Farm member 02 lost"));
  ASSERT_TRUE(second->start());
  EXPECT_TRUE(first->waitForLog("Farm member 02 joined from 127.0.0.1", 15000, 2));
  EXPECT_TRUE(waitUntil([&] { return trimmedField(*first, memberField(2)) == "100"; }, 15000))
      << trimmedField(*first, memberField(2));
  EXPECT_TRUE(waitUntil([&] { return trimmedField(*second, memberField(1)) == "100"; }, 15000))
      << trimmedField(*second, memberField(1));
}

// The network client's login, as its connect makes it, at the member of that port.
std::string clientLogin(client::ClientState& s, std::uint16_t port) {
  if (s.link.connected()) client::logout(s);
  setText(s.current.ENTRY_SERVER, "127.0.0.1");
  std::memcpy(s.current.ENTRY_PORT, ("0" + portField(port)).data(), 5);
  setText(s.current.ENTRY_USER_ID, "BOB");
  setText(s.current.ENTRY_PASSWORD, "");
  client::connectAndLogin(s);
  return std::string(s.lastReply.REPLY_STATUS, 4);
}

// The runtime's start-up, which the client's registry services need: once in the process, as the
// client's own start makes it.
void startClientRuntime() {
  static const bool started = (client::restoreMainWindow(), true);
  (void)started;
}

TEST_F(ServerFarm, TheNetworkClientFollowsARedirectAndChecksTheIdentityItFinds) {
  startClientRuntime();
  // First: 6 held and the login, 30 % free; second: none, 100 % free.
  auto heldFirst = seats(first->port(), 6);
  ASSERT_TRUE(idleUsersAre(*first, 6));
  ASSERT_TRUE(waitUntil([&] { return trimmedField(*first, memberField(2)) == "100"; }, 15000))
      << trimmedField(*first, memberField(2));
  {
    client::ClientState s;
    EXPECT_EQ(clientLogin(s, first->port()), "0000");
    EXPECT_EQ(std::string(s.lastReply.REPLY_IDENTITY, 5), "00102") << "logged in at the second member";
    EXPECT_EQ(std::string(s.current.ENTRY_PORT, 5), "0" + portField(second->port()));
    EXPECT_TRUE(s.link.connected());
    EXPECT_EQ(std::string(s.farm.list.LIST_MEMBERS[0].LIST_IDENTITY, 5), "00101") << "the redirect's member list";
    EXPECT_EQ(s.farm.expectedIdentity, "00000");
    client::logout(s);
  }
  EXPECT_TRUE(first->waitForLog("Redirecting BOB (127.0.0.1) To Server 02"));
  {
    // Straight to the second: not sent on, and the member list asked for since it had none.
    client::ClientState s;
    EXPECT_EQ(clientLogin(s, second->port()), "0000");
    EXPECT_EQ(std::string(s.farm.list.LIST_MEMBERS[1].LIST_IDENTITY, 5), "00102");
    EXPECT_EQ(s.farm.list.LIST_REMEMBER, 'Y');
    // A server of another identity than the one announced is refused by the client.
    s.farm.expectedIdentity = "00999";
    EXPECT_EQ(clientLogin(s, second->port()), "0098");
    client::logout(s);
  }
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Brevlund\\GUI Quorvel Network Client\\Server Keys");
}

// A client that logged in straight at a member, as from a shortcut naming that server alone, has
// the farm's list of that run: when its server is gone, the next login goes to another member.
TEST_F(ServerFarm, TheNetworkClientFailsOverWithTheMemberListOfItsRun) {
  startClientRuntime();
  client::ClientState s;
  ASSERT_EQ(clientLogin(s, second->port()), "0000");
  ASSERT_EQ(std::string(s.farm.list.LIST_MEMBERS[0].LIST_IDENTITY, 5), "00101") << "the list asked for";
  client::logout(s);
  second->stop();
  {
    BoxWatcher boxes(0, IDCANCEL);
    client::connectAndLogin(s);  // the menu's Refresh
    EXPECT_TRUE(boxes.seen().empty()) << boxes.seen()[0].text;
  }
  EXPECT_EQ(std::string(s.lastReply.REPLY_STATUS, 4), "0000");
  EXPECT_EQ(std::string(s.lastReply.REPLY_IDENTITY, 5), "00101") << "logged in at the first member";
  client::logout(s);
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Brevlund\\GUI Quorvel Network Client\\Server Keys");
  ASSERT_TRUE(second->start());
}

// One server of a farm that fills itself up to its reserve: maximum 10, reserve 20 %.
class ReserveFarm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = std::make_unique<TestServer>("qv_farm_reserve");
    server->logAsMember(1);
    server->writeIni("[Server]\r\nMaximumClients=10\r\nServerIdentity=00201\r\n");
    openFarmToAll(*server, 'R');
    Settings& c = server->settings();
    c.r2.FARM_MEMBER[0] = farmMember("127.0.0.1", server->port(), "00201", "0020");
    c.r2.FARM_MEMBER[1] = farmMember("010.000.000.005", 2000, "00202", "0020");
    server->createFiles();
    server->saveFarm();
    addOrders(*server);
    ASSERT_TRUE(server->start());
  }
  static void TearDownTestSuite() { server.reset(); }

  // The farm table changed as the configuration tool does, and loaded at the next minute. A load
  // that met the table still held keeps the old one until the minute after, so the clock goes on
  // a minute at a time until the change is seen.
  static void changeFarm(const std::function<void(ServerConfigFarmRecord&)>& change) {
    change(server->settings().r2);
    server->saveFarm();
    bool loaded = false;
    for (int minute = 0; minute < 3 && !loaded; ++minute) {
      server->setClock("20260302" + std::to_string(1000 + ++clockMinute));
      // A request after the minute's load sees the new table.
      loaded = waitUntil(
          [&] {
            RawClient c(server->port());
            if (!c.send(clientRequest(server::RequestCode::kFarmMembers))) return false;
            const std::string list = c.receiveBytes(407);
            server::MemberList l;
            if (list.size() != 407) return false;
            std::memcpy(&l, list.data(), sizeof l);
            return std::memcmp(&l.LIST_MEMBERS[0], &expectedFirst(), sizeof(server::ListedMember)) == 0;
          },
          20000);  // the minute's load waits for the server to take the time, later on a busy machine
    }
    ASSERT_TRUE(loaded) << "the changed farm table was not loaded in three minutes";
  }
  static inline int clockMinute = 0;  // minutes after 10:00, the fixture's start
  static const server::ListedMember& expectedFirst() {
    static server::ListedMember m;
    const FarmMember* f = nullptr;
    for (const FarmMember& e : server->settings().r2.FARM_MEMBER)
      if (e.FARM_DISABLED == '0' && !isBlank(textOf(e.FARM_PUBLIC_IP))) {
        f = &e;
        break;
      }
    std::memset(&m, 0, sizeof m);
    if (f != nullptr) {
      std::memcpy(m.LIST_IP, f->FARM_PUBLIC_IP, 15);
      m.LIST_PORT[0] = '0';
      std::memcpy(m.LIST_PORT + 1, f->FARM_PUBLIC_PORT, 4);
      std::memcpy(m.LIST_IDENTITY, f->FARM_IDENTITY, 5);
    }
    return m;
  }

  static std::unique_ptr<TestServer> server;
};

std::unique_ptr<TestServer> ReserveFarm::server;

TEST_F(ReserveFarm, TheNinthClientIsSentToTheNextMember) {
  {
    auto held = seats(server->port(), 7);
    ASSERT_TRUE(idleUsersAre(*server, 7));
    const std::optional<LoginReply> eighth = secureLogin(server->port());
    ASSERT_TRUE(eighth.has_value());
    EXPECT_EQ(statusOf(*eighth), "0000");
  }
  auto held = seats(server->port(), 8);
  ASSERT_TRUE(idleUsersAre(*server, 8));
  const std::optional<LoginReply> ninth = secureLogin(server->port());
  ASSERT_TRUE(ninth.has_value());
  EXPECT_EQ(statusOf(*ninth), "0099");
  // Stored as 010.000.000.005, given as 10.0.0.5.
  EXPECT_EQ(std::string(ninth->REPLY_ADDRESS, 15), "10.0.0.5       ");
  EXPECT_EQ(std::string(ninth->REPLY_PORT, 5), "02000");
  EXPECT_EQ(std::string(ninth->REPLY_IDENTITY, 5), "00202");
  EXPECT_EQ(ninth->REPLY_WRAPPED, ' ');
  // A client that was sent here already stays; when the server is full it is refused as full, not
  // sent on again: a login is sent on once at most.
  const std::optional<LoginReply> sent = secureLogin(server->port(), server::RequestCode::kRedirectedLogin);
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(statusOf(*sent), "0000");
  auto more = seats(server->port(), 2);
  ASSERT_TRUE(idleUsersAre(*server, 10));
  const std::optional<LoginReply> full = secureLogin(server->port(), server::RequestCode::kRedirectedLogin);
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(statusOf(*full), "0100");
}

TEST_F(ReserveFarm, MemberTenWrapsToMemberOneAndRemovedMembersTakeNobody) {
  changeFarm(
      [](ServerConfigFarmRecord& r) {
        r.FARM_MEMBER[9] = r.FARM_MEMBER[0];
        r.FARM_MEMBER[0] = r.FARM_MEMBER[1];
        std::memset(&r.FARM_MEMBER[1], 0, sizeof r.FARM_MEMBER[1]);
      });
  auto held = seats(server->port(), 8);
  ASSERT_TRUE(idleUsersAre(*server, 8));
  const std::optional<LoginReply> wrapped = secureLogin(server->port());
  ASSERT_TRUE(wrapped.has_value());
  EXPECT_EQ(statusOf(*wrapped), "0099");
  EXPECT_EQ(std::string(wrapped->REPLY_IDENTITY, 5), "00202");
  EXPECT_EQ(wrapped->REPLY_WRAPPED, 'Y');

  changeFarm([](ServerConfigFarmRecord& r) { r.FARM_MEMBER[0].FARM_DISABLED = '1'; });
  const std::optional<LoginReply> kept = secureLogin(server->port());
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(statusOf(*kept), "0000");
}

}  // namespace
}  // namespace qv::test
