// Gathering and serving the requests of client connections.
#include "server/client_requests.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/byte_order.h"
#include "common/fixed_text.h"
#include "runtime/entries/win.h"
#include "server/address_records.h"
#include "server/client_place.h"
#include "server/farm.h"
#include "server/files/server_files.h"
#include "server/job_launch.h"
#include "server/link_keys.h"
#include "server/connections.h"
#include "server/log_texts.h"
#include "server/login.h"
#include "server/login_reply.h"
#include "server/menu_tokens.h"
#include "server/server_state.h"
#include "server/server_trace.h"

namespace qv::server {
namespace {

// Logins served in one turn at most, each costing a verifier derivation: the others wait for the
// next turn, so that a flood of logins never holds every other client for long. One a turn: the
// select between two derivations takes in the new arrivals and sorts them in, and a turn without
// its console drawing costs next to nothing beside a derivation.
constexpr int kDerivationsPerTurn = 1;
// A request whose bytes stop coming for this long is given up, and its connection with it.
constexpr std::int64_t kStalledRequestMs = 5000;

NioConnectionRecord& record(Server& s) { return s.transport.record(); }

bool isCode(const ClientRequest& r, const char* code) { return std::memcmp(r.REQ_CODE, code, 8) == 0; }

const ClientRequest& asRequest(const RequestBuffer& b) { return *reinterpret_cast<const ClientRequest*>(b.REQ_BYTES); }
const ClientRequest& plainRequest(const ConnectionSide& side) { return asRequest(side.request); }

bool isLogin(const ConnectionSide& side) {
  const ClientRequest& r = plainRequest(side);
  return isCode(r, RequestCode::kLogin) || isCode(r, RequestCode::kRedirectedLogin);
}

// The bytes a request of this connection takes: 256 keyed; 92 plain, or 252 once its code says
// it carries the session key.
std::int32_t expectedBytes(const ConnectionEntry& e, const ConnectionSide& side) {
  if (linkKeyed(e)) return kKeyedRequestSize;
  if (side.gathered >= 8 && isCode(plainRequest(side), RequestCode::kSessionKey)) return kSessionKeyRequestSize;
  return kPlainRequestSize;
}

// A request that cannot be served: its log line, then the close.
void requestFailed(Server& s, const ClientPlace& c, std::string_view message) {
  logText(s, std::string(untilDoubleBlank(message)) + std::string(clientAddress(s, c.place)) + number9(c.socket));
  closeClient(s, c.socket);
}

void clearRequest(Server& s, int k) {
  ConnectionSide& side = s.tables.side(k);
  side.gathered = 0;
  side.ready = false;
  std::memset(&side.request, 0, sizeof side.request);
}

// A keyed request is decrypted as soon as it is whole: the plain record takes the buffer's data part.
bool decrypt(Server& s, int k) {
  ConnectionSide& side = s.tables.side(k);
  CryptBuffer& b = *s.cryptBuffer;
  b.CRYPT_LENGTH = side.request.REQ_LENGTH;
  std::memcpy(b.CRYPT_DATA, side.request.REQ_BYTES, static_cast<std::size_t>(side.request.REQ_LENGTH));
  const CryptStatus status = onLink(s, s.tables.connection(k), CryptCode::DecryptMessage);
  if (status != kCryptDone || b.CRYPT_LENGTH != kPlainRequestSize) return false;
  std::memset(side.request.REQ_BYTES, 0, sizeof side.request.REQ_BYTES);
  std::memcpy(side.request.REQ_BYTES, b.CRYPT_DATA, kPlainRequestSize);
  return true;
}

void sendKeyAnswer(Server& s, const ClientPlace& c, const RequestBuffer&) {
  record(s).NIO_SOCKET = c.socket;
  s.transport.send(&s.keyAnswer, 8 + s.keyAnswer.KEY_LENGTH);
  s.tables.side(c.place).replied = true;
}

// "00000003": the session key block, wrapped with the server's public key, replaces the link's key.
void takeSessionKey(Server& s, const ClientPlace& c, const RequestBuffer& b) {
  const int k = c.place;
  const auto& r = *reinterpret_cast<const SessionKeyRequest*>(b.REQ_BYTES);
  ConnectionEntry& e = s.tables.connection(k);
  destroyLinkKey(s, e);
  std::memset(e.CON_CRYPT, 0, sizeof e.CON_CRYPT);
  const std::int32_t total = static_cast<std::int32_t>(little32(r.REQ_KEY_BLOCK));
  if (total < 8 || total > kSessionKeyBlockSize - 4) return;  // the link stays plain
  std::memcpy(s.cryptBuffer.get(), r.REQ_KEY_BLOCK, kSessionKeyBlockSize);
  onLink(s, e, CryptCode::ImportSessionKey);
}

// A logout purges the tokens of the connection's own login, whatever sequence the request names.
// The log names the user of that login, not the ID the request carries: a connection that never
// logged in would otherwise put any name it likes into the log.
void logout(Server& s, const ClientPlace& c, const RequestBuffer&) {
  const int k = c.place;
  const std::uint32_t socket = c.socket;
  if (s.console.detailed) {
    const bool loggedIn = s.tables.side(k).loggedIn;
    const std::string user =
        loggedIn ? std::string(untilBlank(textOf(s.tables.side(k).login.LOGIN_USER))) : "(not logged in)";
    logText(s, "Logout Requested " + user + " On " + std::string(untilBlank(clientAddress(s, k))) + " via Socket" +
                   number9(socket));
  }
  closeClient(s, socket);
}

bool readApplication(Server& s, std::string_view item, files::ApplicationArea& a) {
  std::memset(&a, 0, sizeof a);
  std::memcpy(a.APP_RECORD.APP_ITEM, item.data(), 4);
  if (s.files.applications(files::Operation::kRead, a) == files::FileStatus::kOk) return true;
  std::memset(&a, 0, sizeof a);
  return false;
}

// A token, sent in place of a code, asks to launch its entry: it must belong to the login of this
// connection, and a lookup voids the login's other tokens.
void launchRequest(Server& s, const ClientPlace& c, const RequestBuffer& b) {
  const int k = c.place;
  const std::uint32_t socket = c.socket;
  const ClientRequest& r = asRequest(b);
  MenuToken token;
  std::memcpy(&token, r.REQ_CODE, sizeof token);
  const std::uint32_t own = sequenceOf(s.tables.connection(k).CON_SEQUENCE);
  files::ApplicationArea a{};
  if (own != 0 && sequenceOf(token) == own) {
    const std::optional<std::string> item = findToken(s.tables, token);
    purgeSequence(s.tables, own);
    if (item) readApplication(s, *item, a);
  }
  const bool unknown = std::all_of(a.APP_RECORD.APP_EXECUTABLE, a.APP_RECORD.APP_EXECUTABLE + 160,
                                   [](char c) { return c == '\0'; });
  if (!unknown) return launchApplication(s, c, a.APP_RECORD);
  const std::string address(clientAddress(s, k));
  // A code that no login handed out on a connection that never logged in is garbage: its address
  // is logged once a minute, however much of it comes.
  const bool due = s.tables.side(k).loggedIn || garbageLineDue(s, address);
  if (std::memcmp(r.REQ_CODE, "BCSC", 4) == 0)
    logText(s, "Farm Server attempted to join: " + address + " !!! DENIED");
  else if (due)
    logText(s, "Unknown Launch key from" + address + " " + std::string(r.REQ_CODE, 8) + " " + number9(socket));
  closeClient(s, socket);
}

void anyLogin(Server& s, const ClientPlace& c, const RequestBuffer& b) {
  const bool keyed = linkKeyed(s.tables.connection(c.place));
  keyed ? login(s, c, asRequest(b)) : refuseInsecureLogin(s, c, asRequest(b));
}

using Handler = void (*)(Server&, const ClientPlace&, const RequestBuffer&);
struct Dispatch {
  const char* code;
  Handler handler;
};
constexpr Dispatch kDispatch[] = {
    {RequestCode::kLogin, anyLogin},          {RequestCode::kRedirectedLogin, anyLogin},
    {RequestCode::kPublicKey, sendKeyAnswer}, {RequestCode::kLogout, logout},
    {RequestCode::kSessionKey, takeSessionKey}, {RequestCode::kServerStatus, sendServerStatus},
    {RequestCode::kFarmMembers, sendMemberList}, {RequestCode::kFarmJoin, joinRequest},
};

void serve(Server& s, const ClientPlace& c) {
  const RequestBuffer request = s.tables.side(c.place).request;
  clearRequest(s, c.place);
  s.current = c.socket;
  for (const Dispatch& d : kDispatch)
    if (isCode(asRequest(request), d.code)) return d.handler(s, c, request);
  launchRequest(s, c, request);
}

}  // namespace

void gatherRequest(Server& s, std::uint32_t socket) {
  const int k = s.tables.find(socket);
  if (k < 3) return;
  ConnectionSide& side = s.tables.side(k);
  if (side.ready) return;  // the whole request before it waits for its turn
  const ConnectionEntry& e = s.tables.connection(k);
  const bool keyed = linkKeyed(e);
  auto* base = keyed ? reinterpret_cast<std::uint8_t*>(&side.request) : side.request.REQ_BYTES;
  const std::int32_t room = expectedBytes(e, side) - side.gathered;
  record(s).NIO_SOCKET = socket;
  const std::int32_t got = s.transport.receive(base + side.gathered, room);
  if (got <= 0) return closeClient(s, socket, " Client socket unreadable");
  if (side.gathered == 0) {
    side.requestStartMs = nowMs();
    side.replied = false;
  }
  side.gathered += got;
  if (keyed && side.gathered >= 4 &&
      (side.request.REQ_LENGTH < 0 || side.request.REQ_LENGTH > kRequestData))
    return requestFailed(s, {k, socket}, " Transmission overrun from client!");
  if (side.gathered < expectedBytes(e, side)) return;
  if (keyed && !decrypt(s, k)) return requestFailed(s, {k, socket}, " Decryption failed - client dropped");
  side.ready = true;
  side.requested = true;
  side.readySerial = ++s.loop.readySerial;
  s.loop.workPending = true;
}

void serveReadyRequests(Server& s) {
  if (!s.loop.workPending) return;
  struct Waiting {
    std::uint32_t socket;
    bool derives;  // a login whose address is not held costs a verifier derivation
    int failures;
    std::int64_t lastDerivation;
    std::uint64_t serial;
  };
  std::vector<Waiting> waiting;
  for (int k = 3; k <= s.tables.socketCount(); ++k) {
    const ConnectionSide& side = s.tables.side(k);
    if (!side.ready) continue;
    const std::string address(clientAddress(s, k));
    const bool derives = isLogin(side) && !addressHeld(s, address);
    waiting.push_back({s.tables.socket(k), derives, derives ? failedLoginsFrom(s, address) : 0,
                       derives ? lastDerivationFrom(s, address) : 0, side.readySerial});
  }
  // What costs no derivation first; then the logins, those of addresses without failures first,
  // and among them the address served longest ago: a flood from many addresses takes its turns
  // behind a client that has not been served.
  std::sort(waiting.begin(), waiting.end(), [](const Waiting& a, const Waiting& b) {
    if (a.derives != b.derives) return !a.derives;
    if (a.failures != b.failures) return a.failures < b.failures;
    if (a.lastDerivation != b.lastDerivation) return a.lastDerivation < b.lastDerivation;
    return a.serial < b.serial;
  });
  bool left = false;
  for (const Waiting& w : waiting) {
    const int k = s.tables.find(w.socket);
    if (k < 3 || !s.tables.side(k).ready) continue;
    if (w.derives && s.loop.derivations >= kDerivationsPerTurn) {
      left = true;
      continue;
    }
    if (w.derives) noteDerivation(s, std::string(clientAddress(s, k)));
    serve(s, {k, w.socket});
  }
  s.loop.workPending = left;
}

void closeStalledRequests(Server& s) {
  const std::int64_t now = nowMs();
  for (int k = s.tables.socketCount(); k >= 3; --k) {
    const ConnectionSide& side = s.tables.side(k);
    if (s.tables.connection(k).CON_KIND != ConnectionKind::kClient || side.ready || side.gathered == 0) continue;
    if (now - side.requestStartMs > kStalledRequestMs)
      requestFailed(s, {k, s.tables.socket(k)}, " Incomplete request from client");
  }
}

}  // namespace qv::server
