// The network server under load, against baselines measured in the same run. Logins per second:
// a client's whole login against QVSERVER.exe (the key, the session key, the login with the
// default password, the reply) against a plain loopback round trip of the same bytes plus one
// verifier derivation, goal at least 0.7 of the baseline's rate. A busy turn: one request and its
// answer while 1000 idle connections stand, against the same with none plus one plain select
// over the 1000 sockets, goal at most 1.2. Run on a display: scripts/wine-run build/bin/server_bench.exe
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "runtime/records/connection_record.h"
#include "server/files/verifiers.h"
#include "tests/server/server_fixture.h"
#include "tests/runtime/net/plain_socket.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/host_server.h"
#include "tests/support/raw_client.h"

namespace {

using qv::bench::medianSeconds;
using qv::test::RawClient;

constexpr int kLoginRuns = 9;
constexpr int kTurnRuns = 41;
constexpr int kIdleConnections = 1000;

std::string request(const char* code) { return qv::test::bytesOf(qv::test::clientRequest(code)); }

// A loopback peer that answers the login's bytes as the server would, in the same sizes: the key
// answer to the key request, nothing to the session key, a reply of the same length to the login,
// after one verifier derivation.
class PlainPeer {
 public:
  PlainPeer(std::size_t keyAnswer, std::size_t reply) : keyAnswer_(keyAnswer), reply_(reply) {
    std::uint16_t port = 0;
    listener_ = static_cast<SOCKET>(qv::test::lowPortListener(port));
    port_ = port;
    thread_ = std::thread([this] { run(); });
  }
  ~PlainPeer() {
    closesocket(listener_);
    thread_.join();
  }
  std::uint16_t port() const { return port_; }

 private:
  void run() {
    for (;;) {
      SOCKET s = accept(listener_, nullptr, nullptr);
      if (s == INVALID_SOCKET) return;
      if (take(s, 92)) send(s, std::string(keyAnswer_, 'k'));
      if (take(s, 252) && take(s, 256)) {
        const char password[10] = {'C', 'O', 'M', 'P', 'A', 'N', 'Y', ' ', ' ', ' '};
        qv::files::deriveForNothing(qv::files::ConstPasswordField(password, 10));
        send(s, std::string(reply_, 'r'));
      }
      closesocket(s);
    }
  }
  static bool take(SOCKET s, std::size_t n) { return qv::test::takeBytes(s, n, 10000).size() == n; }
  static void send(SOCKET s, const std::string& bytes) { qv::test::sendBytes(s, bytes); }

  std::size_t keyAnswer_, reply_;
  SOCKET listener_;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

// One login as the network client makes it.
void serverLogin(std::uint16_t port) {
  RawClient c(port);
  if (!c.secure() || !c.login("", "COMPANY")) std::fprintf(stderr, "a login failed\n");
}

// The same bytes, plain: the sizes the server's answers had.
void plainLogin(std::uint16_t port, std::size_t keyAnswer, std::size_t reply) {
  RawClient c(port);
  c.sendBytes(request(qv::server::RequestCode::kPublicKey));
  c.receiveBytes(keyAnswer);
  c.sendBytes(std::string(252, 's'));
  c.sendBytes(std::string(256, 'l'));
  c.receiveBytes(reply);
}

double keyRoundTrip(RawClient& c) {
  return medianSeconds(kTurnRuns, [&] {
    if (!c.askKey()) std::fprintf(stderr, "a key request failed\n");
  });
}

// One select over the sockets, none of them readable, as the server's wait makes it.
double plainSelect(const std::vector<std::unique_ptr<RawClient>>& idle) {
  static auto* set = new qv::SocketSet;  // an fd_set of 1500 sockets, as the transport's sets are
  return medianSeconds(kTurnRuns, [&] {
    set->COUNT = 0;
    for (const auto& c : idle) set->SOCKETS[set->COUNT++] = static_cast<std::uint32_t>(c->socket());
    timeval now{0, 0};
    select(0, reinterpret_cast<fd_set*>(set), nullptr, nullptr, &now);
  });
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog(600000);
  qv::test::TestServer server("qv_server_bench");
  server.writeIni("[Server]\r\nMaximumClients=700\r\n");
  qv::setText(server.settings().r1.CFG_DEFAULT_PASSWORD, "COMPANY");
  server.createFiles();
  if (!server.start()) {
    std::fprintf(stderr, "the server did not start\n");
    return 1;
  }
  std::size_t keyAnswer = 0, reply = 0;
  {
    RawClient probe(server.port());
    keyAnswer = 8 + probe.askKey().value_or(std::string()).size();
    reply = 4 + 3170 + 8 + 4;  // the length word, the reply padded to whole blocks, its sequence number
  }
  PlainPeer peer(keyAnswer, reply);
  const double login = medianSeconds(kLoginRuns, [&] { serverLogin(server.port()); });
  const double plain = medianSeconds(kLoginRuns, [&] { plainLogin(peer.port(), keyAnswer, reply); });
  std::printf("logins: %.2f per second against %.2f for the plain round trip and one derivation: %.2f of it (goal at least 0.7)\n",
              1 / login, 1 / plain, plain / login);

  RawClient busy(server.port());
  const double empty = keyRoundTrip(busy);
  std::vector<std::unique_ptr<RawClient>> idle;
  for (int n = 0; n < kIdleConnections; ++n) idle.push_back(std::make_unique<RawClient>(server.port()));
  qv::test::waitUntil([&] { return server.controlText(qv::test::ConsoleControl::kIdleUsers) == "1001"; }, 60000);
  const double loaded = keyRoundTrip(busy);
  const double select = plainSelect(idle);
  std::printf("busy turn: %.2f ms with %d idle connections against %.2f ms with none and %.2f ms of a plain select: "
              "%.2f of it (goal at most 1.2)\n",
              loaded * 1000, kIdleConnections, empty * 1000, select * 1000, loaded / (empty + select));
  idle.clear();
  server.stop();
  return watchdog.report();
}
