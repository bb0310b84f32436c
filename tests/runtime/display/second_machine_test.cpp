// Two machines: a job listening on loopback in this Wine prefix, and the services player in a
// prefix of its own (its own registry and environment) as the network client connected to it. The
// job's forwarded registry put lands in the player's registry only, its local one in this prefix's
// only, and the variable it reads is one set only on the player's side.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/runtime/net/plain_socket.h"
#include "tests/runtime/session/job_program.h"
#include "tests/support/child_process.h"
#include "tests/support/host_command.h"
#include "tests/support/port_claim.h"
#include "tests/support/scratch_directory.h"

namespace {

using qv::test::hostPathOf;
using qv::test::shellQuoted;

constexpr char kSecondPrefix[] = QV_SECOND_PREFIX;
constexpr char kPlayerOnly[] = "from-the-client";
constexpr char kPlayerEvent[] = "4321";
constexpr DWORD kRunTime = 150000;  // a cold start of the second prefix's programs under load
// The keys of the player's main panel, which the job's main panel names as well: both machines
// then hold the application's key at the same path.
constexpr char kCompanyKey[] = "QvServicesPlayer";
constexpr char kApplicationKey[] = "Player";

std::string playerPath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path);
  folder.resize(folder.rfind('\\'));
  return hostPathOf(folder + "\\services_player.exe");
}

std::vector<std::string> lines(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> all;
  for (std::string l; std::getline(in, l);) all.push_back(l);
  return all;
}

// The value the registry steps wrote on this machine, read from this prefix's registry.
std::string valueHere(const std::string& key) {
  char data[256] = {};
  DWORD size = sizeof data;
  if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), qv::test::kRegistryValueName, RRF_RT_REG_SZ, nullptr, data,
                   &size) != ERROR_SUCCESS) {
    return "(none)";
  }
  return data;
}

TEST(SecondMachine, TheJobsServicesRunOnTheMachineTheirRuleNames) {
  const std::string prefix = kSecondPrefix;
  if (GetFileAttributesA(qv::test::windowsPathOf(prefix + "/system.reg").c_str()) == INVALID_FILE_ATTRIBUTES)
    GTEST_SKIP() << "no second prefix at " << prefix << " (scripts/common.sh: prepare_second_prefix)";
  qv::test::OwnStartUp own;
  const std::uint16_t port = qv::test::claimedPorts();
  qv::test::ScratchDirectory dir("qv_two_machines");
  const std::string subkey = "QvTwoMachines" + std::to_string(GetCurrentProcessId());
  const std::string key = std::string("Software\\") + kCompanyKey + "\\" + kApplicationKey + "\\" + subkey;

  qv::test::ChildOptions options = qv::test::withEnvironment(
      {{"JOB_SCRIPT", "MRrGgEM"},
       {"JOB_RESULTS", dir.file("results.txt")},
       {"JOB_COMPANY_KEY", kCompanyKey},
       {"JOB_APPLICATION_KEY", kApplicationKey},
       {"JOB_REGISTRY_SUBKEY", subkey}},
      "QV_PORT:" + std::to_string(port));
  options.timeoutMs = kRunTime;
  qv::test::ChildProcess job("job_program", options);
  ASSERT_TRUE(job.started());
  qv::test::HostRun player;
  std::thread playing([&] {
    player = qv::test::runHostCommand("WINEPREFIX=" + shellQuoted(prefix) + " QV_PLAYER_ONLY=" + kPlayerOnly +
                                          " timeout " + std::to_string(kRunTime / 1000) + " wine " +
                                          shellQuoted(playerPath()) + " " + std::to_string(port) + " " +
                                          kPlayerEvent,
                                      kRunTime + 30000);
  });
  const auto ended = job.wait();
  playing.join();
  ASSERT_TRUE(ended.finished) << "the job did not end";
  EXPECT_EQ(ended.exitCode, 0u);
  ASSERT_TRUE(player.finished) << player.output;
  EXPECT_EQ(player.exitCode, 0) << player.output;

  const std::string event = std::string("M ") + kPlayerEvent;
  EXPECT_EQ(lines(dir.file("results.txt")),
            (std::vector<std::string>{event, "R 1104 1 0 |", "r 1004 1 0 |",
                                      std::string("G 1105 1 0 |") + qv::test::kClientData,
                                      std::string("g 1005 1 0 |") + qv::test::kJobData,
                                      "E 137 " + std::to_string(sizeof kPlayerOnly - 1) + " 0 |" + kPlayerOnly, event}));
  EXPECT_EQ(GetEnvironmentVariableA("QV_PLAYER_ONLY", nullptr, 0), 0u) << "set on the other machine only";

  // Each machine's own registry holds its own value.
  EXPECT_EQ(valueHere(key), qv::test::kJobData);
  RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str());
  const std::string regKey = shellQuoted("HKCU\\" + key);
  const auto there = qv::test::runHostCommand("export WINEPREFIX=" + shellQuoted(prefix) + "; wine reg query " +
                                                  regKey + " /v " + qv::test::kRegistryValueName + "; wine reg delete " +
                                                  regKey + " /f",
                                              60000);
  ASSERT_TRUE(there.finished);
  EXPECT_NE(there.output.find(qv::test::kClientData), std::string::npos) << there.output;
  EXPECT_EQ(there.output.find(qv::test::kJobData), std::string::npos) << there.output;
}

}  // namespace
