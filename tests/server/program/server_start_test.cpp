// QVSERVER started as its administrator starts it, from a folder of its own with its INI file:
// its console, the ports it listens on (1875 for a configured port of 1024 or less, the status
// port always on 127.0.0.1), the interface of the INI file, a second server on the same port
// refused with its box, and the run mode set back to normal at start.
#include <gtest/gtest.h>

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

TEST(ServerStart, ListensOnThePortOfTheSettingsAndOnEveryInterfaceWithoutAnINIAddress) {
  const PortClaim defaults(1875, 2, kFixedPortsMs), lowest(1025, 2, kFixedPortsMs);
  ASSERT_EQ(defaults.port(), 1875) << "ports 1875 and 1876 are taken on this machine";
  ASSERT_EQ(lowest.port(), 1025) << "ports 1025 and 1026 are taken on this machine";
  TestServer server("qv_server_ports");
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

}  // namespace
}  // namespace qv::test
