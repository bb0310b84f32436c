// The client tests' server, set up and started.
#include "tests/client/menu_server.h"

#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"

namespace qv::test {

std::unique_ptr<TestServer> startMenuServer(const std::string& name) {
  auto server = std::make_unique<TestServer>(name);
  std::memset(server->settings().r1.CFG_DEFAULT_PASSWORD, 0, 10);  // registered users only
  server->createFiles();
  ApplicationArea a = application("0001", "ORDERS");
  setText(a.APP_RECORD.APP_EXECUTABLE, "C:\\APPS\\ORDERS.EXE");
  setText(a.APP_RECORD.APP_LAUNCH_LIMIT, "999");
  a.APP_RECORD.APP_AVAILABILITY = 'A';
  server->addApplication(a);
  UserRecord u = user("ANNE", "SMITH", "SECRET");
  setText(u.USR_FIRST_NAME, "Anne");
  u.USR_DEFAULT_MENU = '0';
  u.USR_BLOCKED = '0';
  std::memset(u.USR_MENU_ITEM, ' ', sizeof u.USR_MENU_ITEM);
  setText(u.USR_MENU_ITEM[0].USR_ITEM, "0001");
  setText(u.USR_MENU_ITEM[0].USR_ITEM_RUN_LIMIT, "999");
  server->addUser(u);
  if (!server->start()) return nullptr;
  return server;
}

std::string portDigits(std::uint16_t port) { return zeroPadded(port, 5); }

}  // namespace qv::test
