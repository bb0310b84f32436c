// Two QVSERVER.exe as one farm against baselines measured in the same run. A redirected login (at
// the busier member, which sends the client on, then the login at the member it named) against
// two direct logins at that member, goal at least 0.8 of the baseline's rate. Turns: a client
// that connects, asks for the key and goes at a member linked to another, which broadcasts each
// such change of its load, against the same at a server with the farm off, goal at most 1.2.
// Run on a display: scripts/wine-run build/bin/farm_bench.exe
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/raw_client.h"

namespace {

using qv::bench::medianSeconds;
using qv::test::RawClient;
using qv::test::TestServer;

constexpr int kLoginRuns = 9;
constexpr int kTurnRuns = 41;
constexpr int kHeldSeats = 7;
constexpr int kSecondMemberField = 155;  // the console's state of member 2

qv::files::FarmMember member(std::uint16_t port, std::string_view identity) {
  qv::files::FarmMember m{};
  qv::setText(m.FARM_PUBLIC_IP, "127.0.0.1");
  std::memcpy(m.FARM_PUBLIC_PORT, qv::test::portField(port).data(), 4);
  qv::setText(m.FARM_IDENTITY, identity);
  std::memcpy(m.FARM_RESERVE, "0000", 4);
  m.FARM_DISABLED = '0';
  m.FARM_LISTEN_PUBLIC = '1';
  return m;
}

void open(TestServer& s, char farm) {
  auto& c = s.settings().r1;
  qv::setText(c.CFG_DEFAULT_PASSWORD, "COMPANY");
  c.CFG_SEVERAL_PER_IP = '1';
  c.CFG_FARM_MODE = farm;
  c.CFG_FARM_STRATEGY = 'B';
}

void addOrders(TestServer& s) {
  qv::test::ApplicationArea a = qv::test::application("0001", "ORDERS");
  qv::setText(a.APP_RECORD.APP_EXECUTABLE, "C:\\APPS\\ORDERS.EXE");
  qv::setText(a.APP_RECORD.APP_LAUNCH_LIMIT, "999");
  a.APP_RECORD.APP_AVAILABILITY = 'D';
  s.addApplication(a);
}

std::string loginAt(std::uint16_t port, const char* code) {
  RawClient c(port);
  if (!c.secure() || !c.send(qv::test::clientRequest(code, "", "COMPANY"))) return "";
  const auto r = c.reply();
  return r ? qv::test::statusOf(*r) : "";
}

// A client that comes, asks for the key and goes, at a server with seven of its ten seats held (and
// `more`): at a linked member each coming changes its load near the maximum, which it broadcasts.
double connectionTurns(std::uint16_t port, int more = 0) {
  std::vector<std::unique_ptr<RawClient>> held;
  for (int i = 0; i < kHeldSeats + more; ++i) held.push_back(std::make_unique<RawClient>(port));
  return medianSeconds(kTurnRuns, [&] {
    RawClient c(port);
    if (!c.askKey()) std::fprintf(stderr, "a key request failed\n");
  });
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog(600000);
  TestServer busy("qv_farm_bench_busy");
  std::unique_ptr<TestServer> other;
  do {
    other.reset();  // its folder goes before the next one is made under the same name
    other = std::make_unique<TestServer>("qv_farm_bench_free");
  } while (std::abs(other->port() - busy.port()) < 2);
  TestServer& free = *other;
  free.shareFilesOf(busy, 2);
  busy.logAsMember(1);
  busy.writeIni("[Server]\r\nMaximumClients=10\r\nServerIdentity=00301\r\n");
  free.writeIni("[Server]\r\nMaximumClients=700\r\nServerIdentity=00302\r\n");
  open(busy, '2');
  busy.settings().r2.FARM_MEMBER[0] = member(busy.port(), "00301");
  busy.settings().r2.FARM_MEMBER[1] = member(free.port(), "00302");
  busy.createFiles();
  busy.saveFarm();
  addOrders(busy);
  if (!busy.start() || !free.start()) {
    std::fprintf(stderr, "the farm did not start\n");
    return 1;
  }
  // Linked once the busy member knows the other's load.
  qv::test::waitUntil([&] { return qv::trimmed(busy.controlText(kSecondMemberField)) == "100"; }, 30000);
  const double redirected = medianSeconds(kLoginRuns, [&] {
    if (loginAt(busy.port(), qv::server::RequestCode::kLogin) != "0099") std::fprintf(stderr, "no redirect\n");
    if (loginAt(free.port(), qv::server::RequestCode::kRedirectedLogin) != "0000") std::fprintf(stderr, "no login\n");
  });
  const double direct = medianSeconds(kLoginRuns, [&] {
    loginAt(free.port(), qv::server::RequestCode::kLogin);
    loginAt(free.port(), qv::server::RequestCode::kLogin);
  });
  std::printf("redirected logins: %.2f per second against %.2f for two direct logins at the target: %.2f of it "
              "(goal at least 0.8)\n",
              1 / redirected, 1 / direct, direct / redirected);

  TestServer alone("qv_farm_bench_alone");
  alone.writeIni("[Server]\r\nMaximumClients=10\r\n");
  open(alone, '0');
  alone.createFiles();
  if (!alone.start()) {
    std::fprintf(stderr, "the server without a farm did not start\n");
    return 1;
  }
  const double single = connectionTurns(alone.port());
  // The same number of sockets as the linked member's, whose two farm links the console lists too.
  const double sameSockets = connectionTurns(alone.port(), 2);
  const double linked = connectionTurns(busy.port());
  std::printf("turn: %.2f ms at a linked member against %.2f ms with the farm off: %.2f of it (goal at most 1.2)\n",
              linked * 1000, single * 1000, linked / single);
  std::printf("      against %.2f ms with the farm off and as many sockets listed: %.2f of it\n", sameSockets * 1000,
              linked / sameSockets);
  alone.stop();
  free.stop();
  busy.stop();
  return watchdog.report();
}
