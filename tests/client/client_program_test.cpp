// QVCLIENT.exe as a desktop shortcut starts it, against the real QVSERVER.exe on loopback: the
// tail's "#" takes the password from the credential store, the client connects, pins the
// server's key, logs in and shows the user's menu (the selector, the "Menu For:" line and the
// load line); closing the menu window logs out and ends the client. A tail with the wrong stored
// password shows the status's wording and no selector.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "client/server_list.h"
#include "common/fixed_text.h"
#include "tests/client/client_windows.h"
#include "tests/client/menu_server.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/started_program.h"
#include "tests/support/window_names.h"

namespace qv::test {
namespace {

constexpr char kPinsKey[] = "Software\\Brevlund\\GUI Quorvel Network Client\\Server Keys";

class ClientProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = startMenuServer("qv_client_program");
    ASSERT_NE(server, nullptr);
    port = portDigits(server->port());
  }
  static void TearDownTestSuite() {
    server.reset();
    RegDeleteTreeA(HKEY_CURRENT_USER, kPinsKey);
  }

  static std::unique_ptr<TestServer> server;
  static std::string port;
};

std::unique_ptr<TestServer> ClientProgram::server;
std::string ClientProgram::port;

TEST_F(ClientProgram, AShortcutWithAStoredPasswordLogsInShowsTheMenuAndLogsOutOnClose) {
  ASSERT_TRUE(client::storePassword("127.0.0.1", port, "ANNE", "SECRET"));
  StartedProgram client("QVCLIENT.exe", "127.0.0.1 " + port + " anne # 00 0 0");
  ASSERT_TRUE(client.ok());
  HWND menu = menuWindow(client);
  ASSERT_NE(menu, nullptr) << "no menu window";
  EXPECT_TRUE(waitUntil([&] { return !controlsOf(menu, "Button", "ORDERS").empty(); }, 20000)) << "the selector";
  EXPECT_TRUE(waitUntil([&] { return showsText(menu, "Edit", "Menu For: Anne SMITH."); }, 5000));


  EXPECT_TRUE(waitUntil([&] { return barShows(client, menu, 0, "Succcessful login from 127.0.0.1"); }, 5000));
  EXPECT_TRUE(barShows(client, menu, 1, "   1 At menu    0 In jobs"));
  EXPECT_TRUE(barShows(client, menu, 2, "127.0.0.1"));

  char pin[80] = {};
  DWORD size = sizeof pin;
  EXPECT_EQ(RegGetValueA(HKEY_CURRENT_USER, (std::string(kPinsKey) + "\\127.0.0.1:" + port).c_str(), nullptr,
                         RRF_RT_REG_SZ, nullptr, pin, &size),
            ERROR_SUCCESS)
      << "the first connect pins the server's key";
  EXPECT_EQ(std::string(pin).size(), 64u);

  PostMessageA(menu, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(client.exitCode(20000), 0) << "closing the menu window logs out and ends the client";
}

TEST_F(ClientProgram, AWrongStoredPasswordShowsItsWordingAndNoSelector) {
  ASSERT_TRUE(client::storePassword("127.0.0.1", port, "ANNE", "WRONG"));
  StartedProgram client("QVCLIENT.exe", "127.0.0.1 " + port + " ANNE # 00");
  ASSERT_TRUE(client.ok());
  HWND menu = menuWindow(client);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(waitUntil([&] { return barShows(client, menu, 0, "UserID or Password invalid or missing"); }, 20000))
      << "the status's wording in the status bar";
  EXPECT_TRUE(controlsOf(menu, "Button", "ORDERS").empty());
  PostMessageA(menu, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(client.exitCode(20000), 0);
}

}  // namespace
}  // namespace qv::test
