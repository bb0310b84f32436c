// The listeners, the accepts and the recount, and the release and close of connections.
#include "server/listeners.h"

#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "server/client_requests.h"
#include "server/console.h"
#include "server/jobs.h"
#include "server/farm.h"
#include "server/link_keys.h"
#include "server/log_texts.h"
#include "server/login_pool.h"
#include "server/menu_tokens.h"
#include "server/panels/ASERVER.h"
#include "server/server_state.h"

namespace qv::server {
namespace {

constexpr char kStatusAddress[] = "127.0.0.1";

NioConnectionRecord& record(Server& s) { return s.transport.record(); }

void setEntry(ConnectionEntry& e, std::string_view address, char kind, std::string_view label) {
  setText(e.CON_ADDRESS, address);
  e.CON_KIND = kind;
  setText(e.CON_LABEL, label);
}

// The installation's own address when QVSERVER.INI gives one, else the settings' listening IP,
// where a value that does not begin with a digit means every interface.
std::string clientAddress(const Server& s) {
  if (!s.install.listenAddress.empty()) return s.install.listenAddress;
  const std::string ip(trimmed(textOf(s.config.CFG_LISTEN_IP)));
  return !ip.empty() && ip[0] >= '0' && ip[0] <= '9' ? ip : "0.0.0.0";
}

void listenerEntries(Server& s) {
  ServerTables& t = s.tables;
  t.setSocketCount(2);
  t.socket(1) = s.clientListener;
  t.socket(2) = s.statusListener;
  std::memset(&t.connection(1), 0, 2 * sizeof(ConnectionEntry));
  setEntry(t.connection(1), clientAddress(s), ConnectionKind::kListening, "Listening");
  setEntry(t.connection(2), kStatusAddress, ConnectionKind::kListening, "Listening");
}

// A listener on the port and address; 0 when it cannot be made.
std::uint32_t listenOn(Server& s, std::uint16_t port, std::string_view address) {
  record(s).NIO_SOCKET = 0;
  return s.transport.listen(port, address) ? record(s).NIO_SOCKET : 0;
}

// The listener cannot be had: the console says so in a box, and the server shuts down.
void listenFailed(Server& s, std::string_view what) {
  const std::string message = s.transport.message().substr(0, 97);
  setStatusMessage(std::string(what) + message, 10);
  displayConsole(s);
  prepareShutdown(s);
}

std::string peerAddress(Server& s) {
  return std::string(untilNulByte(std::string_view(record(s).NIO_ADDRESS, sizeof record(s).NIO_ADDRESS)));
}

// A socket accepted on a listener, or 0.
std::uint32_t acceptOn(Server& s, std::uint32_t listener) {
  record(s).NIO_SOCKET = listener;
  return s.transport.call(NioCode::Accept) ? record(s).NIO_SOCKET : 0;
}

void plainClose(Server& s, std::uint32_t socket) {
  record(s).NIO_SOCKET = socket;
  s.transport.close();
}

// Another client waits in the listener's queue.
bool morePending(Server& s) {
  record(s).NIO_SOCKET = s.clientListener;
  return s.transport.pollReadable() == NioLink::Wait::Readable;
}

}  // namespace

void openListeners(Server& s) {
  s.clientListener = listenOn(s, s.port, clientAddress(s));
  if (s.clientListener == 0) return listenFailed(s, "Can't open SERVER Port ");
  showText(ASERVER::SRV_LISTEN_ADDRESS, std::string_view(record(s).NIO_ADDRESS, 15));
  showNumber(ASERVER::SRV_LISTEN_SOCKET, s.clientListener);
  s.statusListener = listenOn(s, static_cast<std::uint16_t>(s.port + 1), kStatusAddress);
  if (s.statusListener == 0) return listenFailed(s, "Can't open Status Port ");
  showNumber(ASERVER::SRV_STATUS_SOCKET, s.statusListener);
  s.loop.throttled = false;
  listenerEntries(s);
}

void closeListeners(Server& s) {
  if (s.clientListener != 0 && !s.loop.throttled) plainClose(s, s.clientListener);
  if (s.statusListener != 0) plainClose(s, s.statusListener);
  s.clientListener = 0;
  s.statusListener = 0;
}

void throttle(Server& s, std::string_view logLine, std::string_view statusLine) {
  if (s.loop.throttled) return;
  plainClose(s, s.clientListener);
  logText(s, logLine);
  setStatusLine(statusLine, true);
  s.loop.throttled = true;
  s.tables.socket(1) = 0;
  setText(s.tables.connection(1).CON_ADDRESS, "CLOSED");
  setText(s.tables.connection(1).CON_LABEL, "CLOSED");
}

void resumeListening(Server& s) {
  const std::uint32_t listener = listenOn(s, s.port, clientAddress(s));
  if (listener == 0) return;  // a later turn tries again
  s.clientListener = listener;
  s.loop.throttled = false;
  showText(ASERVER::SRV_LISTEN_ADDRESS, std::string_view(record(s).NIO_ADDRESS, 15));
  showNumber(ASERVER::SRV_LISTEN_SOCKET, listener);
  s.tables.socket(1) = listener;
  setEntry(s.tables.connection(1), clientAddress(s), ConnectionKind::kListening, "Listening");
}

void acceptClients(Server& s) {
  // Every connection waiting in the listener's queue is taken in this turn, so that none waits
  // behind the logins that the turn derives; a turn takes at most as many as the table has places.
  int accepts = 0;
  do {
    const bool room = roomInLoginPool(s);
    const std::uint32_t socket = acceptOn(s, s.clientListener);
    if (socket == 0) return;
    const int k = room ? s.tables.addSocket(socket) : 0;
    if (k == 0) {
      plainClose(s, socket);
      continue;
    }
    setEntry(s.tables.connection(k), peerAddress(s), ConnectionKind::kClient, "Login");
    s.tables.side(k).acceptMinute = s.clock.minutes();
    s.tables.side(k).acceptMs = nowMs();
    s.current = socket;
    recount(s);
  } while (++accepts < s.tables.capacity().n && s.tables.capacity().n2 > s.tables.socketCount() && morePending(s));
}

void acceptStatusLink(Server& s) {
  const std::uint32_t socket = acceptOn(s, s.statusListener);
  if (socket == 0) return;
  const int k = s.tables.addSocket(socket);
  if (k == 0) return plainClose(s, socket);
  ConnectionEntry& e = s.tables.connection(k);
  setEntry(e, peerAddress(s), ConnectionKind::kStatusLink, "Job?");
  std::memset(e.CON_MEMBER, '0', sizeof e.CON_MEMBER);
  s.tables.side(k).acceptMinute = s.clock.minutes();
  s.tables.side(k).requestStartMs = nowMs();
  const files::LogTime& t = s.clock.now();
  setText(s.status.STA_LINK_DATE, zeroPadded(t.year, 4) + zeroPadded(t.month, 2) + zeroPadded(t.day, 2));
  setText(s.status.STA_LINK_TIME, zeroPadded(t.hour, 2) + zeroPadded(t.minute, 2) + zeroPadded(t.second, 2));
  recount(s);
}

void recount(Server& s) {
  const int freeBefore = ownFreeFigure(s);
  int clients = 0, loggedIn = 0, links = 0, farm = 0;
  for (int k = 1; k <= s.tables.socketCount(); ++k) {
    const char kind = s.tables.connection(k).CON_KIND;
    clients += kind == ConnectionKind::kClient;
    loggedIn += kind == ConnectionKind::kClient && k >= 3 && s.tables.side(k).loggedIn;
    links += kind == ConnectionKind::kStatusLink;
    farm += kind == ConnectionKind::kFarmLink;
  }
  s.clients = clients;
  s.loggedIn = loggedIn;
  s.statusLinks = links;
  s.farmLinks = farm;
  if (links > s.peakStatusLinks) s.peakStatusLinks = links;
  showNumber(ASERVER::SRV_IDLE_USERS, clients);
  showNumber(ASERVER::SRV_RUNNING_JOBS, links);
  // Tokens handed out in a menu are void once no client connection remains.
  if (clients == 0) emptyTokens(s.tables);
  farmRecounted(s, freeBefore);
  logPending(s);
}

void releaseSocket(Server& s, std::uint32_t socket) {
  if (socket == s.clientListener || socket == s.statusListener) {
    logText(s, "ATTEMPT TO CLEAR PROTECTED-SOCKET");
  } else if (const int k = s.tables.find(socket); k >= 3) {
    s.tables.removeSocket(k);
  }
  recount(s);
}

void closeClient(Server& s, std::uint32_t socket, std::string_view reason) {
  bool drain = false;
  if (const int k = s.tables.find(socket); k >= 3) {
    ConnectionEntry& e = s.tables.connection(k);
    purgeSequence(s.tables, sequenceOf(e.CON_SEQUENCE));
    destroyLinkKey(s, e);
    drain = s.tables.side(k).replied;
  }
  record(s).NIO_SOCKET = socket;
  // A client that was just answered may still be reading: its answer is given time to arrive.
  if (drain)
    s.transport.end();
  else
    s.transport.close();
  if (s.console.detailed && !isBlank(reason))
    setPending(s, "Server shut client socket " + number9(socket) + std::string(reason.substr(0, 165)));
  releaseSocket(s, socket);
}

void closeOther(Server& s, std::uint32_t socket) {
  plainClose(s, socket);
  releaseSocket(s, socket);
}

void dropConnections(Server& s, bool released) {
  ServerTables& t = s.tables;
  for (int k = t.socketCount(); k >= 3; --k) {
    destroyLinkKey(s, t.connection(k));
    if (!released) plainClose(s, t.socket(k));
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

}  // namespace qv::server
