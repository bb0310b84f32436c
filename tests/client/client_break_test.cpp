// The real QVCLIENT.exe against a job that breaks the session's rules, on loopback through the real
// QVSERVER.exe: the job program qv_crafted_job.exe takes the client's socket as a job does and sends
// crafted records through the real transport. A key that is not the server's and a unit that the
// session key does not open each end the session with the reason shown in red after the new login;
// unreadable records are asked again ("RT") up to three times in a row, a services call resets the
// count, and the fourth ends the session with its box and the error help page, which reaches a
// recorder the prefix registers for "http"; half a unit followed by silence fails the receive
// within the client's bound instead of holding it, and the client ends as for a lost link.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/server_list.h"
#include "client/session_atom.h"
#include "common/display_number.h"
#include "runtime/records/menu_commands.h"
#include "tests/client/client_windows.h"
#include "tests/client/job_results.h"
#include "tests/client/menu_server.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/child_process.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/http_recorder.h"
#include "tests/support/raw_client.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/started_program.h"
#include "tests/support/whole_file.h"

namespace qv::test {
namespace {

constexpr char kPinsKey[] = "Software\\Brevlund\\GUI Quorvel Network Client\\Server Keys";
constexpr char kPageRecord[] = "QV_ERROR_PAGE_RECORD";
constexpr char kErrorPage[] = "http://127.0.0.1/qvclient/network-errors.htm";
constexpr char kUpdatePage[] = "http://127.0.0.1/qvclient/new-client.htm";
constexpr std::int16_t kRefresh = 12;  // the menu item's event

// The program the prefix starts for an http address: its command line, whole, where the client's
// environment names.
QV_CHILD_CASE(errorPage) {
  char path[MAX_PATH] = {};
  GetEnvironmentVariableA(kPageRecord, path, MAX_PATH);
  return writeWhole(path, GetCommandLineA()) ? 0 : 1;
}

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string selfPath() {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  return self;
}

// The folder of the test's programs, where QVCLIENT.exe reads QVCLIENT.INI.
std::string programFolder() {
  std::string folder = selfPath();
  folder.resize(folder.rfind('\\') + 1);
  return folder;
}

class ClientBreaks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = std::make_unique<ScratchDirectory>("qv_client_break_files");
    writeWhole(programFolder() + "QVCLIENT.INI", std::string("[Client]\r\nErrorHelpPage=") + kErrorPage +
                                                     "\r\nUpdatePage=" + kUpdatePage + "\r\n");
    const std::string job = programFolder() + "qv_crafted_job.exe";
    server = startJobServer("qv_client_break",
                            {{"FOREIGN", "/N", job},
                             {"SEALED", "/KU", job},
                             {"RETRIES", "/KZEZWZZZZ", job},
                             {"HALF", "/KH", job}},
                            {{"CLIENT_JOB_RESULTS", results()}});
    ASSERT_NE(server, nullptr);
    port = portDigits(server->port());
    ASSERT_TRUE(client::storePassword("127.0.0.1", port, "ANNE", "SECRET"));
    menus = startMenuServer("qv_client_status");
    ASSERT_NE(menus, nullptr);
    menusPort = portDigits(menus->port());
    ASSERT_TRUE(client::storePassword("127.0.0.1", menusPort, "ANNE", "SECRET"));
  }
  static void TearDownTestSuite() {
    server.reset();
    menus.reset();
    DeleteFileA((programFolder() + "QVCLIENT.INI").c_str());
    RegDeleteTreeA(HKEY_CURRENT_USER, kPinsKey);
    dir.reset();
  }

  static std::string results() { return dir->path() + "\\results.txt"; }
  static std::string pageRecord() { return dir->path() + "\\page.txt"; }
  // The job's lines once its last one is "end" (or the time is out).
  static std::vector<std::string> jobLines(DWORD timeoutMs) {
    return jobLinesUntil([] { return contentsOf(results()); },
                         [&](const std::string& l) { return l == "end"; }, timeoutMs);
  }
  // QVCLIENT.exe logged in through a shortcut's tail, at its menu.
  static std::unique_ptr<StartedProgram> startClient(const std::string& serverPort = port) {
    return std::make_unique<StartedProgram>(ProgramStart{programFolder() + "QVCLIENT.exe",
                                                         "127.0.0.1 " + serverPort + " anne # 00 0 0",
                                                         {{"QV", "9F"}, {kPageRecord, pageRecord()}}});
  }
  static void choose(HWND menu, const std::string& name) {
    HWND button = selector(menu, name);
    ASSERT_NE(button, nullptr) << "no selector " << name;
    PostMessageA(button, BM_CLICK, 0, 0);
  }
  // What the client traced and the server logged, for a case that failed.
  static void explain(const EventLogCursor& cursor) {
    for (const LogLine& l : cursor.newLines())
      if (l.caller.rfind("QVCLIENT", 0) == 0 || l.routine.rfind("QVCLIENT", 0) == 0) std::cerr << l.raw << "\n";
    std::cerr << "results:\n" << contentsOf(results()) << "\nserver log:\n" << contentsOf(server->logFile()) << "\n";
  }

  // The menu server's settings changed: they reach it at the next minute of its clock, which the
  // next request sees.
  static void apply(const std::function<void(files::ServerConfigRecord&)>& change) {
    change(menus->settings().r1);
    menus->saveSettings();
    menus->setClock("2026030210" + zeroPadded(++minute, 2));
    RawClient tick(menus->port());
    ASSERT_TRUE(tick.askKey().has_value()) << "the server answers the round trip after the settings";
  }

  static std::unique_ptr<ScratchDirectory> dir;
  static std::unique_ptr<TestServer> server;  // its applications are the crafted job's scripts
  static std::unique_ptr<TestServer> menus;   // ORDERS alone, for the login statuses and a restart
  static std::string port;
  static std::string menusPort;
  static int minute;
};

std::unique_ptr<ScratchDirectory> ClientBreaks::dir;
std::unique_ptr<TestServer> ClientBreaks::server;
std::unique_ptr<TestServer> ClientBreaks::menus;
std::string ClientBreaks::port;
std::string ClientBreaks::menusPort;
int ClientBreaks::minute = 0;

// One client serves the breaks after which it logs in again: each session ends, the menu comes
// back after a new login, and the next case starts from it.
TEST_F(ClientBreaks, BrokenRulesEndTheSessionAndTheMenuComesBackAfterANewLogin) {
  HttpRecorder recorder("\"" + selfPath() + "\" --qv-child=errorPage \"%1\"");
  ASSERT_TRUE(recorder.made());
  DeleteFileA(pageRecord().c_str());
  const EventLogCursor cursor;
  auto client = startClient();
  HWND menu = menuWindow(*client);
  ASSERT_NE(menu, nullptr);
  BoxWatcher boxes(client->processId());
  const struct {
    const char* application;
    std::vector<std::string> lines;  // the job's, after "started 1"
    const char* reason;              // in the menu's status bar after the new login; null for none
  } kCases[] = {
      {"FOREIGN", {"N closed"}, "The job's key is not the server's; the session was ended."},
      {"SEALED", {"K KS", "U closed"}, "A record of the job could not be decrypted; the session was ended."},
      {"RETRIES",
       {"K KS", "Z RT", "E RT", "Z RT", "W 0 5", "Z RT", "Z RT", "Z RT", "Z closed"},
       nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.application);
    DeleteFileA(results().c_str());
    choose(menu, c.application);
    std::vector<std::string> expected = {"started 1"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.push_back("end");
    EXPECT_EQ(jobLines(60000), expected);
    if (c.reason != nullptr) {
      EXPECT_TRUE(waitUntil([&] { return (menu = menuWindow(*client)) != nullptr && barShows(*client, menu, 0, c.reason); },
                            30000));
    }
    menu = menuWindow(*client);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(selector(menu, "HALF"), nullptr) << "logged in again";
    ASSERT_TRUE(client->running());
  }
  // The fourth unreadable record in a row: the box, and the error help page in the user's browser.
  const auto seen = boxes.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen.front().text.rfind("Three attempts to receive data from server", 0), 0u) << seen.front().text;
  EXPECT_NE(seen.front().text.find("have FAILED. Unknown Network problem."), std::string::npos);
  EXPECT_TRUE(waitUntil([&] { return contentsOf(pageRecord()).find(kErrorPage) != std::string::npos; }, 20000))
      << contentsOf(pageRecord());
  PostMessageA(menu, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(client->exitCode(20000), 0);
  if (HasFailure()) explain(cursor);
}

// Half a unit and then silence: the receive fails within the client's bound of 30 s, reported
// once as a failed receive, and the client ends with its session mark deleted.
TEST_F(ClientBreaks, HalfARecordDoesNotHoldTheClient) {
  const EventLogCursor cursor;
  DeleteFileA(results().c_str());
  auto client = startClient();
  HWND menu = menuWindow(*client);
  ASSERT_NE(menu, nullptr);
  BoxWatcher boxes(client->processId());
  choose(menu, "HALF");
  const auto lines = jobLines(120000);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "K KS");
  EXPECT_EQ(lines[2].rfind("H closed ", 0), 0u) << lines[2];
  EXPECT_LE(std::stoi(lines[2].substr(9)), 60) << "bounded";
  EXPECT_EQ(client->exitCode(30000), 0) << "the client ends";
  const auto seen = boxes.seen();
  ASSERT_EQ(seen.size(), 1u) << "one box";
  EXPECT_EQ(seen.front().text.rfind("Recv-Failed:", 0), 0u) << seen.front().text;
  EXPECT_EQ(GlobalFindAtomA(client::sessionAtomName(1, port, "127.0.0.1").c_str()), 0);
  if (HasFailure()) explain(cursor);
}

// Login statuses that end the client: a server that wants a newer client ("0002") has the update
// page opened and the client ends; a server that takes no new clients ("0102") shows its box and
// the client ends with its session mark deleted.
TEST_F(ClientBreaks, ALoginStatusThatEndsTheClientShowsItsPageOrItsBox) {
  HttpRecorder recorder("\"" + selfPath() + "\" --qv-child=errorPage \"%1\"");
  ASSERT_TRUE(recorder.made());
  DeleteFileA(pageRecord().c_str());
  apply([](files::ServerConfigRecord& c) { std::memcpy(c.CFG_MIN_CLIENT_VERSION, "00300", 5); });
  {
    auto client = startClient(menusPort);
    BoxWatcher boxes(client->processId());
    EXPECT_EQ(client->exitCode(30000), 0) << "the client ends";
    EXPECT_TRUE(waitUntil([&] { return contentsOf(pageRecord()).find(kUpdatePage) != std::string::npos; }, 20000))
        << contentsOf(pageRecord());
    EXPECT_TRUE(boxes.seen().empty());
  }
  apply([](files::ServerConfigRecord& c) {
    std::memcpy(c.CFG_MIN_CLIENT_VERSION, "00233", 5);
    c.CFG_RUN_MODE = '2';
  });
  {
    auto client = startClient(menusPort);
    BoxWatcher boxes(client->processId());
    EXPECT_EQ(client->exitCode(30000), 0) << "the client ends";
    const auto seen = boxes.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().title, "SERVER IS SHUTTING DOWN: ");
    EXPECT_EQ(seen.front().text.rfind("Server is Shutting Down. Connection not allowed", 0), 0u) << seen.front().text;
    EXPECT_NE(seen.front().text.find("You must restart the Client."), std::string::npos);
    EXPECT_EQ(GlobalFindAtomA(client::sessionAtomName(1, menusPort, "127.0.0.1").c_str()), 0);
  }
  apply([](files::ServerConfigRecord& c) { c.CFG_RUN_MODE = '3'; });
}

// The server ends and starts again while the client is at its menu: Refresh logs in anew to the
// new server process, and the menu holds its items again.
TEST_F(ClientBreaks, RefreshAfterTheServerRestartedLogsInAnew) {
  auto client = startClient(menusPort);
  HWND menu = menuWindow(*client);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(selector(menu, "ORDERS"), nullptr);
  BoxWatcher boxes(client->processId());
  ASSERT_GE(menus->stop(60000), 0) << "the server ends with a client at its menu";
  ASSERT_TRUE(menus->start());
  const EventLogCursor cursor;
  const auto loggedIn = [&] {
    for (const LogLine& l : cursor.newLines())
      if (l.routine.rfind("QVCLIENT", 0) == 0 && l.label.rfind("LOGGING INTO", 0) == 0) return true;
    return false;
  };
  // The runtime hands an inactive application no event, and the new server's window came to the
  // front: the client is made the active one first, and the item given again until it is taken.
  bool taken = false;
  for (int attempt = 0; attempt < 15 && !taken; ++attempt) {
    SetForegroundWindow(menu);
    PostMessageA(menu, WM_COMMAND, MAKEWPARAM(menuCommandOf(kRefresh), 0), 0);
    taken = waitUntil(loggedIn, 2000);
  }
  EXPECT_TRUE(taken) << "a new login";
  // The menu window is cleared before each login: what it shows now is the new server's reply.
  EXPECT_TRUE(waitUntil([&] { return showsText(menu, "Edit", "Menu For: Anne SMITH."); }, 30000));
  EXPECT_TRUE(barShows(*client, menu, 1, "   1 At menu    0 In jobs"));
  EXPECT_NE(selector(menu, "ORDERS"), nullptr) << "the menu again";
  PostMessageA(menu, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(client->exitCode(20000), 0);
  for (const SeenBox& b : boxes.seen()) ADD_FAILURE() << "box " << b.title << ": " << b.text;
  if (HasFailure()) explain(cursor);
}

}  // namespace
}  // namespace qv::test
