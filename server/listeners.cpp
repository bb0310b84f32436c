// The listeners, the accepts and the recount, and the release and close of connections.
#include "server/listeners.h"

#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "server/connections.h"
#include "server/console_fields.h"
#include "server/log_texts.h"
#include "server/login_pool.h"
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

// The listener cannot be had: the console's box of the next display says why.
bool listenFailed(Server& s, std::string_view what) {
  const std::string message = s.transport.message().substr(0, 97);
  setStatusMessage(std::string(what) + message, 10);
  return false;
}

std::string peerAddress(Server& s) {
  return std::string(untilNulByte(std::string_view(record(s).NIO_ADDRESS, sizeof record(s).NIO_ADDRESS)));
}

// A socket accepted on a listener, or 0.
std::uint32_t acceptOn(Server& s, std::uint32_t listener) {
  record(s).NIO_SOCKET = listener;
  return s.transport.call(NioCode::Accept) ? record(s).NIO_SOCKET : 0;
}

// Another client waits in the listener's queue.
bool morePending(Server& s) {
  record(s).NIO_SOCKET = s.clientListener;
  return s.transport.pollReadable() == NioLink::Wait::Readable;
}

}  // namespace

bool openListeners(Server& s) {
  s.clientListener = listenOn(s, s.port, clientAddress(s));
  if (s.clientListener == 0) return listenFailed(s, "Can't open SERVER Port ");
  showText(ASERVER::SRV_LISTEN_ADDRESS, std::string_view(record(s).NIO_ADDRESS, 15));
  showNumber(ASERVER::SRV_LISTEN_SOCKET, s.clientListener);
  s.statusListener = listenOn(s, static_cast<std::uint16_t>(s.port + 1), kStatusAddress);
  if (s.statusListener == 0) return listenFailed(s, "Can't open Status Port ");
  showNumber(ASERVER::SRV_STATUS_SOCKET, s.statusListener);
  s.loop.throttled = false;
  listenerEntries(s);
  return true;
}

void closeListeners(Server& s) {
  if (s.clientListener != 0 && !s.loop.throttled) closePlain(s, s.clientListener);
  if (s.statusListener != 0) closePlain(s, s.statusListener);
  s.clientListener = 0;
  s.statusListener = 0;
}

void throttle(Server& s, std::string_view logLine, std::string_view statusLine) {
  if (s.loop.throttled) return;
  closePlain(s, s.clientListener);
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
      closePlain(s, socket);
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
  if (k == 0) return closePlain(s, socket);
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

}  // namespace qv::server
