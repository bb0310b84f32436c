// QVSERVER started as its administrator starts it, from a folder of its own with its INI file:
// its console, the ports it listens on (1875 for a configured port of 1024 or less, the status
// port always on 127.0.0.1), the interface of the settings or the INI file's in its place, a second
// server on the same port refused with its box, and the run mode set back to normal at start.
#include <gtest/gtest.h>

#include "common/fixed_text.h"

#include "tests/server/server_fixture.h"
#include "tests/support/box_watcher.h"
#include "tests/support/port_claim.h"
#include "tests/support/raw_client.h"
#include "tests/support/started_program.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

// The default port and the lowest configurable one are the same numbers in every run of the tests
// on the machine: a test that needs them waits until no other run holds them.
constexpr DWORD kFixedPortsMs = 120000;

bool answersKeyRequest(std::uint16_t port) {
  RawClient c(port, "127.0.0.1", 5000);
  return c.connected() && c.askKey().has_value();
}

void restartWithPort(TestServer& server, const char* field) {
  ASSERT_EQ(server.stop(), 0);
  std::memcpy(server.settings().r1.CFG_LISTEN_PORT, field, 4);
  server.saveSettings();
  ASSERT_TRUE(server.start()) << "port " << field;
}

TEST(ServerStart, ShowsItsConsoleListensOnBothPortsAndSetsTheRunModeBack) {
  const PortClaim defaults(1875, 2, kFixedPortsMs);
  ASSERT_EQ(defaults.port(), 1875) << "ports 1875 and 1876 are taken on this machine";
  TestServer server("qv_server_start");
  server.writeIni("[Server]\r\nMaximumClients=20\r\nListenAddress=127.0.0.1\r\n");
  setText(server.settings().r1.CFG_LISTEN_IP, "0.0.0.0");  // the INI file's address overrides it
  server.settings().r1.CFG_RUN_MODE = '2';
  std::memcpy(server.settings().r1.CFG_LISTEN_PORT, "0000", 4);
  server.createFiles();
  ASSERT_TRUE(server.start());
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "ASERVER"));
  EXPECT_EQ(server.controlText(ConsoleControl::kPort), "1875");
  EXPECT_EQ(server.controlText(ConsoleControl::kListenAddress), "127.0.0.1");
  EXPECT_NE(server.controlText(ConsoleControl::kVersionLine).find(" S:06.7.186 G:"), std::string::npos)
      << server.controlText(ConsoleControl::kVersionLine);
  EXPECT_TRUE(answersKeyRequest(1875));
  EXPECT_TRUE(reachable("127.0.0.1", 1876)) << "the status port is the client port + 1";
  EXPECT_FALSE(reachable("127.0.0.2", 1875)) << "the INI file names the one interface it listens on";
  EXPECT_EQ(server.storedRunMode(), "3") << "run mode 2 comes up 3, written back";
  EXPECT_TRUE(server.checked(ConsoleControl::kModeNormal));

  // A second server of the same files wants the same port: a box says why, and it ends.
  TestServer second("qv_server_second");
  second.setLocation(server.filesFolder() + "\\SCONFIG.CFG");
  ASSERT_TRUE(second.launch());
  BoxWatcher boxes(second.processId(), IDOK);
  ASSERT_TRUE(boxes.waitFor(1, 20000));
  EXPECT_NE(boxes.seen()[0].text.find("Can't open SERVER Port "), std::string::npos) << boxes.seen()[0].text;
  EXPECT_EQ(second.exitCode(20000), 0);
  server.setLocation(server.filesFolder() + "\\SCONFIG.CFG");
  EXPECT_EQ(server.stop(), 0);
}

// Without an address in the INI file the settings' listening IP holds: one interface, or every
// interface for 0.0.0.0 and for a value that does not begin with a digit.
TEST(ServerStart, ListensOnTheInterfaceOfTheSettingsWithoutAnINIAddress) {
  const struct {
    const char* setting;
    const char* shown;
    bool everyInterface;
  } kCases[] = {{"127.0.0.1", "127.0.0.1", false}, {"ALL", "0.0.0.0", true}};
  for (const auto& c : kCases) {
    TestServer server("qv_server_interface");
    setText(server.settings().r1.CFG_LISTEN_IP, c.setting);
    server.createFiles();
    ASSERT_TRUE(server.start()) << c.setting;
    EXPECT_EQ(server.controlText(ConsoleControl::kListenAddress), c.shown) << c.setting;
    RawClient own(server.port(), "127.0.0.1", 5000);
    EXPECT_TRUE(own.connected() && own.askKey().has_value()) << c.setting;
    EXPECT_EQ(reachable("127.0.0.2", server.port()), c.everyInterface) << c.setting;
    EXPECT_EQ(server.stop(), 0);
  }
}

TEST(ServerStart, ListensOnThePortOfTheSettingsAndOnEveryInterfaceWithoutAnINIAddress) {
  const PortClaim defaults(1875, 2, kFixedPortsMs), lowest(1025, 2, kFixedPortsMs);
  ASSERT_EQ(defaults.port(), 1875) << "ports 1875 and 1876 are taken on this machine";
  ASSERT_EQ(lowest.port(), 1025) << "ports 1025 and 1026 are taken on this machine";
  TestServer server("qv_server_ports");
  setText(server.settings().r1.CFG_LISTEN_IP, "0.0.0.0");
  std::memcpy(server.settings().r1.CFG_LISTEN_PORT, "1024", 4);
  server.createFiles();
  ASSERT_TRUE(server.start());
  EXPECT_EQ(server.controlText(ConsoleControl::kPort), "1875") << "1024 and below give 1875";
  EXPECT_EQ(server.controlText(ConsoleControl::kListenAddress), "0.0.0.0");
  EXPECT_TRUE(answersKeyRequest(1875));
  EXPECT_TRUE(reachable("127.0.0.2", 1875)) << "every interface";
  EXPECT_FALSE(reachable("127.0.0.2", 1876)) << "the status port stays on 127.0.0.1";
  restartWithPort(server, "1025");
  EXPECT_EQ(server.controlText(ConsoleControl::kPort), "1025");
  EXPECT_TRUE(answersKeyRequest(1025));
  EXPECT_TRUE(reachable("127.0.0.1", 1026));
  EXPECT_EQ(server.stop(), 0);
}

// The administrator's one click on the close box ends the process, as Exit does; the listener
// goes with it.
TEST(ServerStart, OneCloseOfTheWindowEndsTheProcess) {
  TestServer server("qv_server_close");
  server.createFiles();
  ASSERT_TRUE(server.start());
  EXPECT_EQ(server.closeOnce(), 0) << "one close ends the process";
  EXPECT_FALSE(reachable("127.0.0.1", server.port()));
}

}  // namespace
}  // namespace qv::test
