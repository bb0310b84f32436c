// The limits of the running QVSERVER.exe: with one seat (S = 1) the 51st client throttles the
// listener once and it listens again once clients leave, repeated logins on a connection keep its
// tokens to one menu, a connection that does not log in within two minutes of the server's clock
// is closed, one that sends no request at all within 30 seconds is let go, and a login left at the menu longer than 10 x digit + 2 minutes is ended across
// midnight; with 700 seats, 1450 connections throttle and are served.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/byte_order.h"
#include "common/display_number.h"
#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/raw_client.h"

namespace qv::test {
namespace {

using server::LoginReply;

// These tests run against one server process started once for the suite, so its log, clock,
// settings and user file carry over from test to test. SetUpTestSuite prepares the files before
// the start, and each test then drives the server through raw connections and reads the outcome
// from replies, console controls and the log. Tests that depend on the number of connections first
// wait with idleUsers until the clients of the test before are gone. Time limits in minutes are
// reached by moving the server's clock with moveClock instead of waiting.
class ServerLimits : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = std::make_unique<TestServer>("qv_server_limits");
    server->writeIni("[Server]\r\nMaximumClients=1\r\n");
    std::memset(server->settings().r1.CFG_DEFAULT_PASSWORD, ' ', 10);
    server->createFiles();
    // A user with thirty own items: one menu fills the thirty tokens that one seat has.
    UserRecord u = user("ANNE", "SMITH", "SECRET");
    // Spaces go over the whole table first, so a slot that the loop below does not set stays
    // blank.
    std::memset(u.USR_MENU_ITEM, ' ', sizeof u.USR_MENU_ITEM);
    for (int i = 0; i < 30; ++i) {
      // Items run from "0001" to "0030", so the name at index 29 of a login's reply is "APP0030",
      // which the token test checks.
      const std::string item = zeroPadded(i + 1, 4);
      ApplicationArea a = application(item, "APP" + item);
      setText(a.APP_RECORD.APP_EXECUTABLE, "C:\\APPS\\APP.EXE");
      setText(a.APP_RECORD.APP_LAUNCH_LIMIT, "999");
      a.APP_RECORD.APP_AVAILABILITY = 'A';
      server->addApplication(a);
      setText(u.USR_MENU_ITEM[i].USR_ITEM, item);
      setText(u.USR_MENU_ITEM[i].USR_ITEM_RUN_LIMIT, "999");
    }
    u.USR_DEFAULT_MENU = '0';
    server->addUser(u);
    // A failed assertion returns from this function only, and the click below is then skipped.
    ASSERT_TRUE(server->start());
    server->click(ConsoleControl::kLogDetailed);
  }
  static void TearDownTestSuite() { server.reset(); }

  static bool idleUsers(int n) {
    // The control shows four digits, so 50 is awaited as "0050"; the wait gives up after 20
    // seconds.
    return waitUntil([n] { return server->controlText(ConsoleControl::kIdleUsers) == zeroPadded(n, 4); }, 20000);
  }

  // Moves the server's clock; two round trips later its minute's work has run.
  static void moveClock(std::string_view stamp) {
    server->setClock(stamp);
    for (int trip = 0; trip < 2; ++trip) {
      RawClient tick(server->port());
      // A failure here leaves moveClock but not the test that called it, which goes on with its
      // next line.
      ASSERT_TRUE(tick.askKey().has_value());
    }
  }

  static std::unique_ptr<TestServer> server;
};

std::unique_ptr<TestServer> ServerLimits::server;

TEST_F(ServerLimits, TheFiftyFirstClientThrottlesOnceThenListeningResumes) {
  std::vector<std::unique_ptr<RawClient>> clients;
  for (int n = 0; n < 50; ++n) {
    clients.push_back(std::make_unique<RawClient>(server->port()));
    ASSERT_TRUE(clients.back()->connected()) << "client " << n + 1;
  }
  // A connect can succeed while the client still waits in the listener's queue, so the console
  // count is awaited to know that the server has taken all fifty.
  ASSERT_TRUE(idleUsers(50));
  RawClient over(server->port(), "127.0.0.1", 2000);
  ASSERT_TRUE(server->waitForLog("--- Server max sockets reached ---"));
  EXPECT_TRUE(waitUntil([] { return server->controlText(ConsoleControl::kStatusLine) ==
                                    "THROTTLED: Max Clients Reached"; }));
  EXPECT_TRUE(over.closedByServer()) << "the closed listener lets its waiting client go";
  EXPECT_FALSE(reachable("127.0.0.1", server->port())) << "nobody can connect while throttled";
  // Dropping the last ten clients leaves forty, which is below the limit.
  clients.resize(40);
  ASSERT_TRUE(waitUntil([] { return reachable("127.0.0.1", server->port()); }, 10000)) << "listening again";
  RawClient served(server->port());
  EXPECT_TRUE(served.askKey().has_value());
  EXPECT_EQ(server->countInLog("--- Server max sockets reached ---"), 1);
  EXPECT_TRUE(server->controlText(ConsoleControl::kStatusLine).empty());

}

TEST_F(ServerLimits, RepeatedLoginsKeepOneMenuOfTokens) {
  ASSERT_TRUE(idleUsers(0));
  RawClient c(server->port());
  ASSERT_TRUE(c.secure());
  std::uint32_t sequence = 0;
  std::string token;
  for (int n = 0; n < 5; ++n) {
    const std::optional<LoginReply> r = c.login("ANNE", "SECRET");
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(statusOf(*r), "0000") << "login " << n + 1 << ": thirty tokens of one seat are enough for each";
    EXPECT_EQ(std::string(r->REPLY_NAMES[29], 7), "APP0030");
    const std::uint32_t s = big32(r->REPLY_ENTRIES[0].ENTRY_TOKEN.TOKEN_SEQUENCE);
    // The first login has no predecessor; each later one must number its first token exactly one
    // higher.
    if (n > 0) {
      EXPECT_EQ(s, sequence + 1);
    }
    sequence = s;
    // Overwritten at each login, so after the loop it holds the eight raw bytes of the thirtieth
    // token of the fifth login.
    token.assign(reinterpret_cast<const char*>(&r->REPLY_ENTRIES[29].ENTRY_TOKEN), 8);
  }
  server::ClientRequest launch = clientRequest("");
  // A launch carries the token's eight bytes where other requests have their code.
  std::memcpy(launch.REQ_CODE, token.data(), 8);
  ASSERT_TRUE(c.send(launch));
  // A missing log line cannot be waited for, so a round trip on a second connection comes between
  // the launch and the count.
  RawClient after(server->port());
  ASSERT_TRUE(after.askKey().has_value());
  EXPECT_EQ(server->countInLog("Unknown Launch key"), 0) << "the last login's token is known";
}

TEST_F(ServerLimits, AConnectionThatDoesNotLogInWithinTwoMinutesIsClosed) {
  moveClock("202603021200");
  RawClient silent(server->port());
  ASSERT_TRUE(silent.askKey().has_value()) << "its key request keeps it past the first grace";
  ASSERT_TRUE(idleUsers(1));
  // From 12:00 to 12:02 is exactly two minutes, which is still allowed; 12:03 is the first minute
  // past it.
  moveClock("202603021202");
  EXPECT_EQ(server->countInLog("No login within two minutes"), 0) << "two minutes are not over";
  moveClock("202603021203");
  EXPECT_TRUE(silent.closedByServer());
  EXPECT_TRUE(server->waitForLog("No login within two minutes"));
}

TEST_F(ServerLimits, AConnectionWithoutARequestIsLetGoAfterThirtySecondsOneThatAskedItsKeyStays) {
  ASSERT_TRUE(idleUsers(0));
  // This grace is measured in real time, so the test really waits and does not move the server's
  // clock.
  const DWORD start = GetTickCount();
  RawClient silent(server->port()), asked(server->port());
  ASSERT_TRUE(silent.connected());
  ASSERT_TRUE(asked.askKey().has_value());
  EXPECT_TRUE(silent.closedByServer(45000));
  // Unsigned subtraction stays right even if the tick count wraps to zero in between.
  const DWORD after = GetTickCount() - start;
  EXPECT_GE(after, 29000u) << "the grace is half a minute";
  EXPECT_LT(after, 40000u) << "and not the two minutes of the login";
  EXPECT_TRUE(server->waitForLog("No request within 30 seconds"));
  EXPECT_FALSE(asked.closedByServer(500));
  ASSERT_TRUE(asked.secure());
  const std::optional<LoginReply> r = asked.login("ANNE", "SECRET");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(statusOf(*r), "0000");
}

TEST_F(ServerLimits, ALoginLeftAtTheMenuEndsAfterTenTimesTheDigitAndTwoMinutesAcrossMidnight) {
  // Digit 1 gives 10 x 1 + 2 = 12 minutes: a login at 23:55 may stay until 00:07 and is ended at
  // 00:08.
  server->settings().r1.CFG_MENU_IDLE_TIME = '1';
  server->saveSettings();
  moveClock("202603022355");
  ASSERT_TRUE(idleUsers(0));
  RawClient c(server->port());
  ASSERT_TRUE(c.secure());
  ASSERT_EQ(statusOf(*c.login("ANNE", "SECRET")), "0000");
  moveClock("202603030007");
  EXPECT_EQ(server->countInLog("Idle at the menu"), 0) << "twelve minutes are the limit, not past it";
  moveClock("202603030008");
  EXPECT_TRUE(c.closedByServer());
  EXPECT_TRUE(server->waitForLog("Idle at the menu"));
}

// 700 seats: the socket table holds 1500, and the client listener closes at 1450 sockets.
TEST(ServerCapacity, FourteenHundredAndFiftyConnectionsThrottleThenAreServed) {
  // Declared before the clients, so the server is destroyed after them.
  TestServer server("qv_server_capacity");
  server.writeIni("[Server]\r\nMaximumClients=700\r\n");
  server.createFiles();
  ASSERT_TRUE(server.start());
  std::vector<std::unique_ptr<RawClient>> clients;
  for (int n = 0; n < 1450; ++n) {
    clients.push_back(std::make_unique<RawClient>(server.port(), "127.0.0.1", 20000));
    ASSERT_TRUE(clients.back()->connected()) << "client " << n + 1;
  }
  ASSERT_TRUE(server.waitForLog("--- Server max sockets reached ---", 120000));
  EXPECT_TRUE(waitUntil([&] { return server.controlText(ConsoleControl::kIdleUsers) == "1448"; }, 10000));
  // The two beyond the limit waited in the closed listener's queue and were let go.
  EXPECT_TRUE(clients[1449]->closedByServer());
  EXPECT_TRUE(clients[1448]->closedByServer());
  clients.resize(1448);
  const std::string key = bytesOf(clientRequest(server::RequestCode::kPublicKey));
  // All requests go out before the first reply is read, so the server has 1448 of them to answer
  // at once.
  for (auto& c : clients) ASSERT_TRUE(c->sendBytes(key));
  int answered = 0;
  // A missing or short reply does not equal "9900" and counts as zero, so the total shows how many
  // went unanswered.
  for (auto& c : clients) answered += c->receiveBytes(8, 20000).substr(0, 4) == "9900";
  EXPECT_EQ(answered, 1448) << "every connection served";
  // This drops 148 connections, well below the throttling point.
  clients.resize(1300);
  ASSERT_TRUE(waitUntil([&] { return reachable("127.0.0.1", server.port()); }, 20000)) << "listening again";
  RawClient late(server.port());
  EXPECT_TRUE(late.askKey().has_value());
  EXPECT_EQ(server.countInLog("--- Server max sockets reached ---"), 1);
}

}  // namespace
}  // namespace qv::test
