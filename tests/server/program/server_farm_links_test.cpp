// One real QVSERVER.exe of a farm whose other member the test plays on 127.0.0.2: the server links
// to the member's LAN address and port rather than its public ones and joins; the member's join
// with its first capacity message in the same send, a message split over two sends and one that
// names another member number are read whole; a member silent for more than two and a half minutes
// of the server's clock (which the test moves) is marked down; and the member gone from the link
// the server made is marked down, both links closed.
#include <gtest/gtest.h>

#include <winsock2.h>

#include <memory>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "server/farm_records.h"
#include "tests/runtime/net/plain_socket.h"
#include "tests/server/program/farm_members.h"
#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/raw_client.h"
#include "tests/support/started_program.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr char kMemberAddress[] = "127.0.0.2";

// The played member's listener on its LAN address, on a port that fits the farm table's 9(4).
struct MemberListener {
  OwnStartUp sockets;
  SOCKET s = INVALID_SOCKET;
  std::uint16_t port = 0;

  MemberListener() {
    for (int attempt = 0; attempt < 50 && port == 0; ++attempt) {
      const std::uint16_t p = freePortPair();
      SOCKET l = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = inet_addr(kMemberAddress);
      a.sin_port = htons(p);
      if (p != 0 && bind(l, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(l, 4) == 0) {
        s = l;
        port = p;
      } else {
        closesocket(l);
      }
    }
  }
  ~MemberListener() { closesocket(s); }

  SOCKET accepted(long timeoutMs) { return readableWithin(s, timeoutMs) ? accept(s, nullptr, nullptr) : INVALID_SOCKET; }
};

// FARM-CAPACITY-MESSAGE as member `sender` sends it: its seats and the ones in use, members 1
// and 2 reachable.
server::CapacityMessage capacity(int maximum, int inUse, int sender = 2) {
  server::CapacityMessage m{};
  std::memcpy(m.CAP_MARK, "BCSC", 4);
  m.CAP_BLOCK.CAP_MAXIMUM = maximum;
  m.CAP_BLOCK.CAP_IN_USE = static_cast<std::int16_t>(inUse);
  m.CAP_BLOCK.CAP_CLIENTS = static_cast<std::int16_t>(inUse);
  m.CAP_BLOCK.CAP_FREE = (maximum - inUse) * 100 / maximum;
  m.CAP_SENDER = static_cast<std::int16_t>(sender);
  for (int n = 3; n <= server::kMembers; ++n) m.CAP_LINK_STATES[n - 1] = 'Y';
  return m;
}

class PlayedMember : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = std::make_unique<TestServer>("qv_farm_links");
    listener = std::make_unique<MemberListener>();
    ASSERT_NE(listener->port, 0) << "no port on " << kMemberAddress;
    server->logAsMember(1);
    server->writeIni("[Server]\r\nMaximumClients=10\r\nServerIdentity=00401\r\n");
    openFarmToAll(*server, 'B', '1');
    Settings& c = server->settings();
    c.r2.FARM_MEMBER[0] = farmMember("127.0.0.1", server->port(), "00401");
    // Nobody listens at the member's public address and port: a link there would never stand.
    c.r2.FARM_MEMBER[1] = farmMember("127.0.0.3", static_cast<std::uint16_t>(listener->port + 1), "00402");
    setText(c.r3.FARM_LAN[1].FARM_LAN_IP, kMemberAddress);
    std::memcpy(c.r3.FARM_LAN[1].FARM_LAN_PORT, portField(listener->port).data(), 4);
    server->createFiles();
    server->saveFarm();
    server->setClock("202603021000");  // the clock stands until a case moves it
    ASSERT_TRUE(server->start());
  }
  static void TearDownTestSuite() {
    closesocket(outgoing);
    joined.reset();
    server.reset();
    listener.reset();
  }

  static const FarmMember& entry(int n) { return server->settings().r2.FARM_MEMBER[n - 1]; }
  static std::string memberState() { return trimmedField(*server, memberField(2)); }

  static std::unique_ptr<TestServer> server;
  static std::unique_ptr<MemberListener> listener;
  static SOCKET outgoing;                   // the link the server made to the member
  static std::unique_ptr<RawClient> joined;  // the link the member made to the server
};

std::unique_ptr<TestServer> PlayedMember::server;
std::unique_ptr<MemberListener> PlayedMember::listener;
SOCKET PlayedMember::outgoing = INVALID_SOCKET;
std::unique_ptr<RawClient> PlayedMember::joined;

TEST_F(PlayedMember, TheServerLinksToTheLanAddressJoinsAndSendsItsLoad) {
  outgoing = listener->accepted(15000);
  ASSERT_NE(outgoing, INVALID_SOCKET) << "no link to the member's LAN address";
  EXPECT_EQ(takeBytes(outgoing, sizeof(server::JoinRequest), 10000), bytesOf(joinNaming(entry(1))));
  // The new link learns the server's load at once: all ten seats free, members 1 and 2 up.
  const std::string bytes = takeBytes(outgoing, sizeof(server::CapacityMessage), 10000);
  ASSERT_EQ(bytes.size(), sizeof(server::CapacityMessage));
  server::CapacityMessage m;
  std::memcpy(&m, bytes.data(), sizeof m);
  EXPECT_EQ(std::string(m.CAP_MARK, 4), "BCSC");
  EXPECT_EQ(m.CAP_BLOCK.CAP_MAXIMUM, 10);
  EXPECT_EQ(m.CAP_BLOCK.CAP_IN_USE, 0);
  EXPECT_EQ(m.CAP_BLOCK.CAP_FREE, 100);
  EXPECT_EQ(m.CAP_SENDER, 1);
  EXPECT_EQ(std::string(m.CAP_LINK_STATES, 10), std::string(2, '\0') + std::string(8, 'Y'));
  // Linked, but no figures from the member yet.
  EXPECT_TRUE(waitUntil([] { return memberState() == "Wait."; }, 10000)) << memberState();
}

TEST_F(PlayedMember, TheJoinWithItsCapacityAndASplitMessageAreReadWhole) {
  joined = std::make_unique<RawClient>(server->port(), kMemberAddress);
  ASSERT_TRUE(joined->sendBytes(bytesOf(joinNaming(entry(2))) + bytesOf(capacity(10, 1))));
  EXPECT_TRUE(waitUntil([] { return memberState() == "90"; }, 10000)) << memberState();
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "ASERVER-FARM"));

  const std::string split = bytesOf(capacity(10, 3));
  ASSERT_TRUE(joined->sendBytes(split.substr(0, 20)));
  // A request sent after the first part is answered once the server has read that part.
  RawClient probe(server->port());
  ASSERT_TRUE(probe.send(clientRequest(server::RequestCode::kFarmMembers)));
  ASSERT_EQ(probe.receiveBytes(sizeof(server::MemberList)).size(), sizeof(server::MemberList));
  EXPECT_EQ(memberState(), "90") << "a part taken for a message";
  ASSERT_TRUE(joined->sendBytes(split.substr(20)));
  EXPECT_TRUE(waitUntil([] { return memberState() == "70"; }, 10000)) << memberState();

  ASSERT_TRUE(joined->sendBytes(bytesOf(capacity(10, 4, 5))));
  EXPECT_TRUE(server->waitForLog("Farm configs disagree which is server 0005"));
}

// The member, last heard at 10:00:00, says nothing more while its links stand. At 10:02 the
// server's minute passes it over and sends its own load; at 10:03 it is taken for gone.
TEST_F(PlayedMember, AMemberSilentForTwoAndAHalfMinutesOfTheClockIsMarkedDown) {
  ASSERT_NE(outgoing, INVALID_SOCKET);
  ASSERT_TRUE(joined);
  const std::string linked = memberState();  // the free figure it sent last
  ASSERT_TRUE(linked != "Down" && linked != "Wait.") << linked;
  const auto minutePassed = [](const char* stamp) {
    while (readableWithin(outgoing, 500)) takeBytes(outgoing, sizeof(server::CapacityMessage), 1000);
    server->setClock(stamp);
    // The minute's work ends with the server's load sent to the members.
    return takeBytes(outgoing, sizeof(server::CapacityMessage), 20000).size() == sizeof(server::CapacityMessage);
  };
  ASSERT_TRUE(minutePassed("202603021002"));
  EXPECT_EQ(memberState(), linked) << "two minutes of silence";
  EXPECT_EQ(server->countInLog("Farm member 02 stopped answering"), 0);
  server->setClock("202603021003");
  EXPECT_TRUE(server->waitForLog("Farm member 02 stopped answering", 20000)) << server->logFile();
  EXPECT_TRUE(waitUntil([] { return memberState() == "Down"; }, 10000)) << memberState();
  EXPECT_TRUE(joined->closedByServer());
  // The member comes back as a restarted one does: it joins again, and the server links back.
  closesocket(outgoing);
  joined = std::make_unique<RawClient>(server->port(), kMemberAddress);
  ASSERT_TRUE(joined->sendBytes(bytesOf(joinNaming(entry(2))) + bytesOf(capacity(10, 1))));
  outgoing = listener->accepted(30000);
  ASSERT_NE(outgoing, INVALID_SOCKET) << "the server links back";
  EXPECT_EQ(takeBytes(outgoing, sizeof(server::JoinRequest), 10000), bytesOf(joinNaming(entry(1))));
  EXPECT_TRUE(waitUntil([] { return memberState() == "90"; }, 10000)) << memberState();
}

TEST_F(PlayedMember, AMemberGoneFromTheServersLinkIsMarkedDownWithBothLinksClosed) {
  ASSERT_NE(outgoing, INVALID_SOCKET);
  ASSERT_TRUE(joined);
  closesocket(outgoing);
  outgoing = INVALID_SOCKET;
  EXPECT_TRUE(waitUntil([] { return memberState() == "Down"; }, 10000)) << memberState();
  EXPECT_TRUE(joined->closedByServer());
  // The server serves on.
  RawClient after(server->port());
  EXPECT_TRUE(after.askKey().has_value());
}

}  // namespace
}  // namespace qv::test
