// Job starts per second: a menu token's launch request against QVSERVER.exe until the job's first
// record (its "KP") has reached the client on the client's own connection, against a plain
// loopback round trip of the same bytes plus a plain CreateProcess of the same job program until
// it has ended, goal at least 0.5 of the baseline's rate. The login before each launch is not
// timed. Run on a display: scripts/wine-run build/bin/job_start_bench.exe
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "tests/runtime/net/plain_socket.h"
#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/raw_client.h"

namespace {

using qv::bench::medianSeconds;
using qv::test::RawClient;

constexpr int kRuns = 9;
constexpr std::size_t kKeyedRequest = 256;

// A loopback peer that answers a request of the keyed size with as many bytes as the job's "KP".
class PlainPeer {
 public:
  explicit PlainPeer(std::size_t answer) : answer_(answer) { thread_ = std::thread([this] { run(); }); }
  ~PlainPeer() {
    closesocket(listener_.s);
    thread_.join();
  }
  std::uint16_t port() const { return listener_.port; }

 private:
  void run() {
    for (;;) {
      SOCKET s = accept(listener_.s, nullptr, nullptr);
      if (s == INVALID_SOCKET) return;
      if (qv::test::takeBytes(s, kKeyedRequest, 10000).size() == kKeyedRequest)
        qv::test::sendBytes(s, std::string(answer_, 'k'));
      closesocket(s);
    }
  }
  qv::test::PlainListener listener_;
  std::size_t answer_;
  std::thread thread_;
};

struct Launcher {
  qv::test::TestServer& server;
  std::string token;
  std::unique_ptr<RawClient> client;

  // The login, untimed: a keyed link and the menu's token of the job's application.
  bool loggedIn() {
    client = std::make_unique<RawClient>(server.port());
    const auto menu = client->secure() ? client->login("", "          ") : std::nullopt;
    if (!menu) return false;
    token.assign(reinterpret_cast<const char*>(&menu->REPLY_ENTRIES[0].ENTRY_TOKEN), 8);
    return true;
  }
  // The launch until `answer` bytes of the job came; the client's end then ends the job.
  std::string launched(std::size_t answer, DWORD waitMs) {
    qv::server::ClientRequest r = qv::test::clientRequest("");
    std::memcpy(r.REQ_CODE, token.data(), 8);
    client->send(r);
    return qv::test::takeBytes(client->socket(), answer, static_cast<long>(waitMs));
  }
  void ended() {
    client.reset();
    qv::test::waitUntil(
        [&] { return server.controlText(qv::test::ConsoleControl::kRunningJobs) == "0000"; }, 20000);
  }
};

// The job program started plainly, its status port a closed one: it starts, finds no server and
// ends.
double plainStart(const std::string& program) {
  std::uint16_t closed = 0;
  {
    qv::test::PlainListener probe;
    closed = probe.port;
  }
  const std::string line = "\"" + program + "\"  /B QV_SOCK:000000001" + qv::zeroPadded(closed, 5);
  return medianSeconds(kRuns, [&] {
    std::string buffer = line;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION p{};
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &p)) {
      std::fprintf(stderr, "the plain start failed\n");
      return;
    }
    WaitForSingleObject(p.hProcess, 20000);
    CloseHandle(p.hThread);
    CloseHandle(p.hProcess);
  });
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog(600000);
  qv::test::OwnStartUp sockets;
  qv::test::TestServer server("qv_job_start_bench");
  server.writeIni("[Server]\r\nMaximumClients=20\r\n");
  qv::setText(server.settings().r1.CFG_DEFAULT_PASSWORD, "          ");
  server.createFiles();
  const std::string program = server.installProgram("qv_server_job.exe");
  qv::test::ApplicationArea a = qv::test::application("0001", "ORDERS");
  qv::setText(a.APP_RECORD.APP_EXECUTABLE, program);
  qv::setText(a.APP_RECORD.APP_COMMAND_TAIL, "/B");
  qv::setText(a.APP_RECORD.APP_LAUNCH_LIMIT, "999");
  a.APP_RECORD.APP_AVAILABILITY = 'D';
  server.addApplication(a);
  if (!server.start()) {
    std::fprintf(stderr, "the server did not start\n");
    return 1;
  }
  Launcher l{server, {}, {}};
  // One start first: the size of the job's "KP" as it comes framed.
  if (!l.loggedIn()) return 1;
  const std::size_t answer = l.launched(65536, 2000).size();
  l.ended();
  if (answer == 0) {
    std::fprintf(stderr, "the job sent nothing\n");
    return 1;
  }
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    if (!l.loggedIn()) return 1;
    LARGE_INTEGER from, to;
    QueryPerformanceCounter(&from);
    const std::size_t got = l.launched(answer, 20000).size();
    QueryPerformanceCounter(&to);
    if (got != answer) std::fprintf(stderr, "a job's first record did not come whole\n");
    times.push_back(qv::bench::secondsBetween(from, to));
    l.ended();
  }
  const double start = qv::bench::median(times);
  PlainPeer peer(answer);
  const double trip = medianSeconds(kRuns, [&] {
    RawClient c(peer.port());
    c.sendBytes(std::string(kKeyedRequest, 'l'));
    c.receiveBytes(answer);
  });
  const double plain = plainStart(program);
  std::printf("job starts: %.2f per second against %.2f for the plain round trip (%.2f ms) and a plain start of the "
              "program (%.2f ms): %.2f of it (goal at least 0.5)\n",
              1 / start, 1 / (trip + plain), trip * 1000, plain * 1000, (trip + plain) / start);
  server.stop();
  return watchdog.report();
}
