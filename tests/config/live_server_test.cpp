// The tool beside the real server in one prefix, one server for all cases: while the settings sheet
// is open the server keeps the settings it loaded last (the tool holds record 1), a user added in
// the tool logs in at once, the default password typed into the sheet reaches the server once the
// tool is done, and neither password's bytes are in the files; /D denies new clients at the next
// minute and /O lets them in again; /DT stops a running job within a minute; the tool ended in the
// middle of a save leaves the server running, the database whole and no lock held; a changed port
// is saved with a notice that it takes effect at the restart; and the tool installed in the server's
// folder opens while it runs, the server closed meanwhile ending its process.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <memory>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "config/panels/PSUADDUP.h"
#include "tests/config/config_tool.h"
#include "tests/server/job_session.h"
#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/program_windows.h"
#include "tests/support/raw_client.h"

namespace qv::test {
namespace {

// The Server page's title and default password, by their field numbers.
constexpr int kTitleField = 1, kPortField = 6, kDenyNewField = 10, kDefaultPasswordField = 19, kUsersPage = 2;
constexpr int kApply = 0x3021;

class LiveServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = std::make_unique<TestServer>("qv_config_live_server");
    server->createFiles();
    ASSERT_TRUE(server->start());
  }
  static void TearDownTestSuite() { server.reset(); }

  // The server loads its settings at the next minute of its clock, which the next request sees.
  static void nextMinute() {
    server->setClock("2026030210" + zeroPadded(++minute, 2));
    RawClient tick(server->port());
    ASSERT_TRUE(tick.askKey().has_value()) << "the server answers after its settings load";
  }

  // Each login from an address of its own: failed logins put their address on hold.
  static std::string loginStatus(std::string_view user, std::string_view password) {
    RawClient c(server->port(), "127.0.0." + std::to_string(++address));
    if (!c.secure()) return "no link";
    const std::optional<server::LoginReply> r = c.login(user, password);
    return r ? statusOf(*r) : "no reply";
  }

  static bool userStored(std::string_view id) {
    UserRecord u = user(id);
    server->files().io("01", u);
    const bool found = server->files().io("06", u) == "00";
    server->files().io("04", u);
    return found;
  }

  static std::string filesBytes() {
    const std::string db = server->files().database();
    return ScratchDirectory::read(db) + ScratchDirectory::read(db + "-journal") +
           ScratchDirectory::read(server->filesFolder() + "\\SERVER.LCK");
  }

  static std::unique_ptr<TestServer> server;
  static int minute, address;
};

std::unique_ptr<TestServer> LiveServer::server;
int LiveServer::minute = 0;
int LiveServer::address = 10;

TEST_F(LiveServer, TheServerKeepsItsSettingsWhileTheSheetIsOpenAndAUserAddedLogsInAtOnce) {
  {
    RunningTool tool;
    ASSERT_TRUE(tool.ok());
    BoxWatcher boxes(tool.processId(), IDCANCEL, true);
    ASSERT_NE(tool.sheet(), nullptr);

    // A user added in the tool logs in at once: the server reads the users file at each login.
    tool.showPage(kUsersPage);
    clickButton(tool.sheetButton("Add ..."));
    const HWND dialog = tool.window("Registered User Add/Update");
    ASSERT_NE(dialog, nullptr);
    const auto field = [&](int n) { return dialogField(dialog, PSUADDUP_P2, n); };
    typeInto(field(1), "walker");
    typeInto(field(2), "WALKER");
    typeInto(field(3), "WALT");
    typeInto(field(4), "Wa1k1ng");
    focusOn(field(1));  // the field is left, as the mouse on OK leaves it
    clickButton(descendantOfClass(dialog, "Button", "OK"));
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); }, kToolWait));
    // The tool writes the user once its dialog has gone, and may answer the sheet's messages
    // while the dialog closes: the record in the file says when it is written.
    ASSERT_TRUE(waitUntil([] { return userStored("WALKER"); }, kToolWait)) << "the user is written";
    EXPECT_EQ(loginStatus("WALKER", "Wa1k1ng"), "0000");
    EXPECT_EQ(loginStatus("WALKER", "WA1K1NG"), "0001");

    // Deny new clients and a default password, applied: the sheet stays open and holds record 1.
    tool.showPage(0);
    clickButton(tool.sheetField(kDenyNewField));
    typeInto(tool.sheetField(kDefaultPasswordField), "Gate42");
    tool.pressSheet(kApply);
    ASSERT_TRUE(waitUntil([&] { return storedSettings(server->files()).r1.CFG_RUN_MODE == '2'; }, kToolWait));
    ASSERT_TRUE(untilWaiting(tool.sheet(), kToolWait)) << "the save is done and the lock taken again";
    Settings probe{};
    ASSERT_EQ(server->files().cfg("03", 1, probe), "00");
    EXPECT_EQ(server->files().cfg("09", 1, probe), "9L") << "the tool holds record 1";
    server->files().cfg("04", 1, probe);
    nextMinute();
    EXPECT_EQ(loginStatus("WALKER", "Wa1k1ng"), "0000") << "the server keeps the settings it loaded last";
    EXPECT_FALSE(server->checked(ConsoleControl::kModeDeny));
    tool.pressSheet(IDOK);
    ASSERT_EQ(tool.exitCode(), 0);
    EXPECT_TRUE(boxes.seen().empty());
  }
  nextMinute();
  EXPECT_EQ(loginStatus("WALKER", "Wa1k1ng"), "0102") << "record 1 let go, the server loads it";
  EXPECT_TRUE(waitUntil([] { return server->checked(ConsoleControl::kModeDeny); }, 5000));
  RunningTool open("/O");
  ASSERT_EQ(open.exitCode(), 0);
  nextMinute();
  EXPECT_EQ(loginStatus("", "Gate42"), "0000") << "the default password typed into the sheet";
  EXPECT_EQ(loginStatus("", "gate42"), "0001");
  const std::string bytes = filesBytes();
  for (const char* password : {"Gate42", "Wa1k1ng"})
    EXPECT_EQ(bytes.find(password), std::string::npos) << password << " in the files";
}

TEST_F(LiveServer, DenyingNewClientsFromABatchFileAndLettingThemInAgain) {
  const struct {
    const char* tail;
    const char* status;
  } runs[] = {{"/D", "0102"}, {"/O", "0000"}};
  for (const auto& run : runs) {
    RunningTool tool(run.tail);
    ASSERT_TRUE(tool.ok());
    BoxWatcher boxes(tool.processId(), IDCANCEL, true);
    ASSERT_EQ(tool.exitCode(), 0) << run.tail;
    EXPECT_TRUE(boxes.seen().empty()) << run.tail;
    nextMinute();
    EXPECT_EQ(loginStatus("WALKER", "Wa1k1ng"), run.status) << run.tail;
  }
}

// A new listening port is saved with a box that says the server takes it at its next start; a save
// that leaves the port alone tells nothing. The running server, once it has loaded the new
// settings, goes on listening where it did, and its console says so.
TEST_F(LiveServer, AChangedPortIsSavedWithANoticeThatItTakesEffectAtTheServersRestart) {
  {
    RunningTool tool;
    ASSERT_TRUE(tool.ok());
    BoxWatcher boxes(tool.processId(), IDOK);
    ASSERT_NE(tool.sheet(), nullptr);
    typeInto(tool.sheetField(kPortField), "4999");
    tool.pressSheet(kApply);
    ASSERT_TRUE(boxes.waitFor(1, kToolWait)) << "no notice";
    EXPECT_EQ(boxes.seen()[0].title, "Server Configuration");
    EXPECT_NE(boxes.seen()[0].text.find("The listening port was changed to 4999."), std::string::npos)
        << boxes.seen()[0].text;
    EXPECT_NE(boxes.seen()[0].text.find("Requires Server shutdown/restart to take effect."), std::string::npos);
    EXPECT_EQ(std::string(storedSettings(server->files()).r1.CFG_LISTEN_PORT, 4), "4999");
    ASSERT_TRUE(untilWaiting(tool.sheet(), kToolWait));
    typeInto(tool.sheetField(kTitleField), "Port told");
    tool.pressSheet(IDOK);
    ASSERT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(trimmed(storedSettings(server->files()).r1.CFG_TITLE), "Port told");
    EXPECT_EQ(boxes.seen().size(), 1u) << "a save that leaves the port alone tells nothing";
  }
  nextMinute();
  EXPECT_EQ(loginStatus("WALKER", "Wa1k1ng"), "0000") << "the running server listens where it did";
  EXPECT_EQ(server->controlText(ConsoleControl::kPort), std::to_string(server->port()));
  // The port put back, for the cases after this one.
  Settings s{};
  ASSERT_EQ(server->files().cfg("03", 1, s), "00");
  ASSERT_EQ(server->files().cfg("06", 1, s), "00");
  std::memcpy(s.r1.CFG_LISTEN_PORT, portField(server->port()).data(), 4);
  EXPECT_EQ(server->files().cfg("11", 1, s), "00");
  server->files().cfg("04", 1, s);
}

TEST_F(LiveServer, TheToolEndedInTheMiddleOfASaveLeavesTheServerAndTheFilesWhole) {
  // Ended as soon as OK is pressed, and once Apply has rewritten record 1 but may not have come to
  // records 2 and 3 and the release of the lock.
  for (const int button : {IDOK, kApply}) {
    const std::string title = "Ended after " + std::to_string(button);
    auto tool = std::make_unique<RunningTool>();
    ASSERT_TRUE(tool->ok());
    ASSERT_NE(tool->sheet(), nullptr);
    typeInto(tool->sheetField(kTitleField), title);
    tool->pressSheet(button);
    if (button == kApply) {
      EXPECT_TRUE(waitUntil([&] { return trimmed(storedSettings(server->files()).r1.CFG_TITLE) == title; },
                            kToolWait));
    }
    tool.reset();  // the program is ended where it stands
    nextMinute();
    EXPECT_EQ(loginStatus("WALKER", "Wa1k1ng"), "0000") << "the server runs and reads its files";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(server->files().database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(db, 10000);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
    Settings s{};
    ASSERT_EQ(server->files().cfg("03", 1, s), "00");
    EXPECT_EQ(server->files().cfg("09", 1, s), "00") << "no lock is left on record 1";
    server->files().cfg("05", 1, s);
    server->files().cfg("04", 1, s);
  }
}

// /DT with a job running: the server tells its jobs to stop at the next minute of its clock, and the
// job ends its session; /O lets clients in again.
TEST_F(LiveServer, TerminatingFromABatchFileStopsTheRunningJobWithinAMinute) {
  ApplicationArea a = application("0090", "DTJOB");
  setText(a.APP_RECORD.APP_EXECUTABLE, server->installProgram("qv_server_job.exe"));
  setText(a.APP_RECORD.APP_LAUNCH_LIMIT, "999");
  a.APP_RECORD.APP_AVAILABILITY = 'D';
  server->addApplication(a);
  UserRecord u = user("DTUSER", "JOBS", "Dt2Jobs");
  u.USR_DEFAULT_MENU = '0';
  u.USR_BLOCKED = '0';
  std::memset(u.USR_MENU_ITEM, ' ', sizeof u.USR_MENU_ITEM);
  setText(u.USR_MENU_ITEM[0].USR_ITEM, "0090");
  setText(u.USR_MENU_ITEM[0].USR_ITEM_RUN_LIMIT, "999");
  server->addUser(u);
  RawClient c(server->port(), "127.0.0." + std::to_string(++address));
  ASSERT_TRUE(c.secure());
  const std::optional<server::LoginReply> menu = c.login("DTUSER", "Dt2Jobs");
  ASSERT_TRUE(menu.has_value());
  ASSERT_EQ(statusOf(*menu), "0000");
  ASSERT_TRUE(c.send(launchRequest(tokenFor(*menu, "DTJOB"))));
  UserSession session(c);
  ASSERT_TRUE(session.keyed());
  const auto shown = session.next();
  ASSERT_TRUE(shown);
  session.reply(*shown, 0);
  ASSERT_TRUE(session.next()) << "the job waits for its user";
  ASSERT_TRUE(waitUntil([] { return server->controlText(ConsoleControl::kRunningJobs) == "0001"; }, 10000));
  {
    RunningTool tool("/DT");
    ASSERT_TRUE(tool.ok());
    ASSERT_EQ(tool.exitCode(), 0);
  }
  nextMinute();
  EXPECT_TRUE(session.closedByJob()) << "the stop order ends the job's session";
  EXPECT_TRUE(waitUntil([] { return server->controlText(ConsoleControl::kRunningJobs) == "0000"; }, 20000));
  EXPECT_TRUE(server->checked(ConsoleControl::kModeTerminate));
  RunningTool normal("/O");
  ASSERT_TRUE(normal.ok());
  ASSERT_EQ(normal.exitCode(), 0);
  nextMinute();
  EXPECT_TRUE(waitUntil([] { return server->checked(ConsoleControl::kModeNormal); }, 10000));
}

// Last, on files of its own (the tool follows "Location"): a server started while the sheet holds
// record 1 says on its console that it waits, listens on nothing meanwhile, and once the sheet is
// closed runs on the settings (their port and title), never on defaults no one set.
TEST(HeldSettings, AServerStartedWhileTheSheetIsOpenWaitsAndThenRunsOnTheSettings) {
  TestServer server("qv_config_held_settings");
  server.createFiles();
  RunningTool tool;
  ASSERT_TRUE(tool.ok());
  BoxWatcher boxes(tool.processId(), IDCANCEL, true);
  ASSERT_NE(tool.sheet(), nullptr);
  ASSERT_TRUE(server.launch());
  EXPECT_TRUE(waitUntil([&] { return server.controlText(ConsoleControl::kStatusLine) == "Settings held by QVCONFIG: waiting..."; },
                        20000))
      << server.controlText(ConsoleControl::kStatusLine);
  EXPECT_FALSE(reachable("127.0.0.1", server.port())) << "no listener while the settings are held";
  EXPECT_FALSE(reachable("127.0.0.1", 1875)) << "nor one on the default port";
  // The server's console came up over the sheet.
  ASSERT_TRUE(tool.endSheet(IDOK)) << "the tool ends on OK";
  EXPECT_TRUE(waitUntil([&] { return server.controlText(ConsoleControl::kPort) == std::to_string(server.port()); }, 30000))
      << "the port of the settings, not " << server.controlText(ConsoleControl::kPort);
  RawClient c(server.port(), "127.0.0.1", 10000);
  EXPECT_TRUE(c.connected() && c.askKey().has_value());
  EXPECT_EQ(server.controlText(ConsoleControl::kStatusLine), "");
  EXPECT_EQ(server.stop(), 0);
}

// QVCONFIG /? as the administrator types it: the switch help shows, and Exit ends the tool.
void switchHelpShownAndLeft(const std::string& program) {
  RunningTool help("/?", program);
  ASSERT_TRUE(help.ok());
  const HWND shown = help.window("Command Line Switches");
  ASSERT_NE(shown, nullptr) << "the switch help, exit " << help.exitCode(0);
  clickButton(descendantOfClass(shown, "Button", "Exit"));
  EXPECT_EQ(help.exitCode(), 0);
}

// Installed as a shop installs it: QVCONFIG.exe beside the running QVSERVER.exe, in the server's
// folder. Its switch help and its sheet open while the server runs, and the server closed by its
// window while the sheet holds the settings and a client is connected ends its process.
TEST(BesideTheServer, TheToolInTheServersFolderOpensWhileItRunsAndTheServerClosedMeanwhileEnds) {
  TestServer server("qv_config_beside_server");
  server.createFiles();
  ASSERT_TRUE(server.start());
  const std::string program = server.installProgram("QVCONFIG.exe");
  switchHelpShownAndLeft(program);
  RunningTool tool("", program);
  ASSERT_TRUE(tool.ok());
  BoxWatcher boxes(tool.processId(), IDCANCEL, true);
  ASSERT_NE(tool.sheet(), nullptr) << "the sheet, exit " << tool.exitCode(0);
  RawClient c(server.port());
  ASSERT_TRUE(c.secure());
  EXPECT_EQ(server.stop(), 0) << "the server's process ends with its window";
  EXPECT_TRUE(tool.endSheet(IDOK)) << "the tool ends on OK";
  EXPECT_TRUE(boxes.seen().empty());
}

// The administrator's walk on one machine: QVSERVER.exe runs; QVCONFIG.exe, beside it in its
// folder, shows its switch help and then its sheet; a new title typed and saved with OK reaches
// the users at the server's next minute; and one click on the server's close box ends its
// process, the listener with it.
TEST(AdministratorsWalk, TheToolChangesTheRunningServersTitleAndOneCloseOfTheServersWindowEndsIt) {
  TestServer server("qv_config_walk");
  setText(server.settings().r1.CFG_DEFAULT_PASSWORD, "          ");  // the open default menu
  server.createFiles();
  ASSERT_TRUE(server.start());
  const std::string program = server.installProgram("QVCONFIG.exe");
  switchHelpShownAndLeft(program);
  {
    RunningTool tool("", program);
    ASSERT_TRUE(tool.ok());
    BoxWatcher boxes(tool.processId(), IDCANCEL, true);
    ASSERT_NE(tool.sheet(), nullptr) << "the sheet while the server runs, exit " << tool.exitCode(0);
    typeInto(tool.sheetField(kTitleField), "Walked Title");
    EXPECT_TRUE(tool.endSheet(IDOK)) << "saved, the tool ends on OK";
    EXPECT_TRUE(boxes.seen().empty());
  }
  EXPECT_EQ(trimmed(storedSettings(server.files()).r1.CFG_TITLE), "Walked Title");
  server.setClock("202603021001");
  RawClient tick(server.port());
  ASSERT_TRUE(tick.askKey().has_value()) << "the server answers after its settings load";
  RawClient c(server.port(), "127.0.0.2");
  ASSERT_TRUE(c.secure());
  const std::optional<server::LoginReply> r = c.login("", "          ");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(statusOf(*r), "0000");
  EXPECT_EQ(trimmed(r->REPLY_TITLE), "Walked Title")
      << "the server loaded the saved settings at its next minute";

  EXPECT_EQ(server.closeOnce(), 0) << "one close ends the process";
  EXPECT_FALSE(reachable("127.0.0.1", server.port()));
}

}  // namespace
}  // namespace qv::test
