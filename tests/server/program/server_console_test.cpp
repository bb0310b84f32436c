// The console of the running QVSERVER.exe and what ends it: the configuration error box for each
// cause (the registry value missing, no settings record, a file that cannot be opened), the exit
// with no job running, and the automatic shutdown of the run mode "Shutdown after last client
// exits", whose countdown CSERVER ends the server or, on "Cancel", leaves it idling with "Deny
// new clients"; the console's "Log to file", which holds at the next start; and the symbol fonts of
// its marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display_number.h"
#include "tests/server/server_fixture.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/box_watcher.h"
#include "tests/support/raw_client.h"
#include "tests/support/started_program.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

constexpr int kCountdownSeconds = 102;  // CSERVER's field, after its first text

struct ConfigurationCase {
  const char* name;
  bool location, config, menus, users, addresses, record1;
  const char* message;  // the box's fourth line
};

// The console's activity arrow is a Wingdings character and the client's link mark a Webdings one:
// the machine has the fonts, so that the marks show and not letters of another font.
TEST(ServerConsole, TheSymbolFontsOfTheMarksAreOnTheMachine) {
  for (const char* face : {"Wingdings", "Webdings"}) {
    HFONT font = CreateFontA(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SYMBOL_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    ASSERT_NE(font, nullptr) << face;
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    char shown[LF_FACESIZE] = {};
    GetTextFaceA(dc, sizeof shown, shown);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    EXPECT_STREQ(shown, face) << "the font drawn for " << face;
  }
}

TEST(ServerConsole, EachConfigurationErrorShowsItsBoxAndEndsTheRun) {
  const std::vector<ConfigurationCase> cases = {
      {"no registry value", false, true, true, true, true, true, ""},
      {"no settings record", true, true, true, true, true, false, "01 No data in config file."},
      {"no settings file", true, false, true, true, true, true, "02 Can't open Config file."},
      {"no applications file", true, true, false, true, true, true, "03 Can't open Menu file."},
      {"no users file", true, true, true, false, true, true, "04 Can't open User file."},
      {"no addresses file", true, true, true, true, false, true, "05 Can't open Serial file."}};
  int n = 0;
  for (const ConfigurationCase& c : cases) {
    TestServer server("qv_server_config_" + std::to_string(++n));
    server.createFiles(c.config, c.menus, c.users, c.addresses, c.record1);
    if (!c.location) server.setLocation("");
    ASSERT_TRUE(server.launch()) << c.name;
    BoxWatcher boxes(server.processId(), IDOK);
    ASSERT_TRUE(boxes.waitFor(1, 20000)) << c.name;
    const SeenBox box = boxes.seen()[0];
    EXPECT_EQ(box.title, "CONFIGURATION ERROR:") << c.name;
    for (const char* line : {"Config Data not found,", "Please run the configuration utility.", "This program will now Exit.",
                             c.message})
      EXPECT_NE(box.text.find(line), std::string::npos) << c.name << ": " << box.text;
    EXPECT_EQ(server.exitCode(20000), 2) << c.name;
  }
}

class ServerShutdown : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<TestServer>("qv_server_shutdown");
    server->createFiles();
    ASSERT_TRUE(server->start());
  }

  // The run mode of the file reaches the server at the next minute of its clock.
  void runModeInFile(char mode) {
    server->settings().r1.CFG_RUN_MODE = mode;
    server->saveSettings();
    server->setClock("2026030210" + zeroPadded(++minute, 2));
    RawClient tick(server->port());
    ASSERT_TRUE(tick.askKey().has_value());
  }

  static HWND countdown() {
    HWND w = nullptr;
    waitUntil([&] { return (w = windowTitled("Server Shutdown in...")) != nullptr; }, 20000);
    return w;
  }

  std::unique_ptr<TestServer> server;
  int minute = 0;
};

TEST_F(ServerShutdown, ClosingTheConsoleWithNoJobEndsTheServerWithoutAQuestion) {
  BoxWatcher boxes(server->processId(), IDCANCEL);
  EXPECT_EQ(server->stop(), 0);
  EXPECT_TRUE(boxes.seen().empty()) << "no question while no job runs";
  EXPECT_NE(server->logFile().find("LOGGING STOPPED"), std::string::npos) << server->logFile();
}

TEST_F(ServerShutdown, TheCountdownEndsTheServerAndCancelLeavesItDenyingNewClients) {
  runModeInFile('1');
  HWND window = countdown();
  ASSERT_NE(window, nullptr) << "CSERVER once nobody is connected";
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "CSERVER"));
  std::string seconds;
  waitUntil([&] { return (seconds = controlTextOf(window, kCountdownSeconds)) == "09" || seconds == "08"; }, 5000);
  EXPECT_TRUE(seconds == "09" || seconds == "08") << "counting down: " << seconds;
  ASSERT_TRUE(pressButton(window, "Cancel"));
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(window); }, 10000));
  EXPECT_TRUE(waitUntil([&] { return server->checked(ConsoleControl::kModeDeny); }, 10000));
  EXPECT_FALSE(server->checked(ConsoleControl::kModeShutdown));
  EXPECT_TRUE(server->waitForLog("Waiting for the operator: Server Shutdown in..."));
  // The file still says "1": the next minute selects the shutdown again, and this time it runs out.
  runModeInFile('1');
  ASSERT_NE(countdown(), nullptr);
  EXPECT_EQ(server->exitCode(30000), 0) << "the countdown ran out";
}

// "Log to file" ticked on the console is the settings' choice from then on: the next start logs to
// the file from its first line, and one cleared starts without.
TEST(ServerLogChoice, TheConsolesLogToFileHoldsAtTheNextStart) {
  TestServer server("qv_server_log_choice");
  server.settings().r1.CFG_LOG_TO_FILE = '0';
  server.createFiles();
  ASSERT_TRUE(server.start());
  ASSERT_FALSE(server.checked(ConsoleControl::kLogToFile));
  server.click(ConsoleControl::kLogToFile);
  ASSERT_TRUE(waitUntil([&] { return server.checked(ConsoleControl::kLogToFile); }, 10000));
  ASSERT_TRUE(server.waitForLog("LOGGING STARTED"));
  ASSERT_EQ(server.stop(), 0);
  ASSERT_TRUE(server.start());
  EXPECT_TRUE(server.checked(ConsoleControl::kLogToFile)) << "ticked at the start";
  EXPECT_TRUE(server.waitForLog("LOGGING STARTED", 10000, 2)) << "logged from the start";
  server.click(ConsoleControl::kLogToFile);
  ASSERT_TRUE(waitUntil([&] { return !server.checked(ConsoleControl::kLogToFile); }, 10000));
  ASSERT_EQ(server.stop(), 0);
  ASSERT_TRUE(server.start());
  EXPECT_FALSE(server.checked(ConsoleControl::kLogToFile)) << "cleared at the start";
  EXPECT_EQ(server.countInLog("LOGGING STARTED"), 2);
  EXPECT_EQ(server.stop(), 0);
}

TEST_F(ServerShutdown, TheOperatorsRunModeOutlastsTheFileAndAHeldRecordKeepsTheSettings) {
  runModeInFile('2');
  ASSERT_TRUE(waitUntil([&] { return server->checked(ConsoleControl::kModeDeny); }, 10000));
  server->click(ConsoleControl::kModeNormal);
  ASSERT_TRUE(waitUntil([&] { return server->checked(ConsoleControl::kModeNormal); }, 10000));
  runModeInFile('2');
  RawClient after(server->port());
  ASSERT_TRUE(after.askKey().has_value());
  EXPECT_TRUE(server->checked(ConsoleControl::kModeNormal)) << "the file no longer steers the run mode";
  // The configuration tool holds record 1: the minute's load keeps the settings it had.
  Settings held{};
  ASSERT_EQ(server->files().cfg("03", 1, held), "00");
  ASSERT_EQ(server->files().cfg("09", 1, held), "00");
  server->setClock("2026030210" + zeroPadded(++minute, 2));
  for (int trip = 0; trip < 2; ++trip) {
    RawClient tick(server->port());
    EXPECT_TRUE(tick.askKey().has_value()) << "the server runs on";
  }
  server->files().cfg("05", 1, held);
  server->files().cfg("04", 1, held);
  BoxWatcher boxes(server->processId(), IDOK);
  EXPECT_TRUE(boxes.seen().empty());
  EXPECT_EQ(server->stop(), 0);
}

}  // namespace
}  // namespace qv::test
