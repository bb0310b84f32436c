// The farm's members and links: who this server is in the farm table, connect and join, the
// capacity messages read by state and broadcast, the routing of logins and the farm's answers.
#include "server/farm.h"

#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "server/connections.h"
#include "server/console_fields.h"
#include "server/farm_load.h"
#include "server/log_texts.h"
#include "server/login_reply.h"
#include "server/panels/ASERVER.h"
#include "server/server_state.h"

namespace qv::server {
namespace {

// Links this server with the other farm members and sends logins on to them. Two members share two
// one-way links: a server joins and sends its load on the link it opened, and reads the other's
// load from the link the other opened. deriveFarm must first find this server's own number;
// openFarmLinks then connects, watchConnects and settleConnects finish the connects still in
// progress, and joinRequest answers a join with a link back. They meet in farmState, whose down
// marks, sockets, times and capacities also drive the broadcast, the loss of members and the
// display.
constexpr char kCapacityMark[] = "BCSC";
constexpr char kLoopback[] = "127.0.0.1";
constexpr std::int32_t kWouldBlock = 10035, kInProgress = 10036;
// Members send their load every minute: one silent for longer than two and a half is taken for gone.
constexpr std::int64_t kSilentMemberSeconds = 150;

NioConnectionRecord& record(Server& s) { return s.transport.record(); }
// Members are numbered from 1 here and in state(), and n is not checked: a 0, which elsewhere
// stands for "no member", would read before the array.
const files::FarmMember& entry(const Server& s, int n) { return s.farm.FARM_MEMBER[n - 1]; }
MemberState& state(Server& s, int n) { return s.farmState.members[n - 1]; }

bool digits(std::string_view text) {
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// A port field of four digits above "1024", else none.
std::uint16_t portOf(const char (&field)[4]) {
  // Both sides have four digits, so comparing them as text orders them like numbers. "1024" itself
  // gives 0, "1025" gives 1025.
  const std::string_view text(field, 4);
  if (!digits(text) || text <= "1024") return 0;
  return static_cast<std::uint16_t>(std::stoi(std::string(text)));
}

// Active in the farm table: not removed, with a public address and port.
bool active(const Server& s, int n) {
  const files::FarmMember& m = entry(s, n);
  return m.FARM_DISABLED == '0' && !isBlank(textOf(m.FARM_PUBLIC_IP)) &&
         std::string_view(m.FARM_PUBLIC_PORT, 4) > "0000";
}

// The field holds the time of the last send as hhmmss, or zeros when nothing was sent. Midnight
// does not look empty: "000000" begins with the character '0', not with a zero byte.
bool sentSomething(const MemberState& m) { return m.MEM_SENT[0] != '\0' && m.MEM_SENT[0] != ' '; }
// An outgoing link that has carried the join: this server's own knowledge that the member is there.
bool linked(const MemberState& m) { return m.MEM_DOWN == '\0' && m.MEM_OUT_SOCKET != 0 && sentSomething(m); }
bool receivedSomething(const MemberState& m) { return m.MEM_RECEIVED[0] != '\0' && m.MEM_RECEIVED[0] != ' '; }

std::string hhmmss(const Server& s) {
  const files::LogTime& t = s.clock.now();
  return zeroPadded(t.hour, 2) + zeroPadded(t.minute, 2) + zeroPadded(t.second, 2);
}

std::string label(std::string_view text, int n) { return std::string(text) + zeroPadded(n, 2); }

void setLabel(Server& s, std::uint32_t socket, std::string_view text) {
  // A place below 3 is not treated as a client's or a farm link's entry anywhere in these
  // functions, so the test must come before the entry is touched.
  if (const int k = s.tables.find(socket); k >= 3) setText(s.tables.connection(k).CON_LABEL, text);
}


// The addresses a member may speak from: its LAN address and its public one.
bool memberAddress(const Server& s, int n, std::string_view address) {
  const std::string lan(withoutTrailing(textOf(s.lan.FARM_LAN[n - 1].FARM_LAN_IP)));
  const std::string pub(withoutTrailing(textOf(entry(s, n).FARM_PUBLIC_IP)));
  return (!lan.empty() && plainAddress(lan) == address) || (!pub.empty() && plainAddress(pub) == address);
}

void clearMember(Server& s, int n) {
  // Zeros alone would mean "up", because MEM_DOWN is '\0' for a member that is there; the mark has
  // to be set after the clearing.
  std::memset(&state(s, n), 0, sizeof(MemberState));
  state(s, n).MEM_DOWN = 'Y';
}

void totals(Server& s) {
  int seats = 0, free = 0;
  for (int n = 1; n <= kMembers; ++n) {
    const MemberState& m = state(s, n);
    // A member that is down adds neither seats nor free places, so MEM_DOWN must be settled before
    // the totals are taken.
    if (m.MEM_DOWN != '\0') continue;
    seats += m.MEM_CAPACITY.CAP_MAXIMUM;
    free += m.MEM_CAPACITY.CAP_MAXIMUM - m.MEM_CAPACITY.CAP_IN_USE;
  }
  s.farmState.totalSeats = seats;
  s.farmState.freeSeats = free;
}


}  // namespace

void showFarmSeats(Server& s) {
  if (!balancing(s)) return;
  setStatusMessage("Seats: " + zeroPadded(s.install.maximumClients, 3) + "  --  Farm Server #" +
                       zeroPadded(s.farmState.own, 2) + "  --  Farm Seats " + zeroPadded(s.farmState.freeSeats, 5) +
                       " Free of " + zeroPadded(s.farmState.totalSeats, 5) + " Total last minute.",
                   2);
}

// Both links of the member go, and what it told this server with them; the log says so when the
// member was there, and the farm's seats are shown without it at once.
void lose(Server& s, int n) {
  // m refers to the state that clearMember zeroes below, so whether the member was there has to be
  // worked out first.
  const MemberState& m = state(s, n);
  const bool wasThere = m.MEM_DOWN == '\0' && (m.MEM_IN_SOCKET != 0 || m.MEM_OUT_SOCKET != 0);
  // The list holds copies of both socket numbers, so the loop does not depend on what happens to
  // the state while the first one is closed.
  for (const std::uint32_t socket : {state(s, n).MEM_OUT_SOCKET, state(s, n).MEM_IN_SOCKET})
    if (socket != 0 && s.tables.find(socket) >= 3) closeOther(s, socket);
  clearMember(s, n);
  s.farmState.heardSeconds[n - 1] = 0;
  totals(s);
  if (!wasThere) return;
  logText(s, "Farm member " + zeroPadded(n, 2) + " lost");
  showFarmSeats(s);
}

namespace {

// The member of a farm link: by its connection entry, else by its sockets.
int memberOf(Server& s, std::uint32_t socket) {
  // The entry's CON_MEMBER is written when a link is made or joined. Text that is no number, or
  // one outside 1 to kMembers, falls through to the search by socket; 0 means that no member owns
  // the socket.
  if (const int k = s.tables.find(socket); k >= 3) {
    const auto n = digitsValue(std::string_view(s.tables.connection(k).CON_MEMBER, 9));
    if (n && *n >= 1 && *n <= kMembers) return static_cast<int>(*n);
  }
  for (int n = 1; n <= kMembers; ++n)
    if (state(s, n).MEM_IN_SOCKET == socket || state(s, n).MEM_OUT_SOCKET == socket) return n;
  return 0;
}

bool sendRaw(Server& s, std::uint32_t socket, const void* bytes, std::int32_t length) {
  // The transport sends on whatever socket its one shared record names, so the socket is set
  // immediately before each send.
  record(s).NIO_SOCKET = socket;
  return s.transport.send(bytes, length);
}

void sendJoin(Server& s, int n) {
  const files::FarmMember& own = entry(s, s.farmState.own);
  JoinRequest j{};
  std::memcpy(j.JOIN_CODE, RequestCode::kFarmJoin, 8);
  std::memcpy(j.JOIN_VERSION, "00233", 5);
  std::memcpy(j.JOIN_PUBLIC_IP, own.FARM_PUBLIC_IP, 15);
  std::memcpy(j.JOIN_PUBLIC_PORT, own.FARM_PUBLIC_PORT, 4);
  std::memcpy(j.JOIN_IDENTITY, own.FARM_IDENTITY, 5);
  std::memcpy(j.JOIN_RESERVE, own.FARM_RESERVE, 4);
  j.JOIN_DISABLED = own.FARM_DISABLED;
  // MEM_SENT is stamped only when the send worked. That stamp is what makes the link count as
  // joined: without it broadcastIfAsked sends nothing on the link and linked() does not trust it.
  if (sendRaw(s, state(s, n).MEM_OUT_SOCKET, &j, sizeof j)) {
    setText(state(s, n).MEM_SENT, hhmmss(s));
    // The new link learns this server's load now rather than at the next minute.
    s.farmState.broadcast = balancing(s);
  }
}

void connectMember(Server& s, int n) {
  // A server never links to itself, and no connect is begun when the socket table is already full.
  if (n == s.farmState.own || s.tables.socketCount() >= s.tables.capacity().n2) return;
  const std::string lan(withoutTrailing(textOf(s.lan.FARM_LAN[n - 1].FARM_LAN_IP)));
  const std::string host =
      plainAddress(lan.empty() ? std::string(withoutTrailing(textOf(entry(s, n).FARM_PUBLIC_IP))) : lan);
  // The last usable port wins: the LAN port before the public one, and this server's own port when
  // neither field holds a port above 1024. The host follows the same preference, LAN address
  // before public address.
  std::uint16_t port = s.port;
  if (const std::uint16_t p = portOf(entry(s, n).FARM_PUBLIC_PORT)) port = p;
  if (const std::uint16_t p = portOf(s.lan.FARM_LAN[n - 1].FARM_LAN_PORT)) port = p;
  NioConnectionRecord& r = record(s);
  // Cleared so that a socket number found here after the call can only come from this connect; the
  // test for a connect in progress relies on it.
  r.NIO_SOCKET = 0;
  const bool connected = s.transport.connect(host, port, NioCode::ConnectWithoutBlocking);
  const bool inProgress = !connected && r.NIO_SOCKET != 0 &&
                          (r.NIO_ERROR_CODE == kWouldBlock || r.NIO_ERROR_CODE == kInProgress);
  MemberState& m = state(s, n);
  if (connected || inProgress) {
    const std::uint32_t socket = r.NIO_SOCKET;
    const int k = s.tables.addSocket(socket);
    // Without an entry in the table the socket could not be watched or found again, so it is ended
    // at once and the member's state stays as it was.
    if (k == 0) {
      s.transport.end();
      return;
    }
    ConnectionEntry& e = s.tables.connection(k);
    setText(e.CON_ADDRESS, host);
    e.CON_KIND = ConnectionKind::kFarmLink;
    setText(e.CON_LABEL, label(connected ? "To Farm " : "Wait Farm ", n));
    setText(e.CON_MEMBER, zeroPadded(n, 9));
    m.MEM_OUT_SOCKET = socket;
    std::memset(m.MEM_SENT, 0, sizeof m.MEM_SENT);
    if (connected) {
      m.MEM_DOWN = '\0';
      // The socket was opened for connecting without blocking; it is set back to blocking before
      // the join is sent.
      s.transport.call(NioCode::Block);
      sendJoin(s, n);
    } else {
      // Down, with an outgoing socket and nothing sent, is the state by which watchConnects
      // recognises a connect still in progress; showFarmStates shows it as "Wait. ".
      m.MEM_DOWN = 'Y';
    }
    recount(s);
    return;
  }
  const std::string text = s.transport.message();
  if (!text.empty()) {
    logText(s, "Error connecting to farm " + zeroPadded(n, 2));
    logText(s, text);
  }
  // An incoming link shows that the member is there, so a failed connect the other way does not
  // mark it down.
  if (m.MEM_IN_SOCKET == 0) {
    m.MEM_OUT_SOCKET = 0;
    std::memset(m.MEM_SENT, 0, sizeof m.MEM_SENT);
    m.MEM_DOWN = 'Y';
  }
}

// One capacity message from the member, gathered by state: a part waits for the rest.
void capacityInput(Server& s, int n, std::uint32_t socket) {
  const int k = s.tables.find(socket);
  if (k < 3) return;
  ConnectionSide& side = s.tables.side(k);
  record(s).NIO_SOCKET = socket;
  if (s.transport.pollReadable() != NioLink::Wait::Readable) return;
  // Only the missing part is asked for, so a message is never read into the next one. After a
  // first part of 10 bytes, the next receive writes at offset 10 and asks for 10 bytes less.
  const std::int32_t room = static_cast<std::int32_t>(sizeof(CapacityMessage)) - side.gathered;
  const std::int32_t got = s.transport.receive(side.request.REQ_BYTES + side.gathered, room);
  // Zero bytes mean the member closed the link, a negative result that it failed; either way both
  // of its links go.
  if (got <= 0) return lose(s, n);
  side.gathered += got;
  if (side.gathered < static_cast<std::int32_t>(sizeof(CapacityMessage))) return;
  // Reset before the message is judged, so that the next one starts at the front of the buffer
  // even when this one is rejected.
  side.gathered = 0;
  CapacityMessage message;
  std::memcpy(&message, side.request.REQ_BYTES, sizeof message);
  MemberState& m = state(s, n);
  // Anything without the mark is dropped whole, leaving the member's capacity and times untouched.
  if (std::memcmp(message.CAP_MARK, kCapacityMark, 4) != 0) {
    if (!sentSomething(m)) s.farmState.broadcast = balancing(s);
    return;
  }
  // A disagreement is only logged. The load is still booked under n, the number this server gave
  // the link, not under the number the sender claims.
  if (message.CAP_SENDER != n)
    logText(s, "Farm configs disagree which is server " + zeroPadded(message.CAP_SENDER, 4));
  m.MEM_CAPACITY = message.CAP_BLOCK;
  setText(m.MEM_RECEIVED, hhmmss(s));
  s.farmState.heardSeconds[n - 1] = s.clock.seconds();
  // The sender's word on the other members, but not on one this server has a standing link to:
  // a member the sender had not yet met would be taken for down and sent nothing.
  for (int i = 1; i <= kMembers; ++i)
    if (i != s.farmState.own && !linked(state(s, i)))
      state(s, i).MEM_DOWN = message.CAP_LINK_STATES[i - 1] == '\0' ? '\0' : 'Y';
  // Comes after the loop because the sender's list also has a place for itself, which the loop may
  // just have copied; the message in hand proves that the member is up. totals needs the final
  // marks.
  m.MEM_DOWN = '\0';
  totals(s);
}

MemberList memberList(const Server& s) {
  // Active members are packed from the front without gaps, so a place in the list is not the
  // member's number. With the farm off no member is listed, but the sender's identity is still
  // filled in.
  MemberList list{};
  int at = 0;
  for (int n = 1; n <= kMembers && farmOn(s); ++n) {
    if (!active(s, n)) continue;
    ListedMember& l = list.LIST_MEMBERS[at++];
    std::memcpy(l.LIST_IP, entry(s, n).FARM_PUBLIC_IP, 15);
    // The list's port has five digits and the table's has four: "8080" goes out as "08080".
    l.LIST_PORT[0] = '0';
    std::memcpy(l.LIST_PORT + 1, entry(s, n).FARM_PUBLIC_PORT, 4);
    std::memcpy(l.LIST_IDENTITY, entry(s, n).FARM_IDENTITY, 5);
  }
  list.LIST_REMEMBER = farmOn(s) && s.farmState.offerAll ? 'Y' : 'N';
  setText(list.LIST_SENDER, s.install.identity);
  return list;
}

int redirectTarget(Server& s, const LoginContext& login, bool& wrapped) {
  const int own = s.farmState.own;
  // A login sent here by a member is served here: a login is sent on once at most.
  if (std::memcmp(login.request.REQ_CODE, RequestCode::kRedirectedLogin, 8) == 0) return 0;
  // Strategy 'B' picks the member with the largest free figure. Any other strategy keeps logins
  // here until the reserve is touched, then goes by the farm table's order.
  if (s.config.CFG_FARM_STRATEGY == 'B') {
    int best = 0, bestFree = 0, ownFree = 0;
    for (int n = 1; n <= kMembers; ++n) {
      if (n != own && state(s, n).MEM_DOWN != '\0') continue;  // a member down takes nobody
      CapacityBlock c = state(s, n).MEM_CAPACITY;
      // This server's figure is worked out from the present counts, not from the last broadcast. c
      // is a copy, so the stored block does not change.
      if (n == own) {
        c.CAP_MAXIMUM = s.install.maximumClients;
        c.CAP_IN_USE = static_cast<std::int16_t>(s.clients + s.statusLinks - (own != 1 ? 1 : 0));
      }
      const int free = freeFigure(c);
      if (n == own) ownFree = free;
      if (free > bestFree) {
        best = n;
        bestFree = free;
      }
    }
    // A tie is served here. With member 1 and this server, number 3, both at 40, the loop leaves
    // best at 1, but 40 is not more than 40.
    if (best == 0 || best == own || bestFree <= ownFree) return 0;
    // The login is booked on the target at once. Otherwise all logins until that member's next
    // message would see the same figure and go to the same place.
    CapacityBlock& c = state(s, best).MEM_CAPACITY;
    ++c.CAP_IN_USE;
    c.CAP_FREE = freeFigure(c);
    return best;
  }
  if (entry(s, own).FARM_DISABLED == '1') return 0;
  // Counted in tenths of a seat. With 25 seats and a reserve of 25 tenths the limit is 225: 22
  // links (220) still stay here, 23 (230) send the login on.
  const bool crossed = (s.clients + s.statusLinks) * 10 > s.install.maximumClients * 10 - s.farmState.reserveTenths;
  if (!crossed) return 0;
  // The search starts after this server's number and comes round to the members before it, so
  // member 8 tries 9 and 10, then 1 to 7. It goes by the farm table alone and does not ask whether
  // a link is up.
  for (int n = own + 1; n <= kMembers; ++n)
    if (active(s, n)) return n;
  for (int n = 1; n < own; ++n)
    if (active(s, n)) {
      wrapped = true;
      return n;
    }
  return 0;
}

}  // namespace

std::string plainAddress(std::string_view stored) {
  const std::string_view text = withoutTrailing(stored);
  std::string out;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t dot = text.find('.', at);
    std::string part(text.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at));
    // An empty part also passes as digits and must stay empty; only a part made of zeros becomes
    // "0".
    if (digits(part)) {
      const auto first = part.find_first_not_of('0');
      part = first == std::string::npos ? std::string(part.empty() ? "" : "0") : part.substr(first);
    }
    out += part;
    if (dot == std::string_view::npos) break;
    out += '.';
    at = dot + 1;
  }
  return out;
}


void deriveFarm(Server& s) {
  FarmState& f = s.farmState;
  const bool wanted = s.config.CFG_FARM_MODE == '1' || s.config.CFG_FARM_MODE == '2';
  int own = 0;
  // The first entry with this server's identity wins. The identity "00000" is never looked up, so
  // such a server has no place in the farm.
  for (int n = 1; n <= kMembers && wanted && s.install.identity != "00000"; ++n)
    if (std::string_view(entry(s, n).FARM_IDENTITY, 5) == s.install.identity) {
      own = n;
      break;
    }
  if (wanted && (own == 0 || entry(s, own).FARM_DISABLED == '1')) {
    // Changes the configuration in memory, so that later questions about the farm mode also find
    // it off.
    s.config.CFG_FARM_MODE = '0';
    setStatusLine("This server is not in the farm table", true);
    own = 0;
  }
  if (own != f.own) {
    // When the number changes, members without a link are reset, among them the entry that held
    // this server's own load under its old number. Linked members keep their state.
    for (int n = 1; n <= kMembers; ++n)
      if (n != own && state(s, n).MEM_OUT_SOCKET == 0 && state(s, n).MEM_IN_SOCKET == 0) clearMember(s, n);
  }
  f.own = own;
  f.offerAll = s.config.CFG_FARM_REMEMBER == '1' && own != 0;
  if (own == 0) {
    std::memset(s.files.block.CIO_LOG_PREFIX, ' ', 2);
    f.reserveTenths = 0;
    return;
  }
  std::memcpy(s.files.block.CIO_LOG_PREFIX, zeroPadded(own, 2).data(), 2);
  const auto percent = digitsValue(std::string_view(entry(s, own).FARM_RESERVE, 4));
  // The reserve is a percentage kept in tenths of a seat, so that small servers do not lose the
  // fraction: 10 percent of 25 seats is 10 * 25 * 10 / 100 = 25, or two and a half seats. A field
  // that is no number counts as 0.
  f.reserveTenths = static_cast<int>((percent ? *percent : 0) * s.install.maximumClients * 10 / 100);
  // Strategy 'R' holds back at least one whole seat, even when the percentage gives less.
  if (s.config.CFG_FARM_STRATEGY == 'R' && f.reserveTenths < 10) f.reserveTenths = 10;
  ownLoad(s);
  if (balancing(s)) f.broadcast = true;
}


void openFarmLinks(Server& s) {
  if (!balancing(s)) return;
  // The public port is not asked for here, because connectMember can fall back on other ports.
  for (int n = 1; n <= kMembers; ++n)
    if (n != s.farmState.own && entry(s, n).FARM_DISABLED == '0' && !isBlank(textOf(entry(s, n).FARM_PUBLIC_IP)))
      connectMember(s, n);
}

// Adds the unfinished connects to the sets of the coming wait: a socket turns writable when its
// connect succeeds and lands in the except set when it fails. The sets are appended to, not
// emptied, so they must be prepared before this call, and settleConnects must follow the wait.
void watchConnects(Server& s) {
  NioConnectionRecord& r = record(s);
  for (int n = 1; n <= kMembers; ++n) {
    const MemberState& m = state(s, n);
    if (n == s.farmState.own || m.MEM_OUT_SOCKET == 0 || sentSomething(m) || m.MEM_DOWN == '\0') continue;
    r.NIO_WRITE_SET.SOCKETS[r.NIO_WRITE_SET.COUNT++] = m.MEM_OUT_SOCKET;
    r.NIO_EXCEPT_SET.SOCKETS[r.NIO_EXCEPT_SET.COUNT++] = m.MEM_OUT_SOCKET;
  }
}

void settleConnects(Server& s) {
  NioConnectionRecord& r = record(s);
  // Both sets are copied because the closing and joining below go through the same shared record.
  const SocketSet failed = r.NIO_EXCEPT_SET;
  const SocketSet done = r.NIO_WRITE_SET;
  for (std::uint32_t i = 0; i < failed.COUNT; ++i)
    for (int n = 1; n <= kMembers; ++n) {
      MemberState& m = state(s, n);
      if (m.MEM_OUT_SOCKET != failed.SOCKETS[i]) continue;
      const std::uint32_t socket = m.MEM_OUT_SOCKET;
      // Forgetting the socket here also keeps the second loop from joining on it, should it be in
      // both sets. That is why failures are settled first.
      m.MEM_OUT_SOCKET = 0;
      std::memset(m.MEM_SENT, 0, sizeof m.MEM_SENT);
      m.MEM_DOWN = 'Y';
      if (s.tables.find(socket) >= 3) closeOther(s, socket);
    }
  for (std::uint32_t i = 0; i < done.COUNT; ++i)
    for (int n = 1; n <= kMembers; ++n) {
      MemberState& m = state(s, n);
      if (m.MEM_OUT_SOCKET == 0 || m.MEM_OUT_SOCKET != done.SOCKETS[i]) continue;
      m.MEM_DOWN = '\0';
      // The join goes out once per link; a link that has already carried it is only marked as up.
      if (sentSomething(m)) continue;
      // The call to set blocking takes no socket of its own, so the record must name this one
      // first.
      record(s).NIO_SOCKET = m.MEM_OUT_SOCKET;
      s.transport.call(NioCode::Block);
      setLabel(s, m.MEM_OUT_SOCKET, label("To Farm ", n));
      sendJoin(s, n);
    }
}

void farmInput(Server& s, std::uint32_t socket) {
  const int n = memberOf(s, socket);
  // A socket that belongs to no member has no state to clear; only the connection is closed.
  if (n == 0) return closeOther(s, socket);
  if (socket == state(s, n).MEM_IN_SOCKET) return capacityInput(s, n, socket);
  // Members never send on the link this server made: readable means the member went away.
  lose(s, n);
}

void dropMember(Server& s, int member) { lose(s, member); }

void loseSilentMembers(Server& s) {
  if (!balancing(s)) return;
  // Measured on the server's clock, which a test can move.
  const std::int64_t now = s.clock.seconds();
  for (int n = 1; n <= kMembers; ++n) {
    const MemberState& m = state(s, n);
    const std::int64_t heard = s.farmState.heardSeconds[n - 1];
    // Exactly 150 seconds is still allowed: a member heard at second 1000 stays at 1150 and goes
    // at 1151. A time of 0 means there is nothing to measure from.
    if (n == s.farmState.own || m.MEM_DOWN != '\0' || m.MEM_IN_SOCKET == 0 || heard == 0 ||
        now - heard <= kSilentMemberSeconds)
      continue;
    logText(s, "Farm member " + zeroPadded(n, 2) + " stopped answering");
    lose(s, n);
  }
}

void broadcastIfAsked(Server& s) {
  if (!s.farmState.broadcast) return;
  // Taken down before the work, so several requests since the last call cost one broadcast, and a
  // request made while no balancing runs is dropped.
  s.farmState.broadcast = false;
  if (!balancing(s)) return;
  recount(s);
  ownLoad(s);
  CapacityMessage message{};
  std::memcpy(message.CAP_MARK, kCapacityMark, 4);
  // ownLoad must have run before this copy, as the block sent is the one stored under this
  // server's own number.
  message.CAP_BLOCK = state(s, s.farmState.own).MEM_CAPACITY;
  message.CAP_SENDER = static_cast<std::int16_t>(s.farmState.own);
  // The receiver uses these marks in capacityInput for members it has no standing link to.
  for (int n = 1; n <= kMembers; ++n) message.CAP_LINK_STATES[n - 1] = state(s, n).MEM_DOWN;
  totals(s);
  for (int n = 1; n <= kMembers; ++n) {
    MemberState& m = state(s, n);
    // A link that has not carried the join is left out: the receiver learns from the join which
    // member is speaking.
    if (n == s.farmState.own || !active(s, n) || portOf(entry(s, n).FARM_PUBLIC_PORT) == 0 || m.MEM_DOWN != '\0' ||
        m.MEM_OUT_SOCKET == 0 || !sentSomething(m))
      continue;
    // The socket is sent to only while the table still holds it as a farm link, since the system
    // can give a closed socket's number to another connection.
    const int k = s.tables.find(m.MEM_OUT_SOCKET);
    if (k < 3 || s.tables.connection(k).CON_KIND != ConnectionKind::kFarmLink) continue;
    if (sendRaw(s, m.MEM_OUT_SOCKET, &message, sizeof message)) {
      setText(m.MEM_SENT, hhmmss(s));
      setLabel(s, m.MEM_OUT_SOCKET, label("To Farm ", n));
    } else {
      lose(s, n);
    }
  }
}


void joinRequest(Server& s, const ClientPlace& c, const RequestBuffer& request) {
  const int k = c.place;
  const std::uint32_t socket = c.socket;
  const std::string address(clientAddress(s, k));
  if (!farmOn(s)) return logText(s, "Farm join refused: " + address + " joins a farm this server is not in");
  const auto& j = *reinterpret_cast<const JoinRequest*>(request.REQ_BYTES);
  int n = 0;
  for (int i = 1; i <= kMembers && n == 0; ++i) {
    const files::FarmMember& m = entry(s, i);
    if (std::memcmp(m.FARM_PUBLIC_IP, j.JOIN_PUBLIC_IP, 15) == 0 &&
        std::memcmp(m.FARM_PUBLIC_PORT, j.JOIN_PUBLIC_PORT, 4) == 0 &&
        std::memcmp(m.FARM_RESERVE, j.JOIN_RESERVE, 5) == 0)
      n = i;
  }
  if (n == 0) return logText(s, "Farm join refused: " + address + " names no farm member");
  if (n == s.farmState.own) return logText(s, "Farm join refused: " + address + " names this server");
  // The entry's values are no secret: the join counts only from the member's own addresses, and
  // only with the member's identity, so that another process there cannot stand in for it.
  if (!memberAddress(s, n, address)) {
    logText(s, "Farm join refused: " + address + " is not an address of farm member " + zeroPadded(n, 2));
    return;
  }
  if (std::memcmp(entry(s, n).FARM_IDENTITY, j.JOIN_IDENTITY, 5) != 0) {
    logText(s, "Farm join refused: " + address + " gave identity " + std::string(j.JOIN_IDENTITY, 5) +
                   ", not that of farm member " + zeroPadded(n, 2));
    return;
  }
  ConnectionEntry& e = s.tables.connection(k);
  e.CON_KIND = ConnectionKind::kFarmLink;
  setText(e.CON_MEMBER, zeroPadded(n, 9));
  setText(e.CON_LABEL, label("From Farm ", n));
  MemberState& m = state(s, n);
  // A member has one incoming link: a new join replaces the older one, unless it comes again on
  // the same socket.
  if (m.MEM_IN_SOCKET != 0 && m.MEM_IN_SOCKET != socket && s.tables.find(m.MEM_IN_SOCKET) >= 3)
    closeOther(s, m.MEM_IN_SOCKET);
  m.MEM_IN_SOCKET = socket;
  setText(m.MEM_RECEIVED, hhmmss(s));
  // The join counts as the first sign of life, so loseSilentMembers measures from here even if no
  // load message ever follows.
  s.farmState.heardSeconds[n - 1] = s.clock.seconds();
  m.MEM_DOWN = '\0';
  logText(s, "Farm member " + zeroPadded(n, 2) + " joined from " + address);
  recount(s);
  // A load message may have come right behind the join; capacityInput polls first and returns when
  // nothing is there.
  capacityInput(s, n, socket);
  if (state(s, n).MEM_OUT_SOCKET == 0 || !sentSomething(state(s, n))) {
    // An unfinished outgoing link is closed before the new connect, because connectMember writes
    // the new socket over the old number.
    const std::uint32_t old = state(s, n).MEM_OUT_SOCKET;
    if (old != 0 && s.tables.find(old) >= 3) closeOther(s, old);
    state(s, n).MEM_OUT_SOCKET = 0;
    connectMember(s, n);
  }
  s.farmState.broadcast = balancing(s);
}

void sendMemberList(Server& s, const ClientPlace& c, const RequestBuffer&) {
  const MemberList list = memberList(s);
  sendRaw(s, c.socket, &list, sizeof list);
  s.tables.side(c.place).replied = true;
}

void sendServerStatus(Server& s, const ClientPlace& c, const RequestBuffer&) {
  const int k = c.place;
  const std::uint32_t socket = c.socket;
  const std::string address(clientAddress(s, k));
  // The status goes only to this machine itself and, with the farm on, to the members' own
  // addresses; anyone else is logged and disconnected without an answer.
  bool member = address == kLoopback;
  for (int n = 1; n <= kMembers && !member && farmOn(s); ++n) member = memberAddress(s, n, address);
  if (!member) {
    logText(s, "Server status refused to " + address);
    return closeClient(s, socket);
  }
  recount(s);
  // A copy is filled, so the figures of this one answer do not stay in the server's standing
  // record.
  ServerStatusRecord r = s.status;
  r.STA_MAXIMUM = s.install.maximumClients;
  r.STA_IN_USE = static_cast<std::int16_t>(s.clients + 1 + s.statusLinks);
  r.STA_CLIENTS = static_cast<std::int16_t>(s.clients - 1);
  r.STA_STATUS_LINKS = static_cast<std::int16_t>(s.statusLinks);
  r.STA_JOBS = static_cast<std::int16_t>(s.tables.jobCount());
  // Whole seats only: 25 tenths are reported as 2.
  r.STA_RESERVE = static_cast<std::int16_t>(s.farmState.reserveTenths / 10);
  setText(r.STA_IDENTITY, s.install.identity);
  std::memset(r.STA_ZEROS, 0, sizeof r.STA_ZEROS);
  std::memcpy(r.STA_VERSION_MAJOR, "06", 2);
  r.STA_VERSION_MINOR = '7';
  setText(r.STA_HOST, s.hostName);
  if (!s.windowsName.empty()) setText(r.STA_WINDOWS, s.windowsName);
  r.STA_JOBS_STARTED = s.jobCounter;
  r.STA_PEAK_LINKS = s.peakStatusLinks;
  for (int n = 1; n <= kMembers; ++n) {
    StatusMember& m = r.STA_MEMBERS[n - 1];
    if (!farmOn(s) || !active(s, n)) {
      // Unlike in memberList, the places are not packed: place n - 1 belongs to member n, and a
      // member not active leaves zeros there.
      std::memset(&m, 0, sizeof m);
      continue;
    }
    std::memcpy(m.STM_IP, entry(s, n).FARM_PUBLIC_IP, 15);
    m.STM_PORT[0] = '0';
    std::memcpy(m.STM_PORT + 1, entry(s, n).FARM_PUBLIC_PORT, 4);
  }
  std::memcpy(r.STA_TITLE, s.config.CFG_TITLE, sizeof r.STA_TITLE);
  r.STA_RESERVED = 'N';
  sendRaw(s, socket, &r, sizeof r);
  setText(record(s).NIO_MESSAGE, "");
  s.tables.side(k).replied = true;
  closeClient(s, socket);
}

void routeLogin(Server& s, const LoginContext& login) {
  // 0 means the login is served here. It is set first so that the target of an earlier login
  // cannot remain on any of the early returns.
  s.farmState.target = 0;
  if (!farmOn(s)) return;
  bool wrapped = false;
  const int n = redirectTarget(s, login, wrapped);
  if (n < 1 || n > kMembers || !active(s, n)) return;
  s.farmState.target = n;
  LoginReply& r = s.reply;
  setStatus(s, "0099");
  setText(r.REPLY_ADDRESS, plainAddress(textOf(entry(s, n).FARM_PUBLIC_IP)));
  r.REPLY_PORT[0] = '0';
  std::memcpy(r.REPLY_PORT + 1, entry(s, n).FARM_PUBLIC_PORT, 4);
  std::memcpy(r.REPLY_IDENTITY, entry(s, n).FARM_IDENTITY, 5);
  const MemberList list = memberList(s);
  auto* bytes = reinterpret_cast<char*>(&r);
  // The member list is laid over the reply from byte 440 on and the rest is blanked. The reply
  // must be at least 440 bytes plus the list long, or the length of the blanking would wrap round
  // to a huge number.
  std::memcpy(bytes + 440, &list, sizeof list);
  std::memset(bytes + 440 + sizeof list, ' ', sizeof r - 440 - sizeof list);
  if (wrapped) r.REPLY_WRAPPED = 'Y';
}

void showFarmStates(Server& s) {
  static constexpr const copybook::Item* kFields[kMembers] = {
      &ASERVER::SRV_FARM_MEMBER_1, &ASERVER::SRV_FARM_MEMBER_2, &ASERVER::SRV_FARM_MEMBER_3,
      &ASERVER::SRV_FARM_MEMBER_4, &ASERVER::SRV_FARM_MEMBER_5, &ASERVER::SRV_FARM_MEMBER_6,
      &ASERVER::SRV_FARM_MEMBER_7, &ASERVER::SRV_FARM_MEMBER_8, &ASERVER::SRV_FARM_MEMBER_9,
      &ASERVER::SRV_FARM_MEMBER_10};
  if (!balancing(s)) return;
  if (s.farmState.own != 0) ownLoad(s);
  showText(ASERVER::SRV_FARM_CAPTION, "Farm Free Capacity %");
  for (int n = 1; n <= kMembers; ++n) {
    const MemberState& m = state(s, n);
    std::string text;
    // The order of the tests matters: a member down shows as such whatever its last figure, and
    // one under maintenance is not shown as full.
    if (m.MEM_DOWN == 'Y') {
      text = m.MEM_OUT_SOCKET != 0 ? "Wait. " : "Down  ";
    } else if (entry(s, n).FARM_DISABLED == '1') {
      // A disabled entry with a positive identity is a real member under maintenance; without one
      // it is an unused place and stays blank.
      const auto id = digitsValue(std::string_view(entry(s, n).FARM_IDENTITY, 5));
      text = id && *id > 0 ? "Maint " : "      ";
    } else if (m.MEM_CAPACITY.CAP_FREE == 0) {
      // A figure of 0 is also what a cleared state holds, so another member counts as full only
      // after it has been heard from.
      text = n != s.farmState.own && !receivedSomething(m) ? "Wait. " : "Full  ";
    } else {
      text = std::to_string(m.MEM_CAPACITY.CAP_FREE);
    }
    showText(*kFields[n - 1], text);
  }
}

}  // namespace qv::server
