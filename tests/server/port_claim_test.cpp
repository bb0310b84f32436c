// The claims on the loopback ports of the tests' servers: a port claimed by one program is refused
// to every other one, of this prefix, of another prefix (a second run of the suite) and to the
// server scripts, until the claim ends; and a port that anything listens on, on any loopback
// address, is never claimed.
#include "tests/support/port_claim.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <winsock2.h>

#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/bounded_wait.h"
#include "tests/support/child_process.h"
#include "tests/support/host_command.h"
#include "tests/support/whole_file.h"

namespace {

using qv::test::PortClaim;
using qv::test::shellQuoted;

constexpr char kOutVariable[] = "QV_CLAIM_OUT", kReleaseVariable[] = "QV_CLAIM_RELEASE";
constexpr DWORD kHoldMs = 90000;
constexpr DWORD kOtherPrefixMs = 120000;  // a cold start of the second prefix under load

std::string variable(const char* name) {
  char value[MAX_PATH] = {};
  const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  return n > 0 && n < sizeof value ? value : "";
}

bool exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::uint16_t portIn(const std::string& file) {
  std::ifstream in(file);
  unsigned port = 0;
  in >> port;
  return static_cast<std::uint16_t>(port);
}

// Claims a pair as a test server does, says which, and holds it until the release file exists.
QV_CHILD_CASE(hold_claim) {
  const PortClaim pair(2);
  if (pair.port() == 0) return 90;
  const std::string out = variable(kOutVariable);
  if (!qv::test::writeWhole(out, std::to_string(pair.port()) + "\n")) return 91;
  return qv::test::waitUntil([] { return exists(variable(kReleaseVariable)); }, kHoldMs) ? 0 : 91;
}

// Whether the server scripts' claim (servers/loopback.py) of the port succeeds, as a line "True".
std::string scriptClaims(std::uint16_t port) {
  return qv::test::runHostCommand("cd " + shellQuoted(QV_HOST_SERVERS) +
                                  " && python3 -B -c 'import loopback; print(loopback.claim(" +
                                  std::to_string(port) + "))'")
      .output;
}

// What a program outside the claim sees while the holder lives and once it has ended.
void expectHeldThenFree(std::uint16_t port, const std::function<void()>& release) {
  ASSERT_NE(port, 0);
  EXPECT_EQ(PortClaim(port, 2, 0).port(), 0) << "the pair " << port;
  EXPECT_EQ(PortClaim(static_cast<std::uint16_t>(port + 1), 1, 0).port(), 0) << "its second port";
  EXPECT_EQ(scriptClaims(port), "False\n") << "the server scripts";
  release();
  EXPECT_EQ(PortClaim(port, 2, 20000).port(), port) << "free once the holder has ended";
}

TEST(PortClaims, APortClaimedByAProgramOfThisPrefixIsRefusedToTheOthersUntilItEnds) {
  char folder[MAX_PATH] = {};
  GetTempPathA(sizeof folder, folder);
  const std::string base = std::string(folder) + "qv_claim_" + std::to_string(GetCurrentProcessId());
  DeleteFileA((base + ".port").c_str());
  DeleteFileA((base + ".release").c_str());
  qv::test::ChildOptions options =
      qv::test::withEnvironment({{kOutVariable, base + ".port"}, {kReleaseVariable, base + ".release"}});
  options.timeoutMs = kHoldMs;
  qv::test::ChildProcess holder("hold_claim", options);
  ASSERT_TRUE(holder.started());
  ASSERT_TRUE(qv::test::waitUntil([&] { return portIn(base + ".port") != 0; }, 30000));
  expectHeldThenFree(portIn(base + ".port"), [&] {
    std::ofstream(base + ".release") << "\n";
    const qv::test::ChildResult ended = holder.wait();
    EXPECT_TRUE(ended.finished && ended.exitCode == 0) << ended.exitCode;
  });
  DeleteFileA((base + ".port").c_str());
  DeleteFileA((base + ".release").c_str());
}

// Another prefix has a wineserver of its own, as a second run of the suite on the machine has.
TEST(PortClaims, APortClaimedInAnotherPrefixIsRefusedHereUntilItsProgramEnds) {
  const std::string prefix = QV_SECOND_PREFIX;
  if (!exists(qv::test::windowsPathOf(prefix + "/system.reg")))
    GTEST_SKIP() << "no second prefix at " << prefix << " (scripts/common.sh: prepare_second_prefix)";
  const std::string host = "/tmp/qv-claim-" + std::to_string(GetCurrentProcessId());
  const std::string out = qv::test::windowsPathOf(host + ".port"),
                    release = qv::test::windowsPathOf(host + ".release");
  DeleteFileA(out.c_str());
  DeleteFileA(release.c_str());
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  qv::test::HostRun run;
  std::thread holding([&] {
    run = qv::test::runHostCommand("WINEPREFIX=" + shellQuoted(prefix) + " " + kOutVariable + "=" +
                                       shellQuoted(out) + " " + kReleaseVariable + "=" +
                                       shellQuoted(release) + " wine " +
                                       shellQuoted(qv::test::hostPathOf(self)) + " --qv-child=hold_claim",
                                   kOtherPrefixMs + kHoldMs);
  });
  const bool announced = qv::test::waitUntil([&] { return portIn(out) != 0; }, kOtherPrefixMs);
  if (!announced) std::ofstream(release) << "\n";
  if (announced) {
    expectHeldThenFree(portIn(out), [&] {
      std::ofstream(release) << "\n";
      holding.join();
    });
  }
  if (holding.joinable()) holding.join();
  DeleteFileA(out.c_str());
  DeleteFileA(release.c_str());
  ASSERT_TRUE(announced) << run.output;
  EXPECT_TRUE(run.finished && run.exitCode == 0) << run.output;
}

TEST(PortClaims, APortInUseOnAnyLoopbackAddressIsNeverClaimed) {
  const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  std::uint16_t port = 0;
  {
    const PortClaim probe(1);
    port = probe.port();
    ASSERT_NE(port, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = inet_addr("127.0.0.5");
    a.sin_port = htons(port);
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(s, 1), 0);
  }
  EXPECT_EQ(PortClaim(port, 1, 0).port(), 0) << "a listener on 127.0.0.5 holds the port " << port;
  closesocket(s);
}

}  // namespace
