// The network client's speed, against the real QVSERVER.exe and QVCLIENT.exe on loopback:
// - a display-and-return call of the job's open main panel through the real client (the job times
//   200 of them), against a plain loopback exchange of the same records' bytes (the call's five
//   frames out, the reply's three back) between two threads, goal at least 0.5 of its rate;
// - connect to menu through the client's server link (connect, key exchange with the pinned key,
//   login, the reply read and decrypted), against a plain round trip of the same bytes plus one
//   derivation of a password verifier as the server makes it, goal at least 0.7 of its rate.
// Run on a display: scripts/wine-run build/bin/client_session_bench.exe
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>
#include <bcrypt.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "client/server_link.h"
#include "client/server_list.h"
#include "tests/client/menu_server.h"
#include "tests/runtime/net/plain_socket.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"

namespace {

constexpr int kRuns = 9;
constexpr std::size_t kFrame = 8, kKind = 2;
constexpr ULONGLONG kVerifierIterations = 100000;

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A plain peer that reads `in` bytes and answers `out` bytes, for each pair of a script, on one
// connection after another.
class PlainPeer {
 public:
  explicit PlainPeer(std::vector<std::pair<std::size_t, std::size_t>> script) : script_(std::move(script)) {
    thread_ = std::thread([this] { run(); });
  }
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
      const BOOL on = TRUE;
      setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
      bool up = true;
      while (up) {
        for (const auto& [in, out] : script_) {
          if (in > 0 && qv::test::takeBytes(s, in, 10000).size() != in) {
            up = false;
            break;
          }
          if (out > 0) qv::test::sendBytes(s, std::string(out, 'r'));
        }
        if (!once_) continue;
        break;
      }
      closesocket(s);
    }
  }

 public:
  bool once_ = true;

 private:
  qv::test::PlainListener listener_;
  std::vector<std::pair<std::size_t, std::size_t>> script_;
  std::thread thread_;
};

SOCKET connected(std::uint16_t port) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  const BOOL on = TRUE;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
  return s;
}

// One derivation of a password verifier: PBKDF2-HMAC-SHA256 as the server's verifiers use it.
void deriveVerifier() {
  BCRYPT_ALG_HANDLE alg = nullptr;
  BCryptOpenAlgorithmProvider(&alg, BCRYPT_SHA256_ALGORITHM, nullptr, BCRYPT_ALG_HANDLE_HMAC_FLAG);
  UCHAR password[10] = {'S', 'E', 'C', 'R', 'E', 'T', ' ', ' ', ' ', ' '}, salt[16] = {}, out[32];
  BCryptDeriveKeyPBKDF2(alg, password, sizeof password, salt, sizeof salt, kVerifierIterations, out, sizeof out, 0);
  BCryptCloseAlgorithmProvider(alg, 0);
}

// The call's records through the real client, timed by the job; nothing when it did not run.
struct CallRun {
  double seconds = 0;
  std::size_t panel1 = 0, panel3 = 0, panel4 = 0;
};
CallRun callThroughClient(qv::test::TestServer& server, const std::string& results) {
  const std::string port = qv::test::portDigits(server.port());
  qv::test::StartedProgram client("QVCLIENT.exe", "127.0.0.1 " + port + " anne # 01 1 0");
  if (!client.ok() || client.exitCode(120000) < 0) return {};
  std::istringstream line(contentsOf(results).substr(contentsOf(results).find("\nS ") + 3));
  CallRun run;
  line >> run.seconds >> run.panel1 >> run.panel3 >> run.panel4;
  return run;
}

// The same bytes as plain frames: five out, three back, one exchange at a time.
double plainCall(const CallRun& c) {
  const std::size_t out = 5 * (kFrame + kKind) + 16 + c.panel1 + c.panel3 + c.panel4;
  const std::size_t back = 3 * (kFrame + kKind) + c.panel1 + c.panel3 + c.panel4;
  PlainPeer peer({{out, back}});
  peer.once_ = false;
  SOCKET s = connected(peer.port());
  const std::string call(out, 'c');
  const double seconds = qv::bench::medianSeconds(200, [&] {
    qv::test::sendBytes(s, call);
    qv::test::takeBytes(s, back, 10000);
  });
  closesocket(s);
  return seconds;
}

double connectToMenu(const std::string& port) {
  return qv::bench::medianSeconds(kRuns, [&] {
    qv::client::ServerLink link;
    link.connect("127.0.0.1", port);
    link.secure("127.0.0.1", port, {});
    link.send(qv::client::loginRequest("ANNE", "SECRET"));
    link.loginReply();
    link.send(qv::client::logoutRequest({}, "ANNE"));
    link.close();
  });
}

// The same bytes: the key request and its answer, the session key, the login and its keyed reply.
double plainConnect() {
  PlainPeer peer({{92, 8 + 148}, {256, 0}, {256, 3184}});
  return qv::bench::medianSeconds(kRuns, [&] {
    SOCKET s = connected(peer.port());
    qv::test::sendBytes(s, std::string(92, 'q'));
    qv::test::takeBytes(s, 8 + 148, 10000);
    qv::test::sendBytes(s, std::string(512, 'k'));
    qv::test::takeBytes(s, 3184, 10000);
    deriveVerifier();
    closesocket(s);
  });
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog(600000);
  WSADATA wsa;
  WSAStartup(MAKEWORD(2, 2), &wsa);
  qv::test::ScratchDirectory dir("qv_client_session_bench");
  const std::string results = dir.file("results.txt");
  auto server = qv::test::startJobServer("qv_client_session_bench", {{"SPEED", "/MSC"}},
                                         {{"CLIENT_JOB_RESULTS", results}});
  if (!server) {
    std::printf("the server did not start\n");
    return 1;
  }
  const std::string port = qv::test::portDigits(server->port());
  qv::client::storePassword("127.0.0.1", port, "ANNE", "SECRET");

  const CallRun call = callThroughClient(*server, results);
  if (call.seconds <= 0) {
    std::printf("the job's calls did not run through the client\n");
    return 1;
  }
  const double plain = plainCall(call);
  std::printf("display and return of an open window through QVCLIENT: %.3f ms a call (%zu/%zu/%zu bytes of panel-1/3/4)\n",
              call.seconds * 1000, call.panel1, call.panel3, call.panel4);
  std::printf("the same bytes as a plain loopback exchange: %.3f ms; the client's rate is %.2f of it (goal 0.5)\n",
              plain * 1000, plain / call.seconds);

  const double menu = connectToMenu(port);
  const double baseline = plainConnect();
  std::printf("connect to menu through the client's server link: %.1f ms\n", menu * 1000);
  std::printf("a plain round trip of the same bytes plus one verifier derivation: %.1f ms; the client's rate is "
              "%.2f of it (goal 0.7)\n",
              baseline * 1000, baseline / menu);
  qv::client::storePassword("127.0.0.1", port, "ANNE", "");
  return watchdog.report();
}
