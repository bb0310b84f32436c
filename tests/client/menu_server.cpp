// The client tests' server, set up and started.
#include "tests/client/menu_server.h"

#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"

namespace qv::test {
namespace {

// Registers the applications and one user, ANNE, whose menu lists them all in the given order,
// then starts the server. The records go in before the start; when that fails the result is null
// and the server object is destroyed. The list must fit the slots of USR_MENU_ITEM.
std::unique_ptr<TestServer> started(std::unique_ptr<TestServer> server, const std::vector<JobApplication>& apps,
                                    const std::string& executable, const std::map<std::string, std::string>& environment) {
  UserRecord u = user("ANNE", "SMITH", "SECRET");
  setText(u.USR_FIRST_NAME, "Anne");
  u.USR_DEFAULT_MENU = '0';
  u.USR_BLOCKED = '0';
  // Blanks every slot first, so those beyond the last application stay spaces.
  std::memset(u.USR_MENU_ITEM, ' ', sizeof u.USR_MENU_ITEM);
  for (std::size_t i = 0; i < apps.size(); ++i) {
    // Items count from 1 while slots count from 0: the first application is "0001" in slot 0.
    const std::string item = zeroPadded(static_cast<std::int64_t>(i + 1), 4);
    ApplicationArea a = application(item, apps[i].name);
    // A bare file name is a program of the build, installed beside the server.
    const std::string& own = apps[i].executable;
    const bool ofBuild = !own.empty() && own.find('\\') == std::string::npos;
    setText(a.APP_RECORD.APP_EXECUTABLE, own.empty() ? executable : ofBuild ? server->installProgram(own) : own);
    setText(a.APP_RECORD.APP_COMMAND_TAIL, apps[i].tail);
    setText(a.APP_RECORD.APP_LAUNCH_LIMIT, "999");
    a.APP_RECORD.APP_AVAILABILITY = 'A';
    server->addApplication(a);
    setText(u.USR_MENU_ITEM[i].USR_ITEM, item);
    setText(u.USR_MENU_ITEM[i].USR_ITEM_RUN_LIMIT, "999");
  }
  server->addUser(u);
  if (!server->start(environment)) return nullptr;
  return server;
}

std::unique_ptr<TestServer> prepared(const std::string& name) {
  auto server = std::make_unique<TestServer>(name);
  std::memset(server->settings().r1.CFG_DEFAULT_PASSWORD, 0, 10);  // registered users only
  server->createFiles();
  return server;
}

}  // namespace

std::unique_ptr<TestServer> startMenuServer(const std::string& name) {
  // The path has a backslash and comes as the shared executable, so it is entered as it stands and
  // nothing is installed.
  return started(prepared(name), {{"ORDERS", ""}}, "C:\\APPS\\ORDERS.EXE", {});
}

std::unique_ptr<TestServer> startJobServer(const std::string& name, const std::vector<JobApplication>& applications,
                                           const std::map<std::string, std::string>& environment) {
  auto server = prepared(name);
  // Installed before the call below, since server is null once it has been moved from.
  // Applications that name no executable run this program.
  const std::string job = server->installProgram(kClientJobProgram);
  return started(std::move(server), applications, job, environment);
}

std::string portDigits(std::uint16_t port) { return zeroPadded(port, 5); }

}  // namespace qv::test
