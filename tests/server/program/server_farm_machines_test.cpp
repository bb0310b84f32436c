// Two real QVSERVER.exe of a farm whose members keep files of their own, on two machines: one in
// this Wine prefix, the other in a second prefix (its own registry, so its own "Location"),
// started and ended through the machine's shell. They link each way, a login at the busier member
// is sent on to the other machine and the client follows it there, and the member ended there is
// marked down here.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "common/display_number.h"
#include "tests/server/program/farm_members.h"
#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/host_command.h"
#include "tests/support/raw_client.h"

#ifndef QV_SECOND_PREFIX
#error "QV_SECOND_PREFIX names the second machine's Wine prefix"
#endif

namespace qv::test {
namespace {

constexpr char kServerKey[] = "HKCU\\Software\\Brevlund\\GUI Quorvel Network Server\\Server Files";
constexpr DWORD kColdStartMs = 150000;  // the second prefix's first program under load
constexpr int kRunSeconds = 400;        // the most the server there may run

// A path of this prefix as the machine names it: the second prefix reaches it through Z:.
std::string hostPathOfHere(const std::string& windowsPath) {
  using Convert = char*(CDECL*)(LPCWSTR);
  const auto convert = reinterpret_cast<Convert>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (convert == nullptr) return {};
  std::wstring wide(windowsPath.begin(), windowsPath.end());
  char* unix = convert(wide.c_str());
  if (unix == nullptr) return {};
  std::string path(unix);
  HeapFree(GetProcessHeap(), 0, unix);
  return path;
}

std::string thereName(const std::string& windowsPath) { return windowsPathOf(hostPathOfHere(windowsPath)); }

// The server of a TestServer's folder run on the second machine; its console is not reachable
// from here, so it is watched through its sockets and its log.
class ServerThere {
 public:
  explicit ServerThere(TestServer& server) : server_(server), pidFile_(hostPathOfHere(server.folder()) + "/run.pid") {}
  ~ServerThere() { stop(); }

  bool start() {
    const std::string prefix = "WINEPREFIX=" + shellQuoted(QV_SECOND_PREFIX) + " ";
    const HostRun location =
        runHostCommand(prefix + "wine reg add " + shellQuoted(kServerKey) + " /v Location /d " +
                           shellQuoted(thereName(server_.filesFolder() + "\\SCONFIG.CFG")) + " /f",
                       kColdStartMs);
    if (!location.finished || location.exitCode != 0) return false;
    const std::string command = prefix + "QV_SERVER_CLOCK=" + shellQuoted(thereName(server_.folder() + "\\clock.txt")) +
                                " timeout " + std::to_string(kRunSeconds) + " wine " +
                                shellQuoted(hostPathOfHere(server_.folder() + "\\bin\\QVSERVER.exe")) +
                                " & echo $! >" + shellQuoted(pidFile_) + "; wait";
    running_ = std::thread([this, command] { run_ = runHostCommand(command, (kRunSeconds + 30) * 1000); });
    return waitUntil([&] { return reachable("127.0.0.1", server_.port()); }, kColdStartMs);
  }

  // Ended by its process as the machine knows it: its console cannot be closed from here.
  void stop() {
    if (!running_.joinable()) return;
    runHostCommand("kill $(cat " + shellQuoted(pidFile_) + ")");
    running_.join();
  }

 private:
  TestServer& server_;
  std::string pidFile_;
  std::thread running_;
  HostRun run_;
};

class FarmOnTwoMachines : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (GetFileAttributesA(windowsPathOf(std::string(QV_SECOND_PREFIX) + "/system.reg").c_str()) ==
        INVALID_FILE_ATTRIBUTES)
      GTEST_SKIP() << "no second prefix at " << QV_SECOND_PREFIX << " (scripts/common.sh: prepare_second_prefix)";
    other = std::make_unique<TestServer>("qv_farm_machine_two");
    do {
      here.reset();  // its folder goes before the next one is made under the same name
      here = std::make_unique<TestServer>("qv_farm_machine_one");
    } while (std::abs(here->port() - other->port()) < 2);
    // This prefix's "Location" is the member here's; the other's is set in its own prefix.
    here->setLocation(here->filesFolder() + "\\SCONFIG.CFG");
    here->logAsMember(1);
    other->logAsMember(2);
    here->writeIni("[Server]\r\nMaximumClients=10\r\nServerIdentity=00501\r\n");
    other->writeIni("[Server]\r\nMaximumClients=10\r\nServerIdentity=00502\r\n");
    for (TestServer* s : {here.get(), other.get()}) {
      openFarmToAll(*s, 'B', '1');
      Settings& c = s->settings();
      c.r2.FARM_MEMBER[0] = farmMember("127.0.0.1", here->port(), "00501");
      c.r2.FARM_MEMBER[1] = farmMember("127.0.0.1", other->port(), "00502");
      s->createFiles();
      s->saveFarm();
      addOrders(*s);
    }
    there = std::make_unique<ServerThere>(*other);
    ASSERT_TRUE(here->start());
    ASSERT_TRUE(there->start()) << "the server on the second machine did not start";
  }
  static void TearDownTestSuite() {
    there.reset();
    other.reset();
    here.reset();
  }

  static std::string otherState() { return trimmedField(*here, memberField(2)); }

  static std::unique_ptr<TestServer> here, other;
  static std::unique_ptr<ServerThere> there;
};

std::unique_ptr<TestServer> FarmOnTwoMachines::here;
std::unique_ptr<TestServer> FarmOnTwoMachines::other;
std::unique_ptr<ServerThere> FarmOnTwoMachines::there;

TEST_F(FarmOnTwoMachines, TheMembersLinkEachWayAndALoginIsSentToTheOtherMachine) {
  // The other's figures come in on the link it made to this one.
  ASSERT_TRUE(waitUntil([] { return otherState() == "100"; }, 60000)) << otherState();
  const std::vector<std::string> sockets = here->listItems(ConsoleControl::kSocketList);
  const auto labelled = [&](const std::string& label) {
    int count = 0;
    for (const std::string& item : sockets)
      if (item.find(label) != std::string::npos) ++count;
    return count;
  };
  EXPECT_EQ(labelled("To Farm 02"), 1);
  EXPECT_EQ(labelled("From Farm 02"), 1);

  // Four held here and the login: 50 % free here, all free there.
  auto held = seats(here->port(), 4);
  ASSERT_TRUE(idleUsersAre(*here, 4));
  const std::optional<server::LoginReply> followed = loginFollowingRedirect(here->port(), "BOB");
  ASSERT_TRUE(followed.has_value());
  EXPECT_EQ(statusOf(*followed), "0000");
  EXPECT_EQ(std::string(followed->REPLY_IDENTITY, 5), "00502");
  EXPECT_TRUE(here->waitForLog("Redirecting BOB (127.0.0.1) To Server 02"));
  // Each member logs into its own files.
  EXPECT_TRUE(waitUntil([] { return !other->logFile().empty(); }, 10000));
  EXPECT_TRUE(ScratchDirectory::read(here->filesFolder() + "\\02SERVER.LOG").empty());
}

TEST_F(FarmOnTwoMachines, TheMemberEndedOnTheOtherMachineIsMarkedDown) {
  there->stop();
  EXPECT_TRUE(waitUntil([] { return otherState() == "Down"; }, 20000)) << otherState();
}

}  // namespace
}  // namespace qv::test
