// The settings of one server installation, apart from the files a farm may share: the folder the
// server runs from (from its module's file name), and QVSERVER.INI beside QVSERVER.EXE with the
// number of clients it serves at once, its farm identity and the interface it listens on.
//   [Server]
//   MaximumClients=50      ; 1 to 700, 100 when not given
//   ServerIdentity=00000   ; five digits, "00000" none
//   ListenAddress=         ; a dotted address; when not given, the settings' listening IP holds
//   UpdateHost=            ; the maker's update server (up to 50 characters); none: no update check
//   UpdatePort=80          ; its port, 1 to 65535
//   UpdateNoticePage=/updates/server-notice.htm   ; the page opened when a newer version is out
#pragma once

#include <string>

namespace qv::server {

struct Installation {
  std::string folder;          // the server's own folder, ending in a backslash
  std::string messageProgram;  // QVSRVMSG.EXE in that folder
  int maximumClients = 100;
  std::string identity = "00000";
  std::string listenAddress;  // empty: the listening IP of the settings record
  std::string updateHost;  // empty: the daily update check is skipped
  int updatePort = 80;
  std::string updateNotice = "/updates/server-notice.htm";
  std::string error;  // why the INI file cannot be used; empty when it can
};

Installation readInstallation();

// The capacities of the tables for S clients: N entries, N2 sockets at most, T tokens.
struct Capacity {
  int n, n2, t;
};
constexpr Capacity capacityFor(int maximumClients) {
  return {2 * maximumClients + 100, 2 * maximumClients + 50, 30 * maximumClients};
}

}  // namespace qv::server
