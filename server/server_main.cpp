// QVSERVER: the network server's start-up, its loop and its shutdown. It takes no arguments; its
// own folder comes from its module, its installation's settings from QVSERVER.INI beside it.
#include <windows.h>

#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries/win.h"
#include "server/console.h"
#include "server/day_change.h"
#include "server/farm.h"
#include "server/link_keys.h"
#include "server/log_texts.h"
#include "server/main_loop.h"
#include "server/panels/ASERVER.h"
#include "server/panels/MSERVER.h"
#include "server/server_state.h"
#include "server/server_trace.h"
#include "server/settings.h"

namespace qv::server {
namespace {

constexpr std::uint16_t kDefaultPort = 1875;

struct VersionName {
  DWORD major, minor;  // minor ~0u: any
  const char* name;
};
// The first match wins, so a row with an exact minor version must stand before the row of the same
// major version that takes any: 4.90 finds "Windows Me" only because its row comes first.
constexpr VersionName kVersionNames[] = {
    {3, ~0u, "Windows NT 3.x"},  {4, 0, "Windows 95"},     {4, 10, "Windows 98"},
    {4, 90, "Windows Me"},       {4, ~0u, "Windows NT 4.x"}, {5, 0, "Windows 2000"},
    {5, 1, "Windows XP"},        {5, 2, "Windows 2003/XP-64"}, {5, ~0u, ""},
    {6, ~0u, "Windows Vista"},   {7, ~0u, "Windows 7"}};

// Empty when the version cannot be read; a version with no matching row gets the unknown text
// instead.
std::string windowsName() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
  if (!win::getVersionEx(serverBlock(), &v)) return {};
  for (const VersionName& n : kVersionNames)
    if (n.major == v.dwMajorVersion && (n.minor == ~0u || n.minor == v.dwMinorVersion)) return n.name;
  return "Unknown Windows NT v";
}

// The name is cut at its first double blank, or kept whole without one. The five runtime
// characters are split 1, 1 and 3: "12345" shows as G:1.2.345. The line is held to 60 characters.
std::string versionLine() {
  const std::string name = windowsName();
  const auto* runtime = reinterpret_cast<const char*>(MSERVER::at(MSERVER::MSERVER_RUNTIME_VERSION));
  std::string line = name.substr(0, name.find("  ")) + " S:" + std::string(files::kServerVersion) + " G:" +
                     std::string(1, runtime[0]) + "." + std::string(1, runtime[1]) + "." + std::string(runtime + 2, 3);
  return line.substr(0, 60);
}

// The port of the settings, 1875 for one of 1024 or less.
std::uint16_t listeningPort(const files::ServerConfigRecord& c) {
  // Text that is not a number also gives the default. Four digits reach 9999 at most, so the
  // narrowing to 16 bits loses nothing.
  const auto port = digitsValue(std::string_view(c.CFG_LISTEN_PORT, 4));
  return port && *port > 1024 ? static_cast<std::uint16_t>(*port) : kDefaultPort;
}

// The order matters: the installation is read before the tables are sized from its maximumClients,
// the settings are loaded before the port is taken from the configuration, and the tables and
// sockets are ready before the listeners open.
void startUp(Server& s) {
  serverTrace().registerOnce();
  startConsole(s);
  // The log works directly on the console panel's list fields and asks for the time through s at
  // each call, so the server must outlive it. It is made before the first take, but the function
  // reads the clock only when called.
  s.log = std::make_unique<files::ServerLog>(
      s.files.block, *reinterpret_cast<files::ConsoleLogList*>(ASERVER::at(ASERVER::SRV_LOG_LIST_LISTBOX)),
      *reinterpret_cast<char*>(ASERVER::at(ASERVER::SRV_LOG_LIST_M)), [&s] { return s.clock.now(); });
  s.log->setClockStep([&s] { takeTime(s); });
  s.clock.take();
  startDay(s);
  showMainWindow();
  s.install = readInstallation();
  if (!s.install.error.empty()) installationError(s.install.error);
  locateFiles(s);
  openFiles(s);
  s.versionLine = versionLine();
  showText(ASERVER::SRV_VERSION_LINE, s.versionLine);
  s.transport.startSockets();
  serverTrace().line("Program started");
  if (!exportServerKey(s)) installationError("The server's key pair cannot be made or opened.");
  loadSettings(s);
  resetRunMode(s);
  if (*ASERVER::at(ASERVER::SRV_LOG_TO_FILE) == '1') s.log->loggingOn();
  notePublicMenu(s);
  // A failed allocation is reported with the table's name, which ServerTables notes at the point
  // of failure.
  if (!s.tables.allocate(s.install.maximumClients))
    installationError("The table " + std::string(s.tables.failedTable()) + " cannot be allocated.");
  setStatusMessage("Seats: " + zeroPadded(s.install.maximumClients, 3), 2);
  s.port = listeningPort(s.config);
  if (farmOn(s)) {
    setStatusMessage("Seats: " + zeroPadded(s.install.maximumClients, 3) + "  --  Farm Server #" +
                         zeroPadded(s.farmState.own, 2),
                     2);
    // Member numbers count from 1 and the array from 0: member 3 is element 2.
    const files::FarmMember& own = s.farm.FARM_MEMBER[s.farmState.own - 1];
    const auto port = digitsValue(std::string_view(own.FARM_PUBLIC_PORT, 4));
    // Comparing text gives the numeric order here because the field has a fixed width and was
    // found to be all digits: "1875" is above "1024", "0900" is not. If the test fails, the port
    // from the settings stays.
    if (own.FARM_LISTEN_PUBLIC == '1' && port && std::string_view(own.FARM_PUBLIC_PORT, 4) > "1024")
      s.port = static_cast<std::uint16_t>(*port);
  }
  showNumber(ASERVER::SRV_PORT, s.port);
  char host[128] = {};
  if (win::getHostName(serverBlock(), host, static_cast<std::int32_t>(sizeof host)) == 0) {
    // The buffer is cut at its first NUL, then to 25 characters. When the call fails, the name and
    // its panel field are left unchanged.
    s.hostName = std::string(untilNulByte(std::string_view(host, sizeof host))).substr(0, 25);
    showText(ASERVER::SRV_HOST_NAME, s.hostName);
  }
  s.windowsName = windowsName().substr(0, 20);
  startListening(s);
  // A failed listener has set shutdown: the farm links are then not opened and main passes over
  // the loop, but still runs shutDown.
  if (!s.console.shutdown) openFarmLinks(s);
}

// The preparation comes first, while files, tables and sockets still exist. Once the tables are
// freed their addresses are null, so nothing after that may read an entry or a count.
void shutDown(Server& s) {
  prepareShutdown(s);
  closeFiles(s);
  s.tables.free();
  s.transport.stopSockets();
  closeMainWindow();
}

}  // namespace

Server& theServer() {
  // Built at the first call and kept to the end of the process, which the functions handed to the
  // log in startUp rely on.
  static Server server;
  return server;
}

}  // namespace qv::server

int main() {
  qv::server::Server& s = qv::server::theServer();
  qv::server::startUp(s);
  if (!s.console.shutdown) qv::server::runLoop(s);
  qv::server::shutDown(s);
  return 0;
}
