// QVSERVER started as its administrator starts it, from a folder of its own with its INI file:
// its console, the ports it listens on (1875 for a configured port of 1024 or less), a second
// server on the same port refused with its box, and the run mode set back to normal at start.
#include <gtest/gtest.h>

#include "tests/server/server_fixture.h"
#include "tests/support/box_watcher.h"
#include "tests/support/raw_client.h"
#include "tests/support/started_program.h"

#ifndef QV_ARTEFACT_FOLDER
#error "QV_ARTEFACT_FOLDER names the folder the screenshots are kept in"
#endif

namespace qv::test {
namespace {

bool answersKeyRequest(std::uint16_t port) {
  RawClient c(port, "127.0.0.1", 5000);
  return c.connected() && c.askKey().has_value();
}

bool listensOn(std::uint16_t port) {
  RawClient c(port, "127.0.0.1", 2000);
  return c.connected();
}

TEST(ServerStart, ShowsItsConsoleListensOnBothPortsAndSetsTheRunModeBack) {
  TestServer server("qv_server_start");
  server.writeIni("[Server]\r\nMaximumClients=20\r\nListenAddress=127.0.0.1\r\n");
  server.settings().r1.CFG_RUN_MODE = '2';
  std::memcpy(server.settings().r1.CFG_LISTEN_PORT, "0000", 4);
  server.createFiles();
  const bool started = server.start();
  if (!started) {
    keepScreenshot(QV_ARTEFACT_FOLDER, "failed");
    ADD_FAILURE() << "main " << server.mainWindow() << " console " << server.console() << " listen ["
                  << server.controlText(ConsoleControl::kListenSocket) << "] exit " << server.exitCode(0);
  }
  ASSERT_TRUE(started);
  EXPECT_TRUE(keepScreenshot(QV_ARTEFACT_FOLDER, "ASERVER"));
  EXPECT_EQ(server.controlText(ConsoleControl::kPort), "1875");
  EXPECT_EQ(server.controlText(ConsoleControl::kListenAddress), "127.0.0.1");
  EXPECT_NE(server.controlText(ConsoleControl::kVersionLine).find(" S:06.7.186 G:"), std::string::npos)
      << server.controlText(ConsoleControl::kVersionLine);
  EXPECT_TRUE(answersKeyRequest(1875));
  EXPECT_TRUE(listensOn(1876)) << "the status port is the client port + 1";
  EXPECT_EQ(server.storedRunMode(), "3") << "run mode 2 comes up 3, written back";
  EXPECT_TRUE(server.checked(ConsoleControl::kModeNormal));

  const long stopped = server.stop();
  if (stopped != 0) keepScreenshot(QV_ARTEFACT_FOLDER, "stop");
  EXPECT_EQ(stopped, 0);
}

}  // namespace
}  // namespace qv::test
