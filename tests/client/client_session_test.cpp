// The sessions of the real QVCLIENT.exe with a job of the real QVSERVER.exe on loopback, driven as
// its user drives it: a selector of the menu starts the job, whose panels show in the client; its
// forwarded registry put and open dialog run on the client's side, where the file picked is served
// to the job and a file outside the served folders is not; the job's main panel closed brings the
// menu back after a new login, and a second job in a row works the same. The breaks: a job killed
// while its panel shows, a link that drops while the client waits, a launch the server cannot make.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/server_list.h"
#include "client/session_atom.h"
#include "runtime/records/menu_commands.h"
#include "tests/client/client_windows.h"
#include "tests/client/job_results.h"
#include "tests/client/menu_server.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/host_command.h"
#include "tests/support/loop_mark.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"
#include "tests/support/window_names.h"

namespace qv::test {
namespace {

constexpr int kFileNameBox = 0x47c;  // of the open dialog
constexpr char kJobWindow[] = "Client job";
constexpr char kJobKey[] = "Software\\QvClientJob\\Job\\Road";
constexpr char kJobKeys[] = "Software\\QvClientJob";
constexpr char kPinsKey[] = "Software\\Brevlund\\GUI Quorvel Network Client\\Server Keys";
constexpr UINT kReturnEvent = 0x660;  // the runtime's own: an event for the waiting call

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The folder of the test's programs, where QVCLIENT.exe reads QVCLIENT.INI.
std::string programFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path);
  folder.resize(folder.rfind('\\') + 1);
  return folder;
}

class ClientSession : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = std::make_unique<ScratchDirectory>("qv_client_session_files");
    for (const char* sub : {"\\job", "\\served", "\\picked", "\\outside"}) CreateDirectoryA((dir->path() + sub).c_str(), nullptr);
    writeFile(programFolder() + "QVCLIENT.INI", "[Client]\r\nServedFolders=" + dir->path() + "\\served\r\n");
    server = startJobServer("qv_client_session",
                            {{"ROAD", "/PMRHODTUWC"},
                             {"AGAIN", "/PMWC"},
                             {"KILLED", "/PMW"},
                             {"DROPPED", "/PMX"},
                             {"MISSING", "", "C:\\NOSUCH\\NOSUCH.EXE"},
                             {"GROW", "/PMGWC"},
                             {"WIDE", "/PMQWC"},
                             {"ODD", "/PMLWC"},
                             {"REFUSED", "/PMFBIJWC"},
                             {"REMOTE", "/PMRC"},  // the tenth: the shortcut's item
                             {"CRASHED", "/PMK"}},
                            environment());
    ASSERT_NE(server, nullptr);
    port = portDigits(server->port());
    ASSERT_TRUE(client::storePassword("127.0.0.1", port, "ANNE", "SECRET"));
  }
  static void TearDownTestSuite() {
    server.reset();
    DeleteFileA((programFolder() + "QVCLIENT.INI").c_str());
    RegDeleteTreeA(HKEY_CURRENT_USER, kPinsKey);
    RegDeleteTreeA(HKEY_CURRENT_USER, kJobKeys);
    dir.reset();
  }
  void SetUp() override { DeleteFileA(results().c_str()); }

  static std::string results() { return dir->path() + "\\results.txt"; }
  static std::map<std::string, std::string> environment() {
    return {{"CLIENT_JOB_RESULTS", results()},
            {"CLIENT_JOB_FOLDER", dir->path() + "\\job"},
            {"CLIENT_JOB_OUTSIDE", writeFile(dir->path() + "\\outside\\secret.txt", "not yours")}};
  }
  // The lines the last job left, once its last one is `last` (or it has `count` lines).
  static std::vector<std::string> jobLines(const std::string& last, DWORD timeoutMs = 30000) {
    return jobLinesUntil([] { return contentsOf(results()); },
                         [&](const std::string& l) { return l.rfind(last, 0) == 0; }, timeoutMs);
  }
  // QVCLIENT.exe logged in through a shortcut's tail, at its menu.
  static std::unique_ptr<StartedProgram> startClient() {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, sizeof self);
    return std::make_unique<StartedProgram>(
        ProgramStart{programFolder() + "QVCLIENT.exe", "127.0.0.1 " + port + " anne # 00 0 0", {{"QV", "9F"}}});
  }
  // What the client traced and the job and server left, for a case that failed.
  static void explain(const EventLogCursor& cursor) {
    bool after = false;
    for (const LogLine& l : cursor.newLines()) {
      after = after || l.raw.find("LOGGING INTO") != std::string::npos;
      if (after || l.caller.rfind("QVCLIENT", 0) == 0 || l.routine.rfind("QVCLIENT", 0) == 0) std::cerr << l.raw << "\n";
    }
    std::cerr << "results:\n" << contentsOf(results()) << "\nserver log:\n" << contentsOf(server->logFile()) << "\n";
  }
  // Starts the application of the menu as a click on its selector does.
  static void choose(HWND menu, const std::string& name) {
    HWND button = selector(menu, name);
    ASSERT_NE(button, nullptr) << "no selector " << name;
    PostMessageA(button, BM_CLICK, 0, 0);
  }
  // The user's event for the job's waiting call, given again until `taken` holds: a message that
  // arrives while the call still clears the queue on its way in is gone.
  template <class Taken>
  static bool giveEvent(HWND job, std::int16_t event, Taken&& taken) {
    for (int attempt = 0; attempt < 30; ++attempt) {
      PostMessageA(job, kReturnEvent, MAKEWPARAM(event, 2), MAKELPARAM(1, 0));
      if (waitUntil(taken, 1000)) return true;
    }
    return false;
  }
  static bool jobWrote(const std::string& line) {
    for (const std::string& l : jobLines(line, 0))
      if (l.rfind(line, 0) == 0) return true;
    return false;
  }
  // The job's main window in the client once the client shows the job's `n`th panel call since
  // the cursor (so that the user's event reaches that call), or null. Its title, exactly: the
  // job's dialog ("Client job dialog") may still be open above it until that call closes it.
  static HWND jobWindowAtCall(const StartedProgram& client, const EventLogCursor& cursor, std::size_t n) {
    const bool shown = waitUntil(
        [&] {
          std::size_t calls = 0;
          for (const LogLine& l : cursor.newLines())
            calls += l.routine.rfind("QVCLIENT", 0) == 0 && l.label.rfind("Client Displays Panel:", 0) == 0;
          return calls >= n;
        },
        30000);
    HWND w = nullptr;
    if (shown)
      waitUntil([&] {
        return (w = topWindow(client.processId(), [](HWND t) { return windowText(t) == kJobWindow; })) != nullptr;
      }, 30000);
    if (w != nullptr) untilLoopWaits(w);
    return w;
  }

  static std::unique_ptr<ScratchDirectory> dir;
  static std::unique_ptr<TestServer> server;
  static std::string port;
};

std::unique_ptr<ScratchDirectory> ClientSession::dir;
std::unique_ptr<TestServer> ClientSession::server;
std::string ClientSession::port;

TEST_F(ClientSession, AJobsPanelsAndServicesRunOnTheClientAndItsEndBringsTheMenuBack) {
  const std::string picked = writeFile(dir->path() + "\\picked\\chosen.txt", "picked by the user");
  const EventLogCursor cursor;
  auto client = startClient();
  ASSERT_TRUE(client->ok());
  HWND menu = menuWindow(*client);
  ASSERT_NE(menu, nullptr);
  {
    DialogDriver open([&](HWND d) { setControlText(dialogControl(d, kFileNameBox, "Edit"), picked); }, IDOK,
                      client->processId());
    choose(menu, "ROAD");
    HWND job = jobWindowAtCall(*client, cursor, 3);
    if (job == nullptr) explain(cursor);
    ASSERT_NE(job, nullptr) << "the job's main panel in the client";
    jobLines("U");
    EXPECT_TRUE(open.handled()) << "the job's open dialog on the client";
    EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "CLIENTJOB")) << "the job's panel on the client";
    EXPECT_TRUE(giveEvent(job, 101, [] { return jobWrote("W "); }));
  }
  const auto lines = jobLines("C");
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[1], "M 0");
  EXPECT_EQ(lines[2], "R 1") << "the forwarded registry put below the application's key";
  EXPECT_EQ(lines[3], "H 0") << "one below another root is refused by the client's default";
  EXPECT_EQ(lines[4], "O 1 " + picked);
  EXPECT_EQ(lines[5], "D 0") << "a dialog of the job";
  EXPECT_EQ(lines[6], "T 1 picked by the user") << "the file picked is served to the job";
  EXPECT_EQ(lines[7], "U 0 ") << "a file outside the served folders is not";
  EXPECT_EQ(lines[8], "W 101") << "the user's event goes back to the job";
  char data[64] = {};
  DWORD size = sizeof data;
  EXPECT_EQ(RegGetValueA(HKEY_CURRENT_USER, kJobKey, "FromTheJob", RRF_RT_REG_SZ, nullptr, data, &size), ERROR_SUCCESS);
  EXPECT_EQ(std::string(data), "put by the job");
  size = sizeof data;
  EXPECT_NE(RegGetValueA(HKEY_CURRENT_USER, "Road", "FromTheJob", RRF_RT_REG_SZ, nullptr, data, &size), ERROR_SUCCESS);

  // The menu again after a new login, and a second job in a row from the same client.
  menu = menuWindow(*client);
  if (menu == nullptr) explain(cursor);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(selector(menu, "AGAIN"), nullptr) << "the menu after the session";
  DeleteFileA(results().c_str());
  const EventLogCursor second;
  choose(menu, "AGAIN");
  HWND window = jobWindowAtCall(*client, second, 2);
  ASSERT_NE(window, nullptr) << "a second job's panel";
  EXPECT_TRUE(giveEvent(window, 102, [] { return jobWrote("W "); }));
  const auto again = jobLines("C");
  ASSERT_GE(again.size(), 4u) << (again.empty() ? std::string() : again.back());
  EXPECT_EQ(again[2], "W 102");

  menu = menuWindow(*client);
  ASSERT_NE(selector(menu, "ROAD"), nullptr);
  PostMessageA(menu, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(client->exitCode(20000), 0);
}

TEST_F(ClientSession, AJobKilledWhileItsPanelShowsEndsTheClientWithItsBox) {
  const EventLogCursor cursor;
  auto client = startClient();
  HWND menu = menuWindow(*client);
  ASSERT_NE(menu, nullptr);
  BoxWatcher boxes(client->processId());
  choose(menu, "KILLED");
  HWND job = jobWindowAtCall(*client, cursor, 2);
  ASSERT_NE(job, nullptr);
  const auto lines = jobLines("M");
  const DWORD pid = std::stoul(lines.front().substr(2));
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
  ASSERT_NE(process, nullptr);
  TerminateProcess(process, 9);
  WaitForSingleObject(process, 10000);
  CloseHandle(process);
  EXPECT_TRUE(giveEvent(job, 101, [&] { return !boxes.seen().empty(); }));
  ASSERT_TRUE(boxes.waitFor(1, 20000));
  EXPECT_EQ(boxes.seen().front().title, "GUI Quorvel Network Client Error: ");
  EXPECT_NE(boxes.seen().front().text.find("Job Terminated, OR Idle Time Limit reached."), std::string::npos)
      << boxes.seen().front().text;
  EXPECT_EQ(client->exitCode(20000), 0) << "the client ends";
  EXPECT_EQ(GlobalFindAtomA(client::sessionAtomName(1, port, "127.0.0.1").c_str()), 0) << "its mark deleted";
  if (HasFailure()) explain(cursor);
}

TEST_F(ClientSession, ALinkThatDropsWhileTheClientWaitsIsReportedOnceAndEndsTheClient) {
  auto client = startClient();
  HWND menu = menuWindow(*client);
  ASSERT_NE(menu, nullptr);
  BoxWatcher boxes(client->processId());
  choose(menu, "DROPPED");
  jobLines("X");
  EXPECT_EQ(client->exitCode(30000), 0) << "the client ends";
  const auto seen = boxes.seen();
  ASSERT_EQ(seen.size(), 1u) << "one box";
  EXPECT_EQ(seen.front().text.rfind("Recv-Failed:", 0), 0u) << seen.front().text;
  EXPECT_EQ(GlobalFindAtomA(client::sessionAtomName(1, port, "127.0.0.1").c_str()), 0);
}

// A job that crashes ends the client's session as a lost link does, and the server's log says
// that it crashed, with its exit code.
TEST_F(ClientSession, AJobThatCrashesIsLoggedAsACrashWithItsExitCode) {
  auto client = startClient();
  HWND menu = menuWindow(*client);
  ASSERT_NE(menu, nullptr);
  BoxWatcher boxes(client->processId());
  choose(menu, "CRASHED");
  jobLines("K");
  EXPECT_TRUE(server->waitForLog("JOB CRASHED: JOB#", 60000)) << contentsOf(server->logFile());
  EXPECT_EQ(server->countInLog("Exit code C0000005"), 1) << contentsOf(server->logFile());
  EXPECT_EQ(client->exitCode(30000), 0) << "the client ends";
}

TEST_F(ClientSession, ALaunchTheServerCannotMakeIsShownInRedAfterTheNextLogin) {
  auto client = startClient();
  HWND menu = menuWindow(*client);
  ASSERT_NE(menu, nullptr);
  choose(menu, "MISSING");
  EXPECT_TRUE(waitUntil([&] { return barShows(*client, menuWindow(*client), 0, "File not found."); }, 30000));
  EXPECT_NE(selector(menuWindow(*client), "ROAD"), nullptr) << "logged in again";
  PostMessageA(menuWindow(*client), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(client->exitCode(20000), 0);
}

// The client's own windows as its user sees them: the menu window after the login, and the
// connect dialog its "&Connect To..." opens, which "Cancel" closes with the menu unchanged.
TEST_F(ClientSession, TheMenuAndTheConnectDialogAsTheUserSeesThem) {
  auto client = startClient();
  HWND menu = menuWindow(*client);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(selector(menu, "ROAD"), nullptr);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PCLMENU"));
  constexpr std::int16_t kConnectTo = 4;  // the item's event
  PostMessageA(menu, WM_COMMAND, MAKEWPARAM(menuCommandOf(kConnectTo), 0), 0);
  HWND dialog = nullptr;
  EXPECT_TRUE(waitUntil(
      [&] {
        dialog = topWindow(client->processId(), [&](HWND w) { return w != menu && !controlsOf(w, "Button", "Cancel").empty(); });
        return dialog != nullptr;
      },
      20000));
  ASSERT_NE(dialog, nullptr) << "the connect dialog";
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "PCLCONN"));
  untilLoopWaits(dialog);
  EXPECT_TRUE(pressButton(dialog, "Cancel"));
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 20000));
  EXPECT_NE(selector(menu, "ROAD"), nullptr) << "the menu as it was";
  PostMessageA(menu, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(client->exitCode(20000), 0);
}

// Calls of a job beyond what the client's areas and the forwarding rule hold: the session that
// asks for more room than an area has ends cleanly, nothing written past an area, and the client
// logs in again with the reason in red; a services call of a code the rule never sends to the
// client, or longer than its code's, is answered as a failed call and the session goes on.
TEST_F(ClientSession, CallsBeyondTheAreasEndTheSessionCleanlyAndCallsOutsideTheRuleAreRefused) {
  auto client = startClient();
  HWND menu = menuWindow(*client);
  ASSERT_NE(menu, nullptr);
  const struct {
    const char* application;
    const char* reason;
  } kEnded[] = {
      {"GROW", "The job's panel grew beyond the areas of its open window"},
      {"WIDE", "The job's panel call announced areas larger than a panel can have"},
      {"ODD", "The job's services call announced more than its records hold"},
  };
  for (const auto& c : kEnded) {
    DeleteFileA(results().c_str());
    choose(menu, c.application);
    EXPECT_TRUE(waitUntil([&] { return (menu = menuWindow(*client)) != nullptr && barShows(*client, menu, 0, c.reason); },
                          30000))
        << c.application;
    ASSERT_TRUE(client->running()) << c.application;
    ASSERT_NE(selector(menu, "REFUSED"), nullptr) << "logged in again after " << c.application;
  }

  DeleteFileA(results().c_str());
  const EventLogCursor cursor;
  choose(menu, "REFUSED");
  HWND job = jobWindowAtCall(*client, cursor, 2);
  ASSERT_NE(job, nullptr);
  EXPECT_TRUE(giveEvent(job, 103, [] { return jobWrote("W "); }));
  const auto lines = jobLines("C");
  ASSERT_GE(lines.size(), 7u) << "the job ended early:\n" << contentsOf(results());
  EXPECT_EQ(lines[2], "F 0 5") << "a code that runs in the job is not run on the client";
  EXPECT_EQ(lines[3], "B 0 5") << "nor one longer than its code's";
  // Buffers left out (OMITTED) travel as unused ones; a name the client cannot use is its failure.
  EXPECT_EQ(lines[4].substr(0, 4), "I 0 ") << "a put into the name a job's command line gives";
  EXPECT_EQ(lines[5], "J 1 0") << "a put with its unused buffers left out";
  char next[16] = {};
  GetPrivateProfileStringA("Orders", "NextOrder", "", next, sizeof next, (dir->path() + "\\job\\client.ini").c_str());
  EXPECT_STREQ(next, "000002");
  EXPECT_EQ(lines[6], "W 103") << "the session goes on";
  PostMessageA(menuWindow(*client), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(client->exitCode(20000), 0);
}

// Two machines: the server and its job in this Wine prefix, the client in a prefix of its own (its
// own registry and wineserver), started as a shortcut with a literal password starts it: it logs
// in, runs the shortcut's application and ends, and the job's forwarded registry value lands in the
// client's registry only.
TEST_F(ClientSession, TheClientOnAMachineOfItsOwnRunsTheShortcutsApplication) {
  const std::string prefix = QV_SECOND_PREFIX;
  if (GetFileAttributesA(windowsPathOf(prefix + "/system.reg").c_str()) == INVALID_FILE_ATTRIBUTES)
    GTEST_SKIP() << "no second prefix at " << prefix << " (scripts/common.sh: prepare_second_prefix)";
  RegDeleteTreeA(HKEY_CURRENT_USER, kJobKeys);
  const std::string key = shellQuoted(std::string("HKCU\\") + kJobKey);
  const std::string there = "export WINEPREFIX=" + shellQuoted(prefix) + "; ";
  runHostCommand(there + "wine reg delete " + key + " /f", 60000);
  HostRun client;
  std::thread running([&] {
    client = runHostCommand(there + "timeout 150 wine " + shellQuoted(hostPathOf(programFolder() + "QVCLIENT.exe")) +
                                " 127.0.0.1 " + port + " anne SECRET 10 1 0",
                            180000);
  });
  const auto lines = jobLines("C", 150000);
  running.join();
  ASSERT_TRUE(client.finished) << client.output;
  EXPECT_EQ(client.exitCode, 0) << "the shortcut's exit flag ends the client after its application";
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2], "R 1");
  const HostRun value = runHostCommand(there + "wine reg query " + key + " /v FromTheJob", 60000);
  EXPECT_NE(value.output.find("put by the job"), std::string::npos) << value.output;
  char data[64] = {};
  DWORD size = sizeof data;
  EXPECT_NE(RegGetValueA(HKEY_CURRENT_USER, kJobKey, "FromTheJob", RRF_RT_REG_SZ, nullptr, data, &size), ERROR_SUCCESS)
      << "nothing on the server's machine";
  runHostCommand(there + "wine reg delete " + shellQuoted(std::string("HKCU\\") + kJobKeys) + " /f", 60000);
}

}  // namespace
}  // namespace qv::test
