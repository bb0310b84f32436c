// Everything the network server holds while it runs, in its one thread: the installation and the
// shared settings, the clock, the tables, the transport record every socket call goes through,
// the link encryption, the replies, the log, the console's state and the loop's.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/records/nio_link.h"
#include "runtime/records/session_records.h"
#include "server/files/server_log.h"
#include "server/farm_records.h"
#include "server/files/server_files.h"
#include "server/files/server_records.h"
#include "server/installation.h"
#include "server/link_records.h"
#include "server/server_clock.h"
#include "server/server_tables.h"
#include "server/server_trace.h"

namespace qv::server {

// The console's choices that are not panel fields of their own.
struct ConsoleState {
  char runModeSource = 'R';  // 'R' the settings steer the run mode, 'L' the operator chose one
  bool detailed = false;     // the detailed-logging switch
  bool shutdown = false;     // the server is to end after this turn
  bool publicMenuLogged = false;  // the public default menu was logged as in force
};

// The loop's state, reset only by a restart of the process.
struct LoopState {
  int spinner = 0;
  int turns = 0;
  bool firstTurn = true;
  bool throttled = false;
  int socketErrors = 0;
  int lastLoadMinute = -1;  // the minutes of the clock at the last settings load
  bool settingsLoaded = false;  // record 1 was read once: a held record keeps it in force
  std::int32_t hourlyLaunches = 0;
  std::uint64_t readySerial = 0;
  int derivations = 0;       // verifier derivations in this turn
  bool workPending = false;  // whole requests wait for a later turn
};

// Failed logins from one address and its hold, when a login of it last cost a derivation, and the
// minute's log line of the garbage it sent.
struct AddressRecord {
  int failures = 0;
  std::int64_t lastFailureMs = 0;
  std::int64_t heldUntilMs = 0;
  std::int64_t lastDerivationMs = 0;
  std::int64_t garbageLoggedMs = 0;
  int garbageUnlogged = 0;  // garbage refused since that line without one of its own
};

// What the server keeps of a launch beside its LAUNCH-ENTRY, by ticket: the job number shown in
// the log and on the console (the ticket itself is never shown), when it started on the clock's
// minute count, and whether its one hand-off was given.
struct LaunchSide {
  std::int32_t job = 0;
  std::int64_t minutes = 0;
  bool handedOff = false;
};

// Beside each JOB-ENTRY, by status socket: its job number and last activity on the minute count.
struct JobSide {
  std::int32_t job = 0;
  std::int64_t lastMinutes = 0;
};

// The farm's write permissions on the shared files (from CFG-FARM-MODE).
struct WritePermissions {
  bool rewriteDateDaily = true;
  bool countRunLimits = true;
};

// The farm as this server takes part in it: its own member number (0: the farm is off for it), the
// seats it keeps for clients sent on by others, every member's state and the farm's totals.
struct FarmState {
  int own = 0;
  int reserveTenths = 0;         // reserve seats, to one decimal place
  bool broadcast = false;        // a capacity broadcast is asked for this turn
  bool offerAll = false;         // the member list lets clients remember every member
  MemberState members[kMembers]{};
  int totalSeats = 0;
  int freeSeats = 0;
  int target = 0;                // the member the last login was sent on to
  std::int64_t heardSeconds[kMembers]{};  // when each member last joined or sent its load (the clock's seconds)
};

struct Server {
  Installation install;
  ServerClock clock;
  files::FileCalls files{serverTrace()};
  files::ServerConfigRecord config{};
  files::ServerConfigFarmRecord farm{};
  files::ServerConfigLanRecord lan{};
  WritePermissions permissions;
  ServerTables tables;
  NioLink transport;
  CryptControlRecord crypt{};
  std::unique_ptr<CryptBuffer> cryptBuffer = std::make_unique<CryptBuffer>();
  KeyAnswer keyAnswer{};
  LoginReply reply{};
  std::unique_ptr<files::ServerLog> log;
  ConsoleState console;
  LoopState loop;
  std::map<std::string, AddressRecord> addresses;
  std::uint16_t port = 0;        // the client listening port P; the status port is P + 1
  std::uint32_t clientListener = 0;
  std::uint32_t statusListener = 0;
  std::uint32_t current = 0;     // the socket the request being served came on
  int clients = 0;               // the recount: client connections, status links, farm links
  int loggedIn = 0;              // the client connections at the menu
  int statusLinks = 0;
  int farmLinks = 0;
  int peakStatusLinks = 0;
  std::string versionLine;
  std::string dayChanged;       // the date of the last day change, the start's at first
  std::int32_t jobCounter = 0;  // JOB-COUNTER: the last job number handed out
  std::map<std::int32_t, LaunchSide> launches;
  std::map<std::uint32_t, JobSide> jobs;
  std::map<std::int32_t, std::int64_t> zombieSince;  // by process handle: the minute it became one
  FarmState farmState;
  ServerStatusRecord status{};   // the figures of the status answer kept as they happen
  std::string hostName;
  std::string windowsName;
};

// The server of the process.
Server& theServer();

}  // namespace qv::server
