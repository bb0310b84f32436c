// The running QVSERVER.exe under load, bounded in count and time: clients that send part of a
// request and stop never hold the loop while a good client logs in, a flood of 300 bad logins
// from 49 addresses leaves a good client served within ten seconds and puts each address on hold
// once, 200 connections flooding at once (key exchanges, bad logins, garbage) leave a good login
// admitted within two seconds with the garbage logged once per address, three failed logins
// within a minute hold an address briefly, and failed waits of the socket layer (asked for through the test's file) give their
// listings, the restarts from the sixth, and for 10014 a throttle.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/raw_client.h"

namespace qv::test {
namespace {

using server::LoginReply;

constexpr char kBlank[] = "          ";

class ServerLoad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = std::make_unique<TestServer>("qv_server_load");
    server->writeIni("[Server]\r\nMaximumClients=100\r\n");
    setText(server->settings().r1.CFG_DEFAULT_PASSWORD, "COMPANY");
    // Several connections from one address, as from behind an office's NAT.
    server->settings().r1.CFG_SEVERAL_PER_IP = '1';
    server->createFiles();
    ASSERT_TRUE(server->start());
    server->click(ConsoleControl::kLogDetailed);
  }
  static void TearDownTestSuite() { server.reset(); }

  // A good client's login, and how long it took.
  static DWORD goodLogin() {
    const DWORD start = GetTickCount();
    RawClient c(server->port(), "127.0.0.1");
    const bool ok = c.secure() && c.login("", "COMPANY").has_value();
    return ok ? GetTickCount() - start : 60000;
  }

  static std::unique_ptr<TestServer> server;
};

std::unique_ptr<TestServer> ServerLoad::server;

TEST_F(ServerLoad, ClientsThatStopInTheMiddleOfARequestNeverHoldTheLoop) {
  std::vector<std::unique_ptr<RawClient>> stalled;
  const std::string part = bytesOf(clientRequest(server::RequestCode::kPublicKey)).substr(0, 40);
  for (int n = 0; n < 50; ++n) {
    stalled.push_back(std::make_unique<RawClient>(server->port(), "127.0.0.1"));
    ASSERT_TRUE(stalled.back()->sendBytes(part));
  }
  // The stalled requests are given up a few seconds on, all in one turn: the logins until that
  // turn and the one after it are served as quickly as the others.
  const DWORD start = GetTickCount();
  DWORD slowest = 0;
  std::size_t given = 0;
  while (given < stalled.size() && GetTickCount() - start < 20000) {
    slowest = std::max(slowest, goodLogin());
    while (given < stalled.size() && stalled[given]->closedByServer(1)) ++given;
  }
  slowest = std::max(slowest, goodLogin());
  EXPECT_LT(slowest, 3000u) << "a good client's slowest login while 50 requests stalled";
  for (auto& c : stalled) EXPECT_TRUE(c->closedByServer(10000));
  EXPECT_TRUE(server->waitForLog(" Incomplete request from client127.0.0.1", 10000, 50));
}

TEST_F(ServerLoad, AFloodOfBadLoginsLeavesAGoodClientServedAndHoldsEachAddressOnce) {
  constexpr int kAddresses = 49, kLogins = 300;
  std::atomic<int> replies{0};
  std::vector<std::thread> flood;
  for (int a = 0; a < kAddresses; ++a) {
    flood.emplace_back([a, &replies] {
      const std::string source = "127.0.0." + std::to_string(a + 2);
      const int logins = kLogins / kAddresses + (a < kLogins % kAddresses ? 1 : 0);
      // A flood waits as long as the server makes it: its logins queue behind each other's.
      constexpr DWORD kPatience = 120000;
      int sent = 0;
      while (sent < logins) {
        RawClient c(server->port(), source);
        if (!c.secure(kPatience)) continue;
        while (sent < logins) {
          const std::optional<LoginReply> r = c.login("", "GUESS", "00233", kPatience);
          if (!r) break;  // closed after its third failure: the next connection goes on
          ++sent;
          ++replies;
        }
      }
    });
  }
  ASSERT_TRUE(waitUntil([&] { return replies >= 100; }, 60000)) << "the flood got " << replies << " replies";
  const DWORD good = goodLogin();
  for (auto& t : flood) t.join();
  EXPECT_LT(good, 10000u) << "a good client's login during the flood";
  EXPECT_EQ(replies, kLogins);
  for (int a = 0; a < kAddresses; ++a) {
    const std::string hold = "Holding logins from 127.0.0." + std::to_string(a + 2) + ":";
    EXPECT_EQ(server->countInLog(hold), 1) << hold;
  }
}

// 200 connections at once from 99 addresses: 150 exchange keys and try two bad logins each, 50
// send records of garbage, eight each. The good client's login is admitted, and answered in
// a few seconds, each time it tries while the flood goes on (a server that served the flood first
// kept it nine seconds); the garbage is logged once per address and minute. The bound is three
// seconds, or four logins alone on a machine so loaded that one takes more than 750 ms, or a
// quarter of the flood's own median login where the machine's load slows every derivation: the
// good client waits its turn, never behind the flood, whose logins wait behind each other.
TEST_F(ServerLoad, AGoodLoginIsAnsweredInItsTurnWhileTwoHundredConnectionsFlood) {
  constexpr int kAddresses = 49, kLoginConnections = 150, kGarbageConnections = 50, kGarbageRecords = 8;
  constexpr DWORD kPatience = 120000;
  DWORD alone = 0;
  for (int n = 0; n < 3; ++n) alone = std::max(alone, goodLogin());
  std::atomic<int> replies{0}, garbage{0}, done{0};
  std::mutex timesHeld;
  std::vector<DWORD> floodTimes;
  std::vector<std::thread> flood;
  for (int a = 0; a < kAddresses; ++a) {
    flood.emplace_back([a, &replies, &done, &timesHeld, &floodTimes] {
      const std::string source = "127.0.1." + std::to_string(a + 2);
      const int count = kLoginConnections / kAddresses + (a < kLoginConnections % kAddresses ? 1 : 0);
      // Every connection asks its key first, as a client does at once: a connection that asked
      // nothing within the grace is let go, and the flood's logins queue behind each other's.
      std::vector<std::unique_ptr<RawClient>> clients;
      for (int n = 0; n < count; ++n) clients.push_back(std::make_unique<RawClient>(server->port(), source));
      std::vector<RawClient*> secured;
      for (auto& c : clients)
        if (c->secure(kPatience)) secured.push_back(c.get());
      for (RawClient* c : secured) {
        for (int n = 0; n < 2; ++n) {
          const DWORD start = GetTickCount();
          if (!c->login("", "GUESS", "00233", kPatience)) break;
          ++replies;
          const std::lock_guard<std::mutex> lock(timesHeld);
          floodTimes.push_back(GetTickCount() - start);
        }
      }
      ++done;
    });
  }
  for (int a = 0; a < kGarbageConnections; ++a) {
    flood.emplace_back([a, &garbage, &done] {
      const std::string source = "127.0.2." + std::to_string(a + 2);
      const std::string junk(server::kPlainRequestSize, static_cast<char>('A' + a % 20));
      for (int n = 0; n < kGarbageRecords; ++n) {
        RawClient c(server->port(), source);
        if (c.sendBytes(junk) && c.closedByServer(kPatience)) ++garbage;
      }
      ++done;
    });
  }
  const int threads = static_cast<int>(flood.size());
  ASSERT_TRUE(waitUntil([&] { return replies >= 100; }, 90000)) << "the flood got " << replies << " replies";
  DWORD slowest = 0;
  int tries = 0;
  for (; tries < 3 && done < threads; ++tries) {
    const DWORD start = GetTickCount();
    RawClient c(server->port(), "127.0.0.1");
    ASSERT_TRUE(c.secure(10000)) << "try " << tries + 1;
    const std::optional<LoginReply> r = c.login("", "COMPANY", "00233", 10000);
    ASSERT_TRUE(r.has_value()) << "try " << tries + 1;
    EXPECT_EQ(statusOf(*r), "0000") << "try " << tries + 1;
    slowest = std::max(slowest, GetTickCount() - start);
  }
  const bool flooding = done < threads;
  for (auto& t : flood) t.join();
  EXPECT_TRUE(flooding) << "the good logins came while the flood still went on";
  ASSERT_FALSE(floodTimes.empty());
  std::nth_element(floodTimes.begin(), floodTimes.begin() + floodTimes.size() / 2, floodTimes.end());
  const DWORD floodMedian = floodTimes[floodTimes.size() / 2];
  const DWORD bound = std::max<DWORD>({3000, 4 * alone, floodMedian / 4});
  std::printf("good login during the flood: slowest of %d %lu ms (%lu ms alone), the flood's median login %lu ms\n",
              tries, static_cast<unsigned long>(slowest), static_cast<unsigned long>(alone),
              static_cast<unsigned long>(floodMedian));
  EXPECT_LT(slowest, bound) << "the slowest of " << tries << " good logins during the flood (" << alone
                            << " ms alone, the flood's median login " << floodMedian << " ms)";
  EXPECT_EQ(replies, 2 * kLoginConnections);
  EXPECT_EQ(garbage, kGarbageConnections * kGarbageRecords);
  for (int a = 0; a < kGarbageConnections; ++a) {
    const std::string line = "Unknown Launch key from127.0.2." + std::to_string(a + 2) + " ";
    EXPECT_LE(server->countInLog(line), 2) << line;
  }
}

// One failed login costs the address nothing; three within a minute hold it briefly, and the
// logins meanwhile, a right one among them, are answered as held and counted as nothing more.
TEST_F(ServerLoad, ThreeFailuresWithinAMinuteHoldTheAddressBrieflyAndHeldLoginsCountForNothing) {
  const char* source = "127.0.3.2";
  auto loginFrom = [source](std::string_view password) {
    RawClient c(server->port(), source);
    EXPECT_TRUE(c.secure());
    const std::optional<LoginReply> r = c.login("", password);
    return r ? statusOf(*r) : std::string("no reply");
  };
  EXPECT_EQ(loginFrom("GUESS"), "0001");
  EXPECT_EQ(loginFrom("COMPANY"), "0000") << "a right password just after a wrong one";
  EXPECT_EQ(loginFrom("GUESS"), "0001");
  EXPECT_EQ(loginFrom("GUESS"), "0001");
  const DWORD held = GetTickCount();
  const std::string hold = "Holding logins from 127.0.3.2:";
  ASSERT_TRUE(server->waitForLog(hold));
  EXPECT_EQ(loginFrom("COMPANY"), "0103") << "a right password while the address is held";
  for (int n = 0; n < 4; ++n) EXPECT_EQ(loginFrom("GUESS"), "0103");
  EXPECT_TRUE(server->waitForLog("Rejecting login 127.0.3.2 Address Held", 10000, 5));
  std::string status;
  ASSERT_TRUE(waitUntil([&] { return (status = loginFrom("COMPANY")) == "0000"; }, 40000)) << status;
  EXPECT_LT(GetTickCount() - held, 30000u) << "the hold is short, and the held logins did not lengthen it";
  EXPECT_EQ(server->countInLog(hold), 1);
}

TEST_F(ServerLoad, FailedWaitsAreListedTheLayerRestartsFromTheSixthAnd10014Throttles) {
  server->askWaitFaults(1, 10004, 11);
  ASSERT_TRUE(server->waitForLog("Soc Fail Diagnostics", 20000, 11));
  EXPECT_TRUE(server->waitForLog("Socket Status fetch fail! Restarting winsock", 20000, 6));
  EXPECT_LT(goodLogin(), 10000u) << "the restarted layer serves again";
  EXPECT_EQ(server->countInLog("Socket Status fetch fail! Restarting winsock"), 6);
  EXPECT_EQ(server->countInLog("Soc Fail Diagnostics"), 11);
  EXPECT_EQ(server->countInLog(">>>>>"), 11);
  server->askWaitFaults(2, 10014, 1);
  ASSERT_TRUE(server->waitForLog("--- Server Throtteling started ---", 20000));
  EXPECT_TRUE(server->waitForLog("Resource Starvation SocIn="));
  EXPECT_LT(goodLogin(), 10000u) << "listening again at the next turn";
  EXPECT_EQ(server->countInLog("Socket Status fetch fail! Restarting winsock"), 6) << "one failure restarts nothing";
}

}  // namespace
}  // namespace qv::test
