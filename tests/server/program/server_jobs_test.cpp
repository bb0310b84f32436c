// Jobs of the running QVSERVER.exe, with real job programs in the same prefix and a raw client as
// the user: a menu token starts the job, which takes the login's socket over, speaks its session
// on it and ends when its main panel closes; the command line as the job reads it; refusals
// shown by the message program QVSRVMSG as a panel on the client; the user's run limit.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/byte_order.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/records/panel_areas.h"
#include "tests/server/job_session.h"
#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/event_log_reader.h"
#include "tests/support/program_windows.h"
#include "tests/support/raw_client.h"
#include "tests/support/remote_controls.h"

namespace qv::test {
namespace {

using server::LoginReply;

constexpr char kJobProgram[] = "qv_server_job.exe";
constexpr char kLongName[] = "server_job_with_a_long_name.exe";  // 31 characters

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

ApplicationArea app(std::string_view item, std::string_view name, const std::string& executable,
                    std::string_view tail, char availability = 'D') {
  ApplicationArea a = application(item, name);
  setText(a.APP_RECORD.APP_EXECUTABLE, executable);
  setText(a.APP_RECORD.APP_COMMAND_TAIL, tail);
  setText(a.APP_RECORD.APP_LAUNCH_LIMIT, "999");
  a.APP_RECORD.APP_AVAILABILITY = availability;
  return a;
}

UserRecord anne() {
  UserRecord u = user("ANNE", "SMITH", "SECRET");
  u.USR_DEFAULT_MENU = '1';
  u.USR_BLOCKED = '0';
  std::memset(u.USR_MENU_ITEM, ' ', sizeof u.USR_MENU_ITEM);
  const char* items[][3] = {{"0001", "/ANNE", "002"}, {"0004", "", "005"}};
  for (std::size_t i = 0; i < std::size(items); ++i) {
    setText(u.USR_MENU_ITEM[i].USR_ITEM, items[i][0]);
    setText(u.USR_MENU_ITEM[i].USR_ITEM_TAIL, items[i][1]);
    setText(u.USR_MENU_ITEM[i].USR_ITEM_RUN_LIMIT, items[i][2]);
  }
  return u;
}

std::string runLimit(TestServer& s, std::string_view item) {
  const UserRecord u = s.storedUser("ANNE");
  for (const auto& i : u.USR_MENU_ITEM)
    if (std::string_view(i.USR_ITEM, 4) == item) return std::string(i.USR_ITEM_RUN_LIMIT, 3);
  return {};
}

// The command lines the job programs leave, each in a file named by its process id.
class JobLines {
 public:
  explicit JobLines(const std::string& name) : dir_(name) {}
  const std::string& path() const { return dir_.path(); }

  // The command line of the job that wrote its file since the last call; `pid` its process id.
  // A process id comes again once its process has ended, and its job's file then replaces the
  // earlier one: a file counts as new by its line, which carries the launch's own ticket.
  std::string next(std::string* pid = nullptr) {
    std::string line;
    waitUntil(
        [&] {
          WIN32_FIND_DATAA f;
          const HANDLE h = FindFirstFileA((path() + "\\*.txt").c_str(), &f);
          if (h == INVALID_HANDLE_VALUE) return false;
          do {
            const std::string read = contentsOf(path() + "\\" + f.cFileName);
            if (!seen_.insert(std::string(f.cFileName) + "\n" + read).second) continue;
            line = read;
            if (pid != nullptr) *pid = std::string(f.cFileName).substr(0, std::string(f.cFileName).find('.'));
          } while (line.empty() && FindNextFileA(h, &f));
          FindClose(h);
          return !line.empty();
        },
        20000);
    return line;
  }

 private:
  ScratchDirectory dir_;
  std::set<std::string> seen_;
};

// The job's own session to its end: its main panel shown, an event, the main panel closed.
// `registered`, when given, is what the job's main panel must show at CLIENT-REGISTERED.
void runJob(UserSession& u, char registered = 0) {
  ASSERT_TRUE(u.keyed()) << "the job's KP is its first record";
  const auto shown = u.next();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->name(), "SRVJOB");
  if (registered != 0) {
    ASSERT_GE(shown->p4.size(), sizeof(MainPanelGlobals));
    EXPECT_EQ(shown->p4[offsetof(MainPanelGlobals, CLIENT_REGISTERED)], registered);
  }
  u.reply(*shown, 0);
  const auto waiting = u.next();
  ASSERT_TRUE(waiting);
  EXPECT_EQ(waiting->option(), DisplayOption::kDisplay);
  u.reply(*waiting, 5);
  const auto closing = u.next();
  ASSERT_TRUE(closing);
  EXPECT_EQ(closing->option(), DisplayOption::kClose);
  u.mainClosed();
}

class ServerJobs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = std::make_unique<TestServer>("qv_server_jobs");
    server->writeIni("[Server]\r\nMaximumClients=20\r\n");
    setText(server->settings().r1.CFG_DEFAULT_PASSWORD, "          ");
    server->settings().r1.CFG_SEVERAL_PER_IP = '1';
    server->createFiles();
    server->installProgram("QVSRVMSG.exe");
    const std::string job = server->installProgram(kJobProgram);
    const std::string longName = server->installProgram(kJobProgram, kLongName);
    server->addApplication(app("0001", "ORDERS", job, "/APP"));
    server->addApplication(app("0002", "PLAIN", job, ""));
    server->addApplication(app("0003", "LONGNAME", longName, "/L"));
    server->addApplication(app("0004", "CLOSED", job, "/C"));
    server->addApplication(app("0005", "MISSING", server->folder() + "\\bin\\NOSUCH.EXE", ""));
    server->addApplication(app("0006", "HELD", job, "/HOLD"));
    server->addUser(anne());
    lines = std::make_unique<JobLines>("qv_server_jobs_lines");
    ASSERT_TRUE(server->start({{"QV_TEST_JOB_LINES", lines->path()}}));
    server->click(ConsoleControl::kLogDetailed);
  }
  static void TearDownTestSuite() {
    server.reset();
    lines.reset();
  }

  static std::unique_ptr<TestServer> server;
  static std::unique_ptr<JobLines> lines;
};

std::unique_ptr<TestServer> ServerJobs::server;
std::unique_ptr<JobLines> ServerJobs::lines;

TEST_F(ServerJobs, ATokenStartsTheJobWhichTakesTheSocketOverAndEndsWhenItsMainPanelCloses) {
  RawClient c(server->port());
  ASSERT_TRUE(c.secure());
  const std::optional<LoginReply> menu = c.login("ANNE", "SECRET");
  ASSERT_TRUE(menu.has_value());
  ASSERT_EQ(statusOf(*menu), "0000");
  const int ends = server->countInLog("GOOD EoJ JOB#");
  ASSERT_TRUE(c.send(launchRequest(tokenFor(*menu, "ORDERS"))));
  UserSession u(c);
  runJob(u, 'Y');
  EXPECT_TRUE(server->waitForLog("GOOD EoJ JOB#", 20000, ends + 1));
  EXPECT_TRUE(u.closedByJob()) << "the job's end closes the user's connection";

  // The registered user's own tail, the ticket and the status port; the ticket is in no log line.
  const std::string line = lines->next();
  const std::string program = "\"" + server->folder() + "\\bin\\" + kJobProgram + "\"";
  const std::regex form(std::regex_replace(program, std::regex(R"([\\.^$|()\[\]{}*+?])"), R"(\$&)") +
                        "  /ANNE QV_SOCK:([1-9][0-9]{8})" + zeroPadded(server->port() + 1, 5));
  std::smatch m;
  ASSERT_TRUE(std::regex_match(line, m, form)) << line;
  EXPECT_EQ(server->countInLog(m[1].str()), 0) << "no log line shows the ticket";
  EXPECT_GE(server->countInLog(std::string(kJobProgram) + "  For ANNE"), 2) << "START OF JOB# and GOOD EoJ";
  EXPECT_EQ(server->countInLog("Socket Handoff Failed"), 0);
  EXPECT_EQ(runLimit(*server, "0001"), "001") << "a real start uses one launch up";
  EXPECT_TRUE(waitUntil([] { return server->controlText(ConsoleControl::kRunningJobs) == "0000"; }, 10000))
      << "the job list is empty again: " << server->controlText(ConsoleControl::kRunningJobs);
}

TEST_F(ServerJobs, TheCommandLineCarriesTheApplicationsTailOrThreeBlanksAndALongNameIsCutInTheLog) {
  struct Case {
    const char* name;
    std::string program;
    const char* tail;
    const char* logged;  // the program as "START OF JOB#" names it
  } cases[] = {
      {"ORDERS", kJobProgram, "  /APP", kJobProgram},
      {"PLAIN", kJobProgram, "  ", kJobProgram},
      {"LONGNAME", kLongName, "  /L", "server_job_with_a_lo"},
  };
  for (const Case& k : cases) {
    RawClient c(server->port());
    ASSERT_TRUE(c.secure());
    // An open default menu: the login is not registered, so the job gets the application's tail.
    const std::optional<LoginReply> menu = c.login("", "          ");
    ASSERT_TRUE(menu.has_value());
    const int ends = server->countInLog("GOOD EoJ JOB#");
    ASSERT_TRUE(c.send(launchRequest(tokenFor(*menu, k.name)))) << k.name;
    UserSession u(c);
    runJob(u, ' ');
    EXPECT_TRUE(server->waitForLog("GOOD EoJ JOB#", 20000, ends + 1)) << k.name;
    const std::string line = lines->next();
    const std::string start = "\"" + server->folder() + "\\bin\\" + k.program + "\"" + k.tail + " QV_SOCK:";
    EXPECT_EQ(line.substr(0, start.size()), start) << k.name;
    EXPECT_EQ(line.size(), start.size() + 14) << k.name << ": nine digits of the ticket and five of the port";
    EXPECT_GE(server->countInLog(" " + std::string(k.logged) + "  For"), 1) << k.name;
  }
}

// A "D" of the status link with the ticket a local process read and its own process id.
std::string handOffAsked(const std::string& ticket, DWORD pid) {
  StatusRecord r;
  std::memset(&r, 0, sizeof r);
  r.SR_CLASS = '0';
  r.SR_LETTER = 'D';
  std::memcpy(r.SR_DETAIL, &pid, 4);
  std::memcpy(r.SR_TICKET, ticket.data(), 9);
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// Another local process that read the job's command line cannot take the user's session: its
// "D" with its own process id is refused, and so is any "D" after the job's own.
TEST_F(ServerJobs, TheSocketGoesOnlyToTheStartedProcessAndOnlyOnce) {
  RawClient c(server->port());
  ASSERT_TRUE(c.secure());
  const std::optional<LoginReply> menu = c.login("", "          ");
  ASSERT_TRUE(menu.has_value());
  const int ends = server->countInLog("GOOD EoJ JOB#");
  ASSERT_TRUE(c.send(launchRequest(tokenFor(*menu, "HELD"))));
  std::string pid;
  const std::string line = lines->next(&pid);
  const std::size_t at = line.find("QV_SOCK:");
  ASSERT_NE(at, std::string::npos) << line;
  const std::string ticket = line.substr(at + 8, 9);

  RawClient hijacker(static_cast<std::uint16_t>(server->port() + 1));
  ASSERT_TRUE(hijacker.sendBytes(handOffAsked(ticket, GetCurrentProcessId())));
  EXPECT_TRUE(hijacker.closedByServer()) << "a process the server did not start";
  EXPECT_TRUE(server->waitForLog("Hand-off refused: Job#"));
  EXPECT_EQ(server->countInLog(ticket), 0) << "the refusal names the job number, not the ticket";

  const std::string go = lines->path() + "\\" + pid + ".go";
  CloseHandle(CreateFileA(go.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  UserSession u(c);
  ASSERT_TRUE(u.keyed()) << "the job's own hand-off still works";
  const auto shown = u.next();
  ASSERT_TRUE(shown);
  const int stale = server->countInLog("Stale Launch Ticket!");
  RawClient again(static_cast<std::uint16_t>(server->port() + 1));
  ASSERT_TRUE(again.sendBytes(handOffAsked(ticket, static_cast<DWORD>(std::stoul(pid)))));
  EXPECT_TRUE(again.closedByServer()) << "one hand-off a launch, even for the job's own process id";
  EXPECT_TRUE(server->waitForLog("Stale Launch Ticket!", 10000, stale + 1));
  u.reply(*shown, 0);
  const auto waiting = u.next();
  ASSERT_TRUE(waiting);
  u.reply(*waiting, 5);
  const auto closing = u.next();
  ASSERT_TRUE(closing);
  u.mainClosed();
  EXPECT_TRUE(server->waitForLog("GOOD EoJ JOB#", 20000, ends + 1)) << "the session went on unharmed";
}

// Load, bounded: with MaximumClients 20, twenty users start jobs at once and all end. A job holds
// its user's place, so a 21st login meanwhile is refused as full; the launch's own R2 test (as
// many jobs as MaximumClients) cannot be reached past that through logins.
TEST_F(ServerJobs, TwentyJobsAtOnceEndAndA21stLoginMeanwhileIsRefusedAsFull) {
  constexpr int kJobs = 20;
  const int ends = server->countInLog("GOOD EoJ JOB#");
  std::vector<std::unique_ptr<RawClient>> clients;
  std::vector<std::string> tokens;
  for (int i = 0; i < kJobs; ++i) {
    clients.push_back(std::make_unique<RawClient>(server->port()));
    ASSERT_TRUE(clients.back()->secure()) << i;
    const std::optional<LoginReply> menu = clients.back()->login("", "          ");
    ASSERT_TRUE(menu.has_value()) << i;
    ASSERT_EQ(statusOf(*menu), "0000") << i;
    tokens.push_back(tokenFor(*menu, "ORDERS"));
  }
  for (int i = 0; i < kJobs; ++i) ASSERT_TRUE(clients[i]->send(launchRequest(tokens[i])));
  std::vector<std::unique_ptr<UserSession>> users;
  std::vector<Call> waiting;
  for (int i = 0; i < kJobs; ++i) {
    users.push_back(std::make_unique<UserSession>(*clients[i]));
    ASSERT_TRUE(users[i]->keyed()) << i;
    const auto shown = users[i]->next();
    ASSERT_TRUE(shown) << i;
    users[i]->reply(*shown, 0);
    const auto wait = users[i]->next();
    ASSERT_TRUE(wait) << i;
    waiting.push_back(*wait);
  }
  for (int i = 0; i < kJobs; ++i) lines->next();
  EXPECT_EQ(server->controlText(ConsoleControl::kRunningJobs), "0020");
  RawClient late(server->port());
  ASSERT_TRUE(late.secure());
  const std::optional<LoginReply> refused = late.login("", "          ");
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(statusOf(*refused), "0100");
  for (int i = 0; i < kJobs; ++i) {
    users[i]->reply(waiting[i], 5);
    ASSERT_TRUE(users[i]->next()) << i << ": the close of its main panel";
    users[i]->mainClosed();
  }
  EXPECT_TRUE(server->waitForLog("GOOD EoJ JOB#", 30000, ends + kJobs));
  EXPECT_TRUE(waitUntil([] { return server->controlText(ConsoleControl::kRunningJobs) == "0000"; }, 20000));
}

// A status link that names no live launch within 30 s is closed.
TEST_F(ServerJobs, AStatusLinkSilentFor30SecondsIsClosed) {
  const DWORD start = GetTickCount();
  RawClient silent(static_cast<std::uint16_t>(server->port() + 1));
  ASSERT_TRUE(silent.connected());
  EXPECT_TRUE(silent.closedByServer(45000));
  EXPECT_GE(GetTickCount() - start, 29000u) << "kept until its 30 s were up";
}

// A refused launch starts QVSRVMSG, whose message reaches the user as a panel of the session; it
// leaves the user's run limit as it was.
TEST_F(ServerJobs, ARefusedLaunchShowsTheMessageProgramsReasonOnTheClient) {
  struct Case {
    const char* name;
    const char* reason;
    const char* text;
    bool denyMode;
  } cases[] = {
      {"CLOSED", "R3", "This application is not available at present.", false},
      {"MISSING", "R9", "This application cannot be found on the server.", false},
      {"ORDERS", "R1", "The server is not starting applications at present.", true},
  };
  for (const Case& k : cases) {
    RawClient c(server->port());
    ASSERT_TRUE(c.secure());
    const std::optional<LoginReply> menu = c.login("ANNE", "SECRET");
    ASSERT_TRUE(menu.has_value());
    // The run mode changes between the menu and the launch (it refuses new logins as well).
    if (k.denyMode) {
      server->click(ConsoleControl::kModeDeny);
      ASSERT_TRUE(waitUntil([] { return server->checked(ConsoleControl::kModeDeny); }, 10000));
    }
    // The application closes between the menu and the launch.
    if (std::string_view(k.reason) == "R3") 
      server->replaceApplication(app("0004", "CLOSED", server->folder() + "\\bin\\" + kJobProgram, "/C", 'N'));
    const std::string limits = runLimit(*server, "0001") + runLimit(*server, "0004");
    const int ends = server->countInLog("GOOD EoJ JOB#");
    ASSERT_TRUE(c.send(launchRequest(tokenFor(*menu, k.name)))) << k.name;
    UserSession u(c);
    ASSERT_TRUE(u.keyed()) << k.name;
    const auto main = u.next();
    ASSERT_TRUE(main) << k.name;
    EXPECT_EQ(main->name(), "QVSMMAIN");
    u.reply(*main, 0);
    const auto message = u.next();
    ASSERT_TRUE(message) << k.name;
    EXPECT_EQ(message->name(), "QVSMPOP");
    EXPECT_NE(message->p4.find(k.text), std::string::npos) << k.name << ": " << message->p4;
    EXPECT_EQ(message->p4.substr(120, 2), k.reason) << k.name;
    u.reply(*message, 1);
    const auto closed = u.next();
    ASSERT_TRUE(closed) << k.name;
    EXPECT_EQ(closed->name(), "QVSMPOP");
    EXPECT_EQ(closed->option(), DisplayOption::kClose);
    u.reply(*closed, 0);
    const auto end = u.next();
    ASSERT_TRUE(end) << k.name;
    EXPECT_EQ(end->name(), "QVSMMAIN");
    EXPECT_EQ(end->option(), DisplayOption::kClose);
    u.mainClosed();
    EXPECT_TRUE(server->waitForLog("GOOD EoJ JOB#", 20000, ends + 1)) << k.name;
    EXPECT_EQ(runLimit(*server, "0001") + runLimit(*server, "0004"), limits) << k.name;
    if (k.denyMode) {
      server->click(ConsoleControl::kModeNormal);
      EXPECT_TRUE(waitUntil([] { return server->checked(ConsoleControl::kModeNormal); }, 10000));
    }
  }
  EXPECT_GE(server->countInLog("QVSRVMSG.EXE  For ANNE"), 6);
}

// A server of its own for each case, since each ends its jobs.
class ServerJobEnds : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<TestServer>("qv_server_job_ends");
    setText(server->settings().r1.CFG_DEFAULT_PASSWORD, "          ");
    server->createFiles();
    const std::string job = server->installProgram(kJobProgram);
    server->addApplication(app("0001", "ORDERS", job, "/APP"));
    ApplicationArea idle = app("0002", "IDLE", job, "/LINGER");
    setText(idle.APP_RECORD.APP_IDLE_MINUTES, "0001");
    server->addApplication(idle);
    server->addApplication(app("0003", "DONE", job, "/LINGER"));
    server->addApplication(app("0004", "EXIT", job, "/EXIT259"));
    server->addApplication(app("0005", "OTHER", job, "/APP"));
    ApplicationArea longer = app("0006", "LONGIDLE", job, "/APP");
    setText(longer.APP_RECORD.APP_IDLE_MINUTES, "0010");
    server->addApplication(longer);
    lines = std::make_unique<JobLines>("qv_server_job_ends_lines");
    // The jobs trace once the server switches their log on.
    ASSERT_TRUE(server->start({{"QV_TEST_JOB_LINES", lines->path()}, {"QV", "9"}}));
  }
  void TearDown() override {
    server.reset();
    lines.reset();
  }

  // A job started for `c` and left waiting for the user's event on its main panel; its process,
  // opened to wait for its end.
  // `waiting`, when given, receives the call the job waits on.
  HANDLE waitingJob(RawClient& c, UserSession& u, const char* name = "ORDERS", const char* running = "0001",
                    std::optional<Call>* waiting = nullptr, std::string* pid = nullptr) {
    const HANDLE job = startedJob(c, name, pid);
    if (job == nullptr || !u.keyed()) return nullptr;
    const auto shown = u.next();
    if (!shown) return nullptr;
    u.reply(*shown, 0);
    const auto wait = u.next();
    if (!wait) return nullptr;
    if (waiting != nullptr) *waiting = wait;
    EXPECT_TRUE(waitUntil([&] { return server->controlText(ConsoleControl::kRunningJobs) == running; }, 10000));
    return job;
  }

  // The job of a launch for `c`, opened to wait for its end and read its exit code.
  HANDLE startedJob(RawClient& c, const char* name, std::string* started = nullptr) {
    EXPECT_TRUE(c.secure());
    const std::optional<LoginReply> menu = c.login("", "          ");
    if (!menu) return nullptr;
    EXPECT_TRUE(c.send(launchRequest(tokenFor(*menu, name))));
    std::string pid;
    lines->next(&pid);
    if (started != nullptr) *started = pid;
    if (pid.empty()) return nullptr;
    return OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, static_cast<DWORD>(std::stoul(pid)));
  }

  // The server's clock at a minute of 10:00 to 10:59, taken at the server's next turns; with a
  // run mode, the file's, which the console shows once that minute's work has run.
  void minute(int m, char mode = 0, const std::string& day = "2026030210") {
    if (mode != 0) {
      server->settings().r1.CFG_RUN_MODE = mode;
      server->saveSettings();
    }
    server->setClock(day + zeroPadded(m, 2));
    RawClient tick(server->port());
    EXPECT_TRUE(tick.askKey().has_value());
    if (mode == 0) return;
    const int button = mode == '2' ? ConsoleControl::kModeDeny : ConsoleControl::kModeNormal;
    EXPECT_TRUE(waitUntil([&] { return server->checked(button); }, 20000)) << "minute " << m;
  }

  std::unique_ptr<TestServer> server;
  std::unique_ptr<JobLines> lines;
};

// Run mode '4' in the file tells every job to stop at each load; the job ends its session itself.
TEST_F(ServerJobEnds, RunModeFourInTheFileStopsTheRunningJobs) {
  RawClient c(server->port());
  UserSession u(c);
  const HANDLE job = waitingJob(c, u);
  ASSERT_NE(job, nullptr);
  server->settings().r1.CFG_RUN_MODE = '4';
  server->saveSettings();
  server->setClock("202603021001");
  RawClient tick(server->port());
  ASSERT_TRUE(tick.askKey().has_value());
  EXPECT_TRUE(u.closedByJob()) << "the stop order ends the job's session";
  EXPECT_EQ(WaitForSingleObject(job, 20000), WAIT_OBJECT_0) << "the job ended by itself";
  CloseHandle(job);
  EXPECT_TRUE(waitUntil([&] { return server->controlText(ConsoleControl::kRunningJobs) == "0000"; }, 10000));
  EXPECT_TRUE(server->checked(ConsoleControl::kModeTerminate));
}

// Supervision on the moved clock: a job idle past its limit gets a stop order, a second one a
// minute later, and is terminated at the check after that.
TEST_F(ServerJobEnds, AnIdleJobGetsTwoStopOrdersAndIsThenTerminated) {
  RawClient c(server->port());
  UserSession u(c);
  const HANDLE job = waitingJob(c, u, "IDLE");
  ASSERT_NE(job, nullptr);
  minute(2);
  EXPECT_TRUE(server->waitForLog("Timeout Stop Sent to: SRVJOB  Job#", 20000));
  EXPECT_TRUE(u.closedByJob()) << "the stop order ends the job's session; the job itself lingers";
  minute(3);
  EXPECT_TRUE(server->waitForLog("Timeout Stop Sent to: SRVJOB  Job#", 20000, 2));
  EXPECT_EQ(WaitForSingleObject(job, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  minute(4);
  EXPECT_TRUE(server->waitForLog("TERMINATING1 JOB#", 20000));
  EXPECT_EQ(WaitForSingleObject(job, 10000), WAIT_OBJECT_0);
  CloseHandle(job);
}

// A job that reported its end but still runs is killed only after a whole minute as a zombie;
// one that ended with exit code 259 has ended and is never killed.
TEST_F(ServerJobEnds, AZombieIsKilledOnlyAfterAWholeMinuteAndExitCode259EndsCleanly) {
  HANDLE jobs[2] = {};
  const char* names[] = {"DONE", "EXIT"};
  for (int i = 0; i < 2; ++i) {
    RawClient c(server->port());
    UserSession u(c);
    const int ends = server->countInLog("GOOD EoJ JOB#");
    jobs[i] = startedJob(c, names[i]);
    ASSERT_NE(jobs[i], nullptr) << names[i];
    runJob(u);
    ASSERT_TRUE(server->waitForLog("GOOD EoJ JOB#", 20000, ends + 1)) << names[i];
  }
  ASSERT_EQ(WaitForSingleObject(jobs[1], 20000), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeProcess(jobs[1], &code);
  EXPECT_EQ(code, 259u);
  minute(1, '2');
  EXPECT_EQ(WaitForSingleObject(jobs[0], 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "not killed at its first check";
  EXPECT_EQ(server->countInLog("KILLING DEAD JOB#"), 0);
  minute(2, '3');
  EXPECT_TRUE(server->waitForLog("KILLING DEAD JOB#", 20000));
  EXPECT_EQ(WaitForSingleObject(jobs[0], 10000), WAIT_OBJECT_0);
  minute(3, '2');
  EXPECT_EQ(server->countInLog("KILLING DEAD JOB#"), 1) << "the ended one was never killed, nor the killed one again";
  for (HANDLE h : jobs) CloseHandle(h);
}

// With a job running the operator is asked first: Cancel keeps the server and the job, and a
// second close asks again.
TEST_F(ServerJobEnds, ShutdownAsksWhileAJobRunsAndCancelKeepsServerAndJob) {
  RawClient c(server->port());
  UserSession u(c);
  const HANDLE job = waitingJob(c, u);
  ASSERT_NE(job, nullptr);
  {
    BoxWatcher boxes(server->processId(), IDCANCEL);
    server->stop(0);
    ASSERT_TRUE(boxes.waitFor(1));
    EXPECT_EQ(boxes.seen()[0].title, "SHUTDOWN - ARE YOU SURE?");
  }
  RawClient after(server->port());
  EXPECT_TRUE(after.askKey().has_value()) << "Cancel keeps the server";
  EXPECT_EQ(WaitForSingleObject(job, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the job runs on";
  // The window closed again asks again; OK now ends the server and its job.
  BoxWatcher again(server->processId(), IDOK);
  EXPECT_EQ(server->stop(), 0);
  EXPECT_EQ(again.seen().size(), 1u);
  EXPECT_EQ(WaitForSingleObject(job, 10000), WAIT_OBJECT_0);
  CloseHandle(job);
}

TEST_F(ServerJobEnds, ShutdownWithOkEndsTheJobWithTheServer) {
  RawClient c(server->port());
  UserSession u(c);
  const HANDLE job = waitingJob(c, u);
  ASSERT_NE(job, nullptr);
  BoxWatcher boxes(server->processId(), IDOK);
  EXPECT_EQ(server->stop(), 0);
  EXPECT_EQ(boxes.seen().size(), 1u);
  EXPECT_EQ(WaitForSingleObject(job, 10000), WAIT_OBJECT_0) << "the server's end ended its job";
  CloseHandle(job);
  EXPECT_TRUE(u.closedByJob());
  EXPECT_EQ(server->countInLog("SHUTDOWN EoJ JOB#        1 " + std::string(kJobProgram) + "  For"), 1)
      << "the log says the job ended with the server";
  EXPECT_EQ(server->countInLog("Term Process:"), 0) << "it ended by itself, in time";
}

// The kill dialog acts on the job its row shows: with "Idle-15min" the one row is the table's
// second job, which Kill ends (it answers "M" and is terminated) while the first runs on; then, on
// the first, F12 switches its log on, the time-out and Alt+N do nothing and Alt+T stops it, as
// "Ask it to Terminate" stops a third.
TEST_F(ServerJobEnds, TheKillDialogActsOnTheJobOfTheSelectedRowWhateverTheFilter) {
  RawClient firstClient(server->port()), secondClient(server->port());
  UserSession first(firstClient), second(secondClient);
  std::optional<Call> working;
  std::string firstPid, secondPid;
  const HANDLE firstJob = waitingJob(firstClient, first, "ORDERS", "0001", &working, &firstPid);
  ASSERT_NE(firstJob, nullptr);
  const HANDLE secondJob = waitingJob(secondClient, second, "OTHER", "0002", nullptr, &secondPid);
  ASSERT_NE(secondJob, nullptr);
  const HWND list = GetDlgItem(server->console(), ConsoleControl::kJobList);
  ASSERT_TRUE(waitUntil([&] { return itemCount(list) == 2; }, 10000)) << itemCount(list);
  EXPECT_EQ(cellText(list, 0, 5), zeroPadded(std::stol(firstPid), 9)) << "table order";
  EXPECT_EQ(cellText(list, 1, 6), "OTHER");

  // Twenty minutes on, the first job's user works again; the second stays idle.
  minute(20);
  first.reply(*working, 1);
  working = first.next();
  ASSERT_TRUE(working);
  clickButton(GetDlgItem(server->console(), ConsoleControl::kShowIdle15));
  ASSERT_TRUE(waitUntil([&] { return itemCount(list) == 1 && cellText(list, 0, 6) == "OTHER"; }, 10000));
  EXPECT_EQ(cellText(list, 0, 5), zeroPadded(std::stol(secondPid), 9));
  EXPECT_EQ(cellText(list, 0, 0).substr(cellText(list, 0, 0).size() - 5), "-IDLE");

  const auto dialog = [&]() {
    doubleClickRow(list, 0);
    return waitForWindow(server->processId(), "Kill Running Task", 10000);
  };
  HWND kill = dialog();
  ASSERT_NE(kill, nullptr);
  EXPECT_EQ(trimmed(shownText(descendant(kill, 109))), "OTHER") << "the selected row's job";
  EXPECT_EQ(trimmed(shownText(descendant(kill, 105))), "127.0.0.1");
  EXPECT_EQ(trimmed(shownText(descendant(kill, 107))), "SRVJOB");
  clickButton(descendantOfClass(kill, "Button", "Kill Immediate"));
  EXPECT_TRUE(server->waitForLog("Operator's order K to Job#"));
  EXPECT_TRUE(server->waitForLog("KILL! Can't SEND Client!: Socket", 20000)) << "the job answered \"M\"";
  EXPECT_EQ(WaitForSingleObject(secondJob, 10000), WAIT_OBJECT_0);
  EXPECT_TRUE(second.closedByJob());
  EXPECT_EQ(WaitForSingleObject(firstJob, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the other job runs on";

  clickButton(GetDlgItem(server->console(), ConsoleControl::kShowAll));
  ASSERT_TRUE(waitUntil([&] { return itemCount(list) == 1 && cellText(list, 0, 6) == "ORDERS"; }, 10000));
  EventLogCursor cursor;
  kill = dialog();
  ASSERT_NE(kill, nullptr);
  EXPECT_EQ(trimmed(shownText(descendant(kill, 109))), "ORDERS");
  // A key goes to the control with the focus, as the keyboard gives it. The dialog may show a
  // moment before its keys are set up; a key it did not take leaves it open, and is given again.
  const auto keyUntilClosed = [](HWND dialog, UINT message, WPARAM key, LPARAM data) {
    for (int tries = 0; tries < 5; ++tries) {
      GUITHREADINFO focus{};
      focus.cbSize = sizeof focus;
      GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &focus);
      const HWND target = message == WM_SYSCOMMAND || focus.hwndFocus == nullptr ? dialog : focus.hwndFocus;
      PostMessageA(target, message, key, data);
      if (message == WM_KEYDOWN) PostMessageA(target, WM_KEYUP, key, data | 0xC0000000);
      if (waitUntil([&] { return !IsWindowVisible(dialog); }, 2000)) return true;
    }
    return false;
  };
  EXPECT_TRUE(keyUntilClosed(kill, WM_KEYDOWN, VK_F12, 0x00580001));
  EXPECT_TRUE(server->waitForLog("Operator's order L to Job#")) << "F12 asks for the job's log";
  EXPECT_TRUE(waitUntil([&] { return !withLabel(cursor.newLines(), "Log---ON").empty(); }, 10000))
      << "F12 switched the job's log on";

  kill = dialog();
  ASSERT_NE(kill, nullptr);
  EXPECT_TRUE(waitUntil([&] { return !IsWindowVisible(kill); }, 25000)) << "the dialog's 15 seconds";
  EXPECT_EQ(WaitForSingleObject(firstJob, 2000), static_cast<DWORD>(WAIT_TIMEOUT)) << "the time-out does nothing";
  EXPECT_EQ(server->countInLog("Waiting for the operator: Kill Running Task"), 3) << "each pause is logged";

  // Alt+N lets the job run; Alt+T asks it to end, as "Ask it to Terminate" does.
  const auto altKey = [&](HWND window, char letter) {
    EXPECT_TRUE(keyUntilClosed(window, WM_SYSCOMMAND, SC_KEYMENU, letter)) << letter;
  };
  kill = dialog();
  ASSERT_NE(kill, nullptr);
  altKey(kill, 'n');
  EXPECT_EQ(WaitForSingleObject(firstJob, 2000), static_cast<DWORD>(WAIT_TIMEOUT)) << "let it run";
  EXPECT_EQ(server->countInLog("Operator's order"), 2) << "K and L only";
  kill = dialog();
  ASSERT_NE(kill, nullptr);
  altKey(kill, 't');
  EXPECT_TRUE(server->waitForLog("Operator's order S to Job#"));
  EXPECT_TRUE(first.closedByJob()) << "the stop order ends the job's session";
  EXPECT_EQ(WaitForSingleObject(firstJob, 20000), WAIT_OBJECT_0) << "the job ended by itself";

  RawClient thirdClient(server->port());
  UserSession third(thirdClient);
  const HANDLE thirdJob = waitingJob(thirdClient, third, "ORDERS", "0001");
  ASSERT_NE(thirdJob, nullptr);
  ASSERT_TRUE(waitUntil([&] { return itemCount(list) == 1; }, 10000));
  kill = dialog();
  ASSERT_NE(kill, nullptr);
  clickButton(descendantOfClass(kill, "Button", "Ask it to Terminate"));
  EXPECT_TRUE(server->waitForLog("Operator's order S to Job#", 10000, 2));
  EXPECT_TRUE(third.closedByJob());
  EXPECT_EQ(WaitForSingleObject(thirdJob, 20000), WAIT_OBJECT_0);
  EXPECT_TRUE(waitUntil([&] { return itemCount(list) == 0; }, 10000));
  for (HANDLE h : {firstJob, secondJob, thirdJob}) CloseHandle(h);
}

// Ages count on across midnight: a job last active at 23:58 with a 10-minute limit is left alone
// at 00:07 and told to stop at 00:10, though no turn ran at midnight to change the day; the next
// midnight changes it, and asks no update server when none is set.
TEST_F(ServerJobEnds, AJobActiveAt2358Is12MinutesIdleAt0010) {
  minute(58, 0, "2026030223");
  RawClient c(server->port());
  UserSession u(c);
  const HANDLE job = waitingJob(c, u, "LONGIDLE");
  ASSERT_NE(job, nullptr);
  minute(7, 0, "2026030300");
  minute(8, 0, "2026030300");
  EXPECT_EQ(server->countInLog("Timeout Stop Sent to:"), 0) << "9 and 10 minutes are within the limit";
  minute(10, 0, "2026030300");
  EXPECT_TRUE(server->waitForLog("Timeout Stop Sent to: SRVJOB  Job#", 20000));
  EXPECT_TRUE(u.closedByJob());
  EXPECT_EQ(server->countInLog("DATE CHANGE"), 0) << "no time was taken at midnight";
  EXPECT_EQ(WaitForSingleObject(job, 20000), WAIT_OBJECT_0);
  CloseHandle(job);
  // The next midnight the server is awake for changes the day; with no update host it asks none.
  minute(0, 0, "2026030400");
  EXPECT_TRUE(server->waitForLog("20260304============  DATE CHANGE  ===============06.7.186", 20000));
  EXPECT_EQ(server->countInLog("Update check"), 0);
}

// A restart of the socket layer with two jobs running drops their status links: no job, launch
// or socket entry is left whose socket is gone, and the jobs are watched as zombies to their end.
TEST_F(ServerJobEnds, ASocketLayerRestartWithTwoJobsLeavesNoEntryWhoseSocketIsGone) {
  RawClient firstClient(server->port()), secondClient(server->port());
  UserSession first(firstClient), second(secondClient);
  const HANDLE firstJob = waitingJob(firstClient, first, "ORDERS", "0001");
  ASSERT_NE(firstJob, nullptr);
  const HANDLE secondJob = waitingJob(secondClient, second, "OTHER", "0002");
  ASSERT_NE(secondJob, nullptr);
  server->askWaitFaults(1, 10004, 6);
  ASSERT_TRUE(server->waitForLog("Socket Status fetch fail! Restarting winsock", 20000));
  EXPECT_TRUE(waitUntil([&] { return server->controlText(ConsoleControl::kRunningJobs) == "0000"; }, 10000));
  EXPECT_TRUE(waitUntil([&] { return server->listItems(ConsoleControl::kSocketList).size() == 2; }, 10000))
      << "only the two listeners opened again: " << server->listItems(ConsoleControl::kSocketList).size();
  const HWND list = GetDlgItem(server->console(), ConsoleControl::kJobList);
  EXPECT_TRUE(waitUntil([&] { return itemCount(list) == 0; }, 10000)) << "the job list is empty";
  minute(1);
  minute(2);
  minute(3);
  for (HANDLE h : {firstJob, secondJob}) {
    EXPECT_EQ(WaitForSingleObject(h, 20000), WAIT_OBJECT_0) << "a zombie's process ends or is killed";
    CloseHandle(h);
  }
  minute(4);
  EXPECT_EQ(server->controlText(ConsoleControl::kZombies), "000") << "its handles closed";
  EXPECT_TRUE(first.closedByJob());
  EXPECT_TRUE(second.closedByJob());
}

}  // namespace
}  // namespace qv::test
