// The pool of connections waiting to log in, and its grace for the first request.
#include "server/login_pool.h"

#include <algorithm>
#include <string>

#include "server/address_records.h"
#include "server/server_clock.h"
#include "server/connections.h"
#include "server/log_texts.h"
#include "server/login_reply.h"
#include "server/server_state.h"

namespace qv::server {
namespace {

// With 10 seats the product is 40 and the smallest pool of 50 applies; with 20 seats the pool is
// 80.
constexpr int kPoolPerSeat = 4;
constexpr int kSmallestPool = 50;
constexpr std::int64_t kFirstRequestGraceMs = 30 * 1000;

bool waiting(Server& s, int k) {
  const ConnectionSide& side = s.tables.side(k);
  return s.tables.connection(k).CON_KIND == ConnectionKind::kClient && !side.loggedIn && !side.launched;
}

// A connection that has gathered part of a request is not silent, so neither the full pool nor the
// grace period closes it.
bool silent(Server& s, int k) { return waiting(s, k) && !s.tables.side(k).requested && s.tables.side(k).gathered == 0; }

}  // namespace

int waitingForLogin(Server& s) {
  int n = 0;
  // Counting starts at 3 because places 1 and 2 belong to the two listeners.
  for (int k = 3; k <= s.tables.socketCount(); ++k) n += waiting(s, k);
  return n;
}

bool roomInLoginPool(Server& s) {
  if (waitingForLogin(s) < std::max(kPoolPerSeat * s.install.maximumClients, kSmallestPool)) return true;
  // Zero means none found, as client places begin at 3; on equal accept times the lower place is
  // kept.
  int oldest = 0;
  for (int k = 3; k <= s.tables.socketCount(); ++k)
    if (silent(s, k) && (oldest == 0 || s.tables.side(k).acceptMs < s.tables.side(oldest).acceptMs)) oldest = k;
  if (oldest == 0) return false;
  const std::string address(clientAddress(s, oldest));
  // The close below happens whether or not a log line is due.
  if (garbageLineDue(s, address)) logText(s, "Login pool full: let go a silent connection from " + address);
  closeClient(s, s.tables.socket(oldest), " Login pool full");
  return true;
}

void closeSilentConnections(Server& s) {
  const std::int64_t now = nowMs();
  // Going downward, a close that takes its place out of the table cannot make the loop skip a
  // connection.
  for (int k = s.tables.socketCount(); k >= 3; --k)
    if (silent(s, k) && now - s.tables.side(k).acceptMs > kFirstRequestGraceMs)
      closeClient(s, s.tables.socket(k), " No request within 30 seconds");
}

}  // namespace qv::server
