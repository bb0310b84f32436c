// The status link, the hand-off, the end of jobs and their supervision.
#include "server/jobs.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "runtime/entries/win.h"
#include "runtime/records/session_records.h"
#include "server/server_clock.h"
#include "server/console_fields.h"
#include "server/connections.h"
#include "server/link_keys.h"
#include "server/log_texts.h"
#include "server/panels/ASERVER.h"
#include "server/server_state.h"
#include "server/server_trace.h"

namespace qv::server {
namespace {

// Moves each job through three tables, from launch entry to job entry to zombie, as its process
// speaks on the status link. statusLinkInput gathers a record and dispatches it by its letter: 'D'
// hands over the client's socket, a later 'A' turns the launch into a job, and reports and ends
// act on the job found by its status socket. The maps s.launches, s.jobs and s.zombieSince are
// keyed by ticket, status socket and process handle and must change together with the tables.
// superviseJobs catches what the link doesn't tell, and endAllJobs empties tables and maps at
// shutdown.
constexpr std::int32_t kStatusRecordSize = 182;
constexpr std::int64_t kSilentLinkMs = 30000;
constexpr std::int32_t kStillActive = 259;
// 222 is DE in hex, so its two top bits are clear and logIfCrashed doesn't take a killed job for a
// crashed one.
constexpr std::int32_t kKilledExit = 222;
constexpr std::int64_t kEndGraceMs = 3000;

// One connection record serves every socket here, so NIO_SOCKET has to be set right before each
// receive, send or close.
NioConnectionRecord& record(Server& s) { return s.transport.record(); }

// A zero wait on the process handle: a process that exits with 259 has still ended.
bool running(std::int32_t handle) {
  // A zero handle, or a wait that fails, counts as ended, since only a timeout proves that the
  // process still runs.
  return handle != 0 && win::waitForSingleObject(serverBlock(), handle, 0) == static_cast<std::int32_t>(WAIT_TIMEOUT);
}

// Windows may still be ending the process when this returns. endJob therefore tests running()
// again afterwards, and a killed zombie keeps its entry until a later pass finds it ended.
void terminate(std::int32_t handle) {
  std::int32_t code = kKilledExit, result = 0;
  QX_TERMINATEPROCESS(&serverBlock(), &handle, &code, &result);
}

void closeHandles(std::int32_t process, std::int32_t thread) {
  win::closeHandle(serverBlock(), thread);
  win::closeHandle(serverBlock(), process);
}

// A job's process that ended by an exception (its exit code in the error range of the system's
// status codes, C0000005 for an access violation) is logged as a crash, with its code; a job
// ended by any other exit code, the server's kill among them, is not.
void logIfCrashed(Server& s, std::int32_t process, std::int32_t job, std::int32_t pid) {
  std::int32_t code = 0, result = 0;
  QX_GETEXITCODEPROCESS(&serverBlock(), &process, &code, &result);
  if (result == 0 || (static_cast<std::uint32_t>(code) & 0xC0000000u) != 0xC0000000u) return;
  char hex[9];
  wsprintfA(hex, "%08X", static_cast<unsigned>(code));
  logText(s, "JOB CRASHED: JOB#" + number9(job) + " PID" + number9(pid) + " Exit code " + hex);
}

// One character that is no digit, a blank included, makes the whole ticket -1; the callers look
// that up like any other number and refuse the link when no launch has it.
std::int32_t ticketOf(const StatusRecord& r) {
  std::int32_t v = 0;
  for (char c : r.SR_TICKET) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Places count from 1, so 0 can mean none. A place holds only until an entry is removed from the
// table.
int findLaunch(Server& s, std::int32_t ticket) {
  for (int k = 1; k <= s.tables.launchCount(); ++k)
    if (s.tables.launch(k).LNC_TICKET == ticket) return k;
  return 0;
}

int findJob(Server& s, std::uint32_t socket) {
  for (int k = 1; k <= s.tables.jobCount(); ++k)
    if (static_cast<std::uint32_t>(s.tables.job(k).JOB_STATUS_SOCKET) == socket) return k;
  return 0;
}

// The number is kept in s.jobs, so it must be read before endJob erases the link there; a link
// that took over no job gives 0.
std::int32_t jobNumber(Server& s, std::uint32_t socket) {
  const auto j = s.jobs.find(socket);
  return j == s.jobs.end() ? 0 : j->second.job;
}

// Takes over both handles of the entry: the table keeps them until superviseJobs sees the process
// end, or they are closed at once. The minute noted here is what the kill of a lingering zombie is
// counted from.
void addZombie(Server& s, const JobEntry& e) {
  if (s.tables.addZombie(e))
    s.zombieSince[e.JOB_PROCESS_HANDLE] = s.clock.minutes();
  else
    closeHandles(e.JOB_PROCESS_HANDLE, e.JOB_THREAD_HANDLE);  // a full table must not leak them
}

// "D": the client's socket, duplicated only for the process the server created, once a launch.
void handOff(Server& s, std::uint32_t socket, const StatusRecord& r) {
  const std::int32_t ticket = ticketOf(r);
  const int k = findLaunch(s, ticket);
  std::int32_t pid = 0;
  std::memcpy(&pid, r.SR_DETAIL, 4);
  auto side = s.launches.find(ticket);
  // The launch must be known to both the table and the map, and a second 'D' with the same ticket
  // is refused by handedOff.
  if (k == 0 || side == s.launches.end() || side->second.handedOff) {
    logText(s, "Stale Launch Ticket! Status socket" + number9(socket));
    return closeOther(s, socket);
  }
  LaunchEntry& e = s.tables.launch(k);
  if (pid != e.LNC_PROCESS_ID) {
    logText(s, "Hand-off refused: Job#" + number9(side->second.job) + " asked for by another process" +
                   number9(pid));
    return closeOther(s, socket);
  }
  // Set before the duplication is tried, so a ticket is used up even when the duplication fails.
  side->second.handedOff = true;
  HandoffRecord h{};
  std::memset(h.HO_PROTOCOL_INFO, 0xFF, sizeof h.HO_PROTOCOL_INFO);
  std::int32_t client = e.LNC_CLIENT_SOCKET, result = -1;
  QX_WSADUPLICATESOCKET(&serverBlock(), &client, &pid, h.HO_PROTOCOL_INFO, &result);
  // The result starts at -1, so a call that leaves it untouched counts as failed.
  if (result != 0) {
    logText(s, "Socket Handoff Failed! " + number9(socket));
    // No job entry exists yet, so this only closes the status link; the launch stays in its table
    // until superviseJobs finds it too old.
    return endJob(s, socket, true);
  }
  h.HO_ENCRYPT = e.LNC_ENCRYPT;
  std::memcpy(h.HO_USER_ID, e.LNC_USER_ID, sizeof h.HO_USER_ID);
  // Places 1 and 2 of the socket table belong to the two listeners, so a connection is found only
  // from 3 on. A client no longer in the table is passed on as not registered.
  const int k2 = s.tables.find(static_cast<std::uint32_t>(e.LNC_CLIENT_SOCKET));
  h.HO_REGISTERED = k2 >= 3 && s.tables.side(k2).login.LOGIN_REGISTERED == 'Y' ? 'Y' : ' ';
  std::memcpy(h.HO_TERMINATION, e.LNC_TERMINATION, 5);
  record(s).NIO_SOCKET = socket;
  s.transport.send(&h, sizeof h);
}

// "A": the job holds its copy of the client's socket; the server lets its own go.
void takeOver(Server& s, std::uint32_t socket, const StatusRecord& r) {
  const std::int32_t ticket = ticketOf(r);
  const int k = findLaunch(s, ticket);
  auto side = s.launches.find(ticket);
  // An 'A' counts only after a 'D' was granted for the same ticket.
  if (k == 0 || side == s.launches.end() || !side->second.handedOff) {
    logText(s, "Bad Launch Ticket! Status socket" + number9(socket));
    return closeOther(s, socket);
  }
  // A copy, not a reference, because the launch is removed below while its fields are needed to
  // the end of the method.
  const LaunchEntry e = s.tables.launch(k);
  const std::int32_t job = side->second.job;
  JobEntry* j = s.tables.addJob();
  if (j == nullptr) return endJob(s, socket, true);
  j->JOB_STATUS_SOCKET = static_cast<std::int32_t>(socket);
  // JOB_TICKET receives the job number, not the launch ticket that the process sent.
  j->JOB_TICKET = job;
  std::memcpy(j->JOB_USER_ID, e.LNC_USER_ID, 20);
  std::memcpy(j->JOB_CLIENT_IP, e.LNC_CLIENT_IP, 15);
  std::memset(j->JOB_PANEL, ' ', 8);
  // Character zeros, since addDigits reads and writes these counters as nine digits.
  std::memset(j->JOB_BYTES_OUT, '0', 9);
  std::memset(j->JOB_BYTES_IN, '0', 9);
  std::memcpy(j->JOB_APP_NAME, e.LNC_APP_NAME, 20);
  std::memcpy(j->JOB_PROGRAM, e.LNC_PROGRAM, 20);
  std::memcpy(j->JOB_RESERVED, e.LNC_RESERVED, 9);
  j->JOB_PROCESS_HANDLE = e.LNC_PROCESS_HANDLE;
  j->JOB_THREAD_HANDLE = e.LNC_THREAD_HANDLE;
  j->JOB_PROCESS_ID = e.LNC_PROCESS_ID;
  j->JOB_START_MINUTE = s.clock.minuteOfDay();
  j->JOB_LAST_MINUTE = s.clock.minuteOfDay();
  j->JOB_ENCRYPT = e.LNC_ENCRYPT;
  std::memcpy(j->JOB_IDLE_MINUTES, e.LNC_IDLE_MINUTES, 9);
  j->JOB_STOP_ORDERS = '0';
  // superviseJobs measures idleness from this minutes() value, not from the JOB_LAST_MINUTE kept
  // in the entry.
  s.jobs[socket] = {job, s.clock.minutes()};
  s.launches.erase(side);
  // The process and thread handles now belong to the job entry, so the launch goes without closing
  // them.
  s.tables.removeLaunch(k);
  if (s.console.detailed) logText(s, "Successful start for Job#" + number9(job));
  // The server's copy of the client's socket goes by a plain close: a shutdown would end the job's.
  const std::uint32_t client = static_cast<std::uint32_t>(e.LNC_CLIENT_SOCKET);
  // The key is destroyed while the client's entry is still at hand, before its socket is closed; a
  // client already out of the table is passed over.
  if (const int c = s.tables.find(client); c >= 3) destroyLinkKey(s, s.tables.connection(c));
  if (s.console.detailed) setPending(s, "Server Released accepting socket " + number9(client));
  closeOther(s, client);
  // Looked up only after the client's socket was closed, so that the place is one found after that
  // change to the table.
  if (const int l = s.tables.find(socket); l >= 3) {
    ConnectionEntry& link = s.tables.connection(l);
    setText(link.CON_LABEL, "Job " + number9(job) + "       ");
    link.CON_PROCESS = e.LNC_PROCESS_HANDLE;
    link.CON_THREAD = e.LNC_THREAD_HANDLE;
  }
  if (s.console.detailed)
    logText(s, "Running Job#" + number9(job) + " Status socket" + number9(socket) + " Pid" + number9(e.LNC_PROCESS_ID));
}

// Adds a reported amount to a nine-digit counter: 000000950 and 000000100 give 000001050. A
// character that is no digit counts as 0 in its place, and past nine digits the counter starts
// over, so 999999999 plus 2 gives 000000001.
void addDigits(char (&field)[9], std::string_view more) {
  std::int64_t a = 0, b = 0;
  for (char c : std::string_view(field, 9)) a = a * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
  for (char c : more.substr(0, 9)) b = b * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
  std::memcpy(field, zeroPadded((a + b) % 1000000000, 9).data(), 9);
}

void report(Server& s, std::uint32_t socket, const StatusRecord& r) {
  const int k = findJob(s, socket);
  if (k == 0) return;
  JobEntry& j = s.tables.job(k);
  const auto& rep = *reinterpret_cast<const StatusReport*>(r.SR_DETAIL);
  std::memcpy(j.JOB_PANEL, rep.SR_PANEL_NAME, 8);
  addDigits(j.JOB_BYTES_OUT, std::string_view(rep.SR_BYTES_SENT, 9));
  addDigits(j.JOB_BYTES_IN, std::string_view(rep.SR_BYTES_RECEIVED, 9));
  // Both kinds of report update the panel and the byte counts, but only this one counts as
  // activity and restarts the idle time.
  if (r.SR_LETTER == '\0') {
    j.JOB_LAST_MINUTE = s.clock.minuteOfDay();
    s.jobs[socket].lastMinutes = s.clock.minutes();
  }
}

void normalEnd(Server& s, std::uint32_t socket) {
  const int k = findJob(s, socket);
  // Program and user are copied out before endJob removes the entry. Without an entry the line is
  // still logged, with both left empty.
  const std::string program = k ? std::string(untilBlank(textOf(s.tables.job(k).JOB_PROGRAM))) : "";
  const std::string user = k ? std::string(untilBlank(textOf(s.tables.job(k).JOB_USER_ID))) : "";
  logText(s, "GOOD EoJ JOB#" + number9(jobNumber(s, socket)) + " " + program + "  For " + user);
  if (s.console.detailed) logText(s, "Closing status socket" + number9(socket));
  endJob(s, socket, false);
}

// The capital letters have the process killed; after the small ones it may end by itself, and if
// it still runs it is watched as a zombie.
void lostClient(Server& s, std::uint32_t socket, char letter) {
  const int k = findJob(s, socket);
  const std::string tail = "Socket" + number9(socket) + " Pid" + number9(k ? s.tables.job(k).JOB_PROCESS_ID : 0);
  switch (letter) {
    case 'N': logText(s, "KILL! Can't READ Client!: " + tail); break;
    case 'n': logText(s, "Job Can't Read from Client!: " + tail); break;
    case 'M': logText(s, "KILL! Can't SEND Client!: " + tail); break;
    default: logText(s, "Job Can't Send to Client!: " + tail); break;
  }
  endJob(s, socket, letter == 'N' || letter == 'M');
}

}  // namespace

void statusLinkInput(Server& s, std::uint32_t socket) {
  const int k = s.tables.find(socket);
  if (k < 3) return;
  ConnectionSide& side = s.tables.side(k);
  record(s).NIO_SOCKET = socket;
  // Asks only for what the record still lacks: with 100 of the 182 bytes gathered, the next call
  // reads at most 82 to offset 100, so it can't run into the following record.
  const std::int32_t got = s.transport.receive(side.request.REQ_BYTES + side.gathered, kStatusRecordSize - side.gathered);
  if (got <= 0) {
    // Set before endJob, which puts the transport's message into its closing line.
    setText(record(s).NIO_MESSAGE, "has stopped.");
    return endJob(s, socket, false);
  }
  side.gathered += got;
  if (side.gathered < kStatusRecordSize) return;
  // Reset before the dispatch, because a handler may close this link, and side must not be used
  // after that. The record is copied to r for the same reason.
  side.gathered = 0;
  StatusRecord r;
  std::memcpy(&r, side.request.REQ_BYTES, sizeof r);
  switch (r.SR_LETTER) {
    case 'D': return handOff(s, socket, r);
    case 'A': return takeOver(s, socket, r);
    case '\0':
    case '\xFF': return report(s, socket, r);
    case 'C':
    case 'c': return normalEnd(s, socket);
    case 'n':
    case 'N':
    case 'm':
    case 'M': return lostClient(s, socket, r.SR_LETTER);
    default: return;  // "I" builds no socket of the client's: the job's runtime never sends it
  }
}

void closeSilentStatusLinks(Server& s) {
  const std::int64_t now = nowMs();
  // Runs downwards, so that closing one link can't make the loop skip another.
  for (int k = s.tables.socketCount(); k >= 3; --k) {
    if (s.tables.connection(k).CON_KIND != ConnectionKind::kStatusLink) continue;
    const std::uint32_t socket = s.tables.socket(k);
    // Only a completed takeOver exempts a link; having asked for the hand-off isn't enough.
    if (s.jobs.contains(socket)) continue;
    if (now - s.tables.side(k).requestStartMs > kSilentLinkMs) closeOther(s, socket);
  }
}

void endJob(Server& s, std::uint32_t statusSocket, bool kill) {
  if (const int k = findJob(s, statusSocket); k > 0) {
    // Copied, because the entry is removed before the method is done.
    const JobEntry e = s.tables.job(k);
    if (kill && running(e.JOB_PROCESS_HANDLE)) {
      logText(s, "Term Process:  JOB#" + number9(jobNumber(s, statusSocket)) + " PID" + number9(e.JOB_PROCESS_ID));
      terminate(e.JOB_PROCESS_HANDLE);
    }
    // Asked again after the kill, since a terminated process may need a moment to go. One that
    // still runs keeps its handles open as a zombie.
    if (running(e.JOB_PROCESS_HANDLE)) {
      addZombie(s, e);
    } else {
      // Already ended: nothing left to watch.
      logIfCrashed(s, e.JOB_PROCESS_HANDLE, jobNumber(s, statusSocket), e.JOB_PROCESS_ID);
      closeHandles(e.JOB_PROCESS_HANDLE, e.JOB_THREAD_HANDLE);
    }
    s.tables.removeJob(k);
  }
  // Message and job number are fetched before the erase and the close below, which could lose
  // them.
  const std::string message = s.transport.message();
  const std::int32_t job = jobNumber(s, statusSocket);
  s.jobs.erase(statusSocket);
  record(s).NIO_SOCKET = statusSocket;
  s.transport.close();
  if (!isBlank(message))
    setPending(s, ("Server shuting status socket " + number9(statusSocket) + " Job #" + number9(job) + " " + message)
                      .substr(0, 200));
  releaseSocket(s, statusSocket);
}

// Rewrites the launch as a job entry, the form the zombie table takes. All fields must be copied
// before removeLaunch, as e refers into the table. The client's socket is left to the caller.
void dropLaunch(Server& s, int k) {
  const LaunchEntry& e = s.tables.launch(k);
  const auto side = s.launches.find(e.LNC_TICKET);
  JobEntry z{};
  z.JOB_TICKET = side == s.launches.end() ? 0 : side->second.job;
  std::memcpy(z.JOB_USER_ID, e.LNC_USER_ID, 20);
  std::memcpy(z.JOB_CLIENT_IP, e.LNC_CLIENT_IP, 15);
  std::memcpy(z.JOB_APP_NAME, e.LNC_APP_NAME, 20);
  std::memcpy(z.JOB_PROGRAM, e.LNC_PROGRAM, 20);
  std::memcpy(z.JOB_RESERVED, e.LNC_RESERVED, 9);
  z.JOB_PROCESS_HANDLE = e.LNC_PROCESS_HANDLE;
  z.JOB_THREAD_HANDLE = e.LNC_THREAD_HANDLE;
  z.JOB_PROCESS_ID = e.LNC_PROCESS_ID;
  if (side != s.launches.end()) s.launches.erase(side);
  s.tables.removeLaunch(k);
  addZombie(s, z);
}

void superviseJobs(Server& s) {
  const std::int64_t now = s.clock.minutes();
  ServerTables& t = s.tables;
  // Launches whose job never reported in within two minutes.
  for (int k = 1; k <= t.launchCount();) {
    const LaunchEntry& e = t.launch(k);
    const auto side = s.launches.find(e.LNC_TICKET);
    // A launch of minute 10 is kept up to minute 12 and dropped at 13; one missing from the map is
    // dropped at once.
    if (side != s.launches.end() && now - side->second.minutes <= 2) {
      ++k;
      continue;
    }
    // Read before dropLaunch, which removes the entry that e refers to.
    const std::uint32_t client = static_cast<std::uint32_t>(e.LNC_CLIENT_SOCKET);
    dropLaunch(s, k);
    if (t.find(client) >= 3) closeClient(s, client);
  }
  // Zombies: a process still running after a whole minute as one is killed. A zombie of minute M
  // is passed over at M + 1, whenever in M it came, and killed from M + 2 on.
  int zombies = 0;
  for (int k = 1; k <= t.zombieCount();) {
    JobEntry z{};
    std::memcpy(&z, t.zombie(k), kZombieEntrySize);
    if (running(z.JOB_PROCESS_HANDLE)) {
      ++k;
      ++zombies;
      if (now - s.zombieSince[z.JOB_PROCESS_HANDLE] <= 1) continue;
      logText(s, "KILLING DEAD JOB#" + number9(z.JOB_TICKET) + " PID" + number9(z.JOB_PROCESS_ID));
      terminate(z.JOB_PROCESS_HANDLE);
      continue;
    }
    // The exit code is read through the process handle, so this comes before the handles are
    // closed.
    logIfCrashed(s, z.JOB_PROCESS_HANDLE, z.JOB_TICKET, z.JOB_PROCESS_ID);
    closeHandles(z.JOB_PROCESS_HANDLE, z.JOB_THREAD_HANDLE);
    // Windows can give a closed handle's value to a new process, so the old minute must not stay
    // behind under it.
    s.zombieSince.erase(z.JOB_PROCESS_HANDLE);
    t.removeZombie(k);
  }
  showNumber(ASERVER::SRV_ZOMBIES, zombies);
  // Jobs: ended without a word, or idle past their limit.
  for (int k = 1; k <= t.jobCount();) {
    JobEntry& j = t.job(k);
    const std::uint32_t socket = static_cast<std::uint32_t>(j.JOB_STATUS_SOCKET);
    // std::stoi throws when the field holds no number, so it must be filled with digits; 0 means
    // no idle limit.
    const std::int32_t idleLimit = std::stoi(std::string(j.JOB_IDLE_MINUTES, 9));
    if (!running(j.JOB_PROCESS_HANDLE)) {
      setText(record(s).NIO_MESSAGE, "ABENDED");
      logText(s, "JOB ABEND: " + std::string(untilBlank(textOf(j.JOB_USER_ID))) + " Number" +
                     number9(jobNumber(s, socket)) + " Socket" + number9(socket));
      // endJob removes entry k, so the log line comes first, and k isn't advanced because the next
      // job is now at that place.
      endJob(s, socket, false);
      continue;
    }
    // The count is a digit character. With one pass a minute, a limit of 30 and the last activity
    // at minute 100, stop orders go out at 131 and 132, and the process is terminated at 133.
    if (idleLimit > 0 && j.JOB_STOP_ORDERS > '1') {
      logText(s, "TERMINATING1 JOB#" + number9(jobNumber(s, socket)) + " PID" + number9(j.JOB_PROCESS_ID));
      terminate(j.JOB_PROCESS_HANDLE);
      setText(record(s).NIO_MESSAGE, "Killed 1");
      endJob(s, socket, false);
      continue;
    }
    if (idleLimit > 0 && now - s.jobs[socket].lastMinutes > idleLimit) {
      ++j.JOB_STOP_ORDERS;
      sendOrder(s, socket, 'S');
      logText(s, "Timeout Stop Sent to: " + std::string(untilBlank(textOf(j.JOB_PANEL))) + "  Job#" +
                     number9(jobNumber(s, socket)) + " Pid" + number9(j.JOB_PROCESS_ID) + " Socket" + number9(socket));
    }
    ++k;
  }
}

void sendOrder(Server& s, std::uint32_t statusSocket, char letter) {
  StatusRecord r;
  std::memset(&r, ' ', sizeof r);
  r.SR_CLASS = '2';
  r.SR_LETTER = letter;
  record(s).NIO_SOCKET = statusSocket;
  s.transport.send(&r, sizeof r);
}

void stopAllJobs(Server& s) {
  if (!s.tables.allocated()) return;
  for (int k = 1; k <= s.tables.jobCount(); ++k) {
    JobEntry& j = s.tables.job(k);
    if (j.JOB_STATUS_SOCKET == 0) continue;
    // The count stays one digit, with '0' after '9'. superviseJobs reads the same count, so two of
    // these orders also bring a job with an idle limit to its termination.
    j.JOB_STOP_ORDERS = j.JOB_STOP_ORDERS >= '9' ? '0' : static_cast<char>(j.JOB_STOP_ORDERS + 1);
    sendOrder(s, static_cast<std::uint32_t>(j.JOB_STATUS_SOCKET), 'S');
  }
}

void endAllJobs(Server& s) {
  if (!s.tables.allocated()) return;
  struct Process {
    std::int32_t process, thread, job, pid;
    std::string ended;  // a running job's line when it ends by itself
  };
  std::vector<Process> all;
  ServerTables& t = s.tables;
  for (int k = 1; k <= t.jobCount(); ++k) {
    const JobEntry& j = t.job(k);
    const std::uint32_t socket = static_cast<std::uint32_t>(j.JOB_STATUS_SOCKET);
    // Every job gets its order before the first wait below, so that all of them use the same grace
    // to close down.
    if (socket != 0) sendOrder(s, socket, 'S');
    const std::int32_t job = jobNumber(s, socket);
    all.push_back({j.JOB_PROCESS_HANDLE, j.JOB_THREAD_HANDLE, job, j.JOB_PROCESS_ID,
                   "SHUTDOWN EoJ JOB#" + number9(job) + " " + std::string(untilBlank(textOf(j.JOB_PROGRAM))) +
                       "  For " + std::string(untilBlank(textOf(j.JOB_USER_ID)))});
  }
  for (int k = 1; k <= t.launchCount(); ++k) {
    const LaunchEntry& e = t.launch(k);
    const auto side = s.launches.find(e.LNC_TICKET);
    all.push_back({e.LNC_PROCESS_HANDLE, e.LNC_THREAD_HANDLE, side == s.launches.end() ? 0 : side->second.job,
                   e.LNC_PROCESS_ID, {}});
  }
  for (int k = 1; k <= t.zombieCount(); ++k) {
    JobEntry z{};
    std::memcpy(&z, t.zombie(k), kZombieEntrySize);
    all.push_back({z.JOB_PROCESS_HANDLE, z.JOB_THREAD_HANDLE, z.JOB_TICKET, z.JOB_PROCESS_ID, {}});
  }
  // One grace for all: a job told to stop closes its files and ends by itself.
  const std::int64_t until = nowMs() + kEndGraceMs;
  for (const Process& p : all) {
    if (p.process == 0) continue;
    // If the first job takes 2000 of the 3000 ms, the second has 1000 left. Once the time is used
    // up the wait is 0, which still recognises a process that has already ended.
    const std::int64_t left = std::max<std::int64_t>(0, until - nowMs());
    if (win::waitForSingleObject(serverBlock(), p.process, static_cast<std::int32_t>(left)) !=
        static_cast<std::int32_t>(WAIT_OBJECT_0)) {
      logText(s, "Term Process:  JOB#" + number9(p.job) + " PID" + number9(p.pid));
      terminate(p.process);
    } else if (!p.ended.empty()) {
      // The log's last word on a job the shutdown ended: it closed its files and ended in time.
      logText(s, p.ended);
      logIfCrashed(s, p.process, p.job, p.pid);
    }
    closeHandles(p.process, p.thread);
  }
  while (t.jobCount() > 0) t.removeJob(t.jobCount());
  while (t.launchCount() > 0) t.removeLaunch(t.launchCount());
  while (t.zombieCount() > 0) t.removeZombie(t.zombieCount());
  // The maps are emptied with the tables, as their keys are sockets and handles that no longer
  // stand for a job.
  s.jobs.clear();
  s.launches.clear();
  s.zombieSince.clear();
}

}  // namespace qv::server
