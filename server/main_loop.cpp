// The turn of the loop, the wait on every socket, the dispatch by kind and the diagnostics.
#include "server/main_loop.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries/win.h"
#include "runtime/records/transport_records.h"
#include "server/address_records.h"
#include "server/client_requests.h"
#include "server/connections.h"
#include "server/console.h"
#include "server/day_change.h"
#include "server/farm.h"
#include "server/idle_logins.h"
#include "server/job_list.h"
#include "server/jobs.h"
#include "server/link_keys.h"
#include "server/listeners.h"
#include "server/login_pool.h"
#include "server/log_texts.h"
#include "server/panels/ASERVER.h"
#include "server/server_state.h"
#include "server/server_trace.h"
#include "server/settings.h"
#include "server/wait_faults.h"

namespace qv::server {
namespace {

// The activity arrow turns clockwise one step per turn (Wingdings).
constexpr char kSpinner[] = {'\xE0', '\xE6', '\xE2', '\xE5', '\xDF', '\xE3', '\xE1', '\xE4'};
constexpr int kTurnsPerClock = 7;
constexpr int kErrorsBeforeRestart = 5;

NioConnectionRecord& record(Server& s) { return s.transport.record(); }

void minuteWork(Server& s) {
  endIdleLogins(s);
  superviseJobs(s);
  forgetOldAddresses(s);
  loadSettings(s);
  syncJobList(s);
  loseSilentMembers(s);
  if (balancing(s)) {
    s.farmState.broadcast = true;
    showFarmSeats(s);
  }
  if (s.clock.now().minute == 0) {
    s.status.STA_LAST_HOUR = s.loop.hourlyLaunches;
    s.loop.hourlyLaunches = 0;
  }
}

// The read set is the socket table as it stands, less the client listener while throttled.
void buildReadSet(Server& s) {
  NioConnectionRecord& r = record(s);
  r.NIO_ERROR_CODE = 0;
  r.NIO_WRITE_SET.COUNT = 0;
  r.NIO_EXCEPT_SET.COUNT = 0;
  const std::uint32_t* words = s.tables.socketWords();
  const std::uint32_t count = words[0];
  if (!s.loop.throttled) {
    std::memcpy(&r.NIO_READ_SET, words, (count + 1) * sizeof(std::uint32_t));
  } else {
    r.NIO_READ_SET.COUNT = count - 1;
    std::memcpy(r.NIO_READ_SET.SOCKETS, words + 2, (count - 1) * sizeof(std::uint32_t));
  }
  // A client's socket that went to a job is the job's to read.
  std::uint32_t kept = 0;
  for (std::uint32_t i = 0; i < r.NIO_READ_SET.COUNT; ++i) {
    const std::uint32_t socket = r.NIO_READ_SET.SOCKETS[i];
    const int k = s.tables.find(socket);
    if (k >= 3 && s.tables.side(k).launched) continue;
    r.NIO_READ_SET.SOCKETS[kept++] = socket;
  }
  r.NIO_READ_SET.COUNT = kept;
}

// One wait: the return code of the select, or a failure the test asked for.
std::int32_t wait(Server& s, WaitFaults& faults) {
  NioConnectionRecord& r = record(s);
  if (const std::int32_t code = faults.next(); code != 0) {
    SocketErrorRecord e{code, {}};
    win::returnSocketErrorText(serverBlock(), &e);
    r.NIO_RETURN_CODE = -1;
    r.NIO_ERROR_CODE = code;
    setText(r.NIO_MESSAGE, "select error: " + std::to_string(code) + " " + std::string(trimmed(e.ERROR_TEXT)));
    r.NIO_READ_SET.COUNT = 0;
    return -1;
  }
  // Whole requests that wait for their turn make this turn's wait a poll.
  s.transport.call(s.loop.workPending ? NioCode::PollSelect : NioCode::Select);
  return r.NIO_RETURN_CODE;
}

void serveReadable(Server& s, const std::vector<std::uint32_t>& readable) {
  for (const std::uint32_t socket : readable) {
    if (socket == s.clientListener && !s.loop.throttled) {
      if (s.tables.capacity().n2 > s.tables.socketCount()) {
        takeTime(s);
        acceptClients(s);
      } else {
        throttle(s, "--- Server max sockets reached ---", "THROTTLED: Max Clients Reached");
      }
      continue;
    }
    if (socket == s.statusListener) {
      acceptStatusLink(s);
      continue;
    }
    const int k = s.tables.find(socket);
    if (k < 3) continue;
    switch (s.tables.connection(k).CON_KIND) {
      case ConnectionKind::kClient:
        takeTime(s);
        gatherRequest(s, socket);
        break;
      case ConnectionKind::kStatusLink:
        statusLinkInput(s, socket);
        break;
      case ConnectionKind::kFarmLink:
        farmInput(s, socket);
        break;
      default:
        closeOther(s, socket);
        logText(s, "Server shut Lingering socket " + number9(socket));
        break;
    }
  }
}

std::string socketState(Server& s, std::uint32_t socket) {
  record(s).NIO_SOCKET = socket;
  switch (s.transport.pollReadable()) {
    case NioLink::Wait::Readable: return "READY";
    case NioLink::Wait::Failed: return "ERROR";
    case NioLink::Wait::TimedOut: return "NtRdy";
  }
  return "?????";
}

void listSockets(Server& s) {
  if (!s.log->fileLogging()) s.log->loggingOn();
  logText(s, "Soc Fail Diagnostics" + number9(s.tables.socketCount()));
  for (int k = 1; k <= s.tables.socketCount(); ++k) {
    const ConnectionEntry& e = s.tables.connection(k);
    const std::uint32_t socket = s.tables.socket(k);
    logText(s, "Pos:" + zeroPadded(socket, 9) + "-" + std::string(textOf(e.CON_ADDRESS)) + "-" +
                   std::string(1, e.CON_KIND == '\0' ? ' ' : e.CON_KIND) + "-" + std::string(textOf(e.CON_LABEL)) +
                   " " + socketState(s, socket) + "    ");
  }
}

// Closes every accepted connection and leaves the socket table to the two listeners; with
// `released` the socket layer has already let them go.
void dropConnections(Server& s, bool released) {
  ServerTables& t = s.tables;
  for (int k = t.socketCount(); k >= 3; --k) {
    destroyLinkKey(s, t.connection(k));
    if (!released) closePlain(s, t.socket(k));
    t.removeSocket(k);
  }
  // Jobs whose status links are gone are watched through their process handles from now on.
  while (t.jobCount() > 0) {
    if (t.addZombie(t.job(1))) s.zombieSince[t.job(1).JOB_PROCESS_HANDLE] = s.clock.minutes();
    t.removeJob(1);
  }
  s.jobs.clear();
  // A launch's client socket is gone as well: its hand-off can no longer be given.
  while (t.launchCount() > 0) dropLaunch(s, t.launchCount());
  // The farm links went with the rest: the members are down until they link again.
  for (int n = 1; n <= kMembers; ++n)
    if (n != s.farmState.own) dropMember(s, n);
  recount(s);
}

void listenAgain(Server& s) {
  closeListeners(s);
  dropConnections(s, false);
  startListening(s);
}

void diagnostics(Server& s) {
  NioConnectionRecord& r = record(s);
  const std::int32_t code = r.NIO_ERROR_CODE;
  const std::uint32_t readCount = r.NIO_READ_SET.COUNT;
  logText(s, ">>>>>" + std::string(untilNulByte(std::string_view(r.NIO_MESSAGE, sizeof r.NIO_MESSAGE))).substr(0, 195));
  ++s.loop.socketErrors;
  if (code == 10014) {
    logText(s, "Resource Starvation SocIn=" + zeroPadded(s.tables.socketCount(), 9) + " SocOut=" +
                   zeroPadded(readCount, 9));
    throttle(s, "--- Server Throtteling started ---", "THROTTLED: System Under Stress");
  } else if (code == 10050 || code == 10093) {
    logText(s, "Network Went down !?!");
    listenAgain(s);
  } else if (code == 10022 || code == 10038) {
    logText(s, "Server corrupted !");
    listenAgain(s);
  }
  if (s.console.shutdown) return;
  listSockets(s);
  if (s.loop.socketErrors <= kErrorsBeforeRestart) return;
  logText(s, "Socket Status fetch fail! Restarting winsock");
  closeListeners(s);
  s.transport.stopSockets();
  // The socket layer let every socket go: the tables keep only what is opened again.
  dropConnections(s, true);
  s.transport.startSockets();
  startListening(s);
}

}  // namespace

void startListening(Server& s) {
  if (openListeners(s)) return;
  displayConsole(s);
  prepareShutdown(s);
}

void runLoop(Server& s) {
  WaitFaults faults;
  for (;;) {
    if (s.console.shutdown || (!s.loop.firstTurn && endingEvent(consoleEvent()))) return;
    s.loop.firstTurn = false;
    s.loop.derivations = 0;
    if (s.loop.throttled && s.tables.capacity().n2 > s.tables.socketCount()) {
      resumeListening(s);
      if (!s.loop.throttled) setStatusLine("", false);
    }
    s.loop.spinner = s.loop.spinner % 8 + 1;
    showText(ASERVER::SRV_ACTIVITY, std::string(1, kSpinner[s.loop.spinner - 1]));
    if (++s.loop.turns >= kTurnsPerClock) {
      s.loop.turns = 0;
      takeTime(s);
    }
    if (s.loop.lastLoadMinute != s.clock.now().minute) minuteWork(s);
    broadcastIfAsked(s);
    buildReadSet(s);
    watchConnects(s);
    const std::int32_t result = wait(s, faults);
    if (result > 0) settleConnects(s);
    const SocketSet& ready = record(s).NIO_READ_SET;
    const std::vector<std::uint32_t> readable(ready.SOCKETS, ready.SOCKETS + (result > 0 ? ready.COUNT : 0));
    if (!readable.empty()) s.loop.socketErrors = 0;
    serveReadable(s, readable);
    serveReadyRequests(s);
    closeStalledRequests(s);
    closeSilentConnections(s);
    closeSilentStatusLinks(s);
    if (readable.empty() && result == -1) diagnostics(s);
    if (s.console.shutdown) return;
    consoleStep(s);
  }
}

}  // namespace qv::server
