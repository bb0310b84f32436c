// The login's reply: its reasons, the server-data pass, its log line and its send.
#include "server/login_reply.h"

#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "server/console_fields.h"
#include "server/link_keys.h"
#include "server/log_texts.h"
#include "server/server_state.h"

namespace qv::server {
namespace {

struct ReasonRow {
  std::string_view code;
  std::string_view text;
};
// The last row is the text of any code the table does not hold (0016 among them).
constexpr ReasonRow kReasons[] = {
    {"001", "Bad Login Info"},      {"002", "Obsolete Client"}, {"004", "Insecure Connection"},
    {"010", "Unlisted IP Address"}, {"012", "Unlisted User"},   {"014", "Duplicate IP"},
    {"099", "Routing to farm"},     {"100", "Server Full"},     {"101", "Application Limit"},
    {"102", "Server Paused"},       {"103", "Address Held"},    {"999", "Unknown Reason"}};

bool digit(char c) { return c >= '0' && c <= '9'; }

// First name up to its first run of five blanks, a blank, last name up to its first run of four.
std::string userName(const files::UserRecord& u) {
  const std::string_view first(u.USR_FIRST_NAME, sizeof u.USR_FIRST_NAME);
  const std::string_view last(u.USR_LAST_NAME, sizeof u.USR_LAST_NAME);
  // Single blanks inside a name survive, since only the longer runs end it: "Mary Ann" and "van
  // Dam" give "Mary Ann van Dam". A field without such a run is taken whole.
  const std::string name = std::string(first.substr(0, first.find("     "))) + " " +
                           std::string(last.substr(0, last.find("    ")));
  return name.substr(0, 64);
}

}  // namespace

std::string_view reasonText(std::string_view status) {
  // "0010" becomes "010" and finds its row. The size test keeps the unsigned subtraction from
  // wrapping on a status shorter than three characters.
  const std::string_view code = status.substr(status.size() >= 3 ? status.size() - 3 : 0);
  for (const ReasonRow& r : kReasons)
    if (r.code == code) return r.text;
  return kReasons[std::size(kReasons) - 1].text;
}

// The result is a view into the connection's table entry, so a caller that needs the address
// beyond the life of that entry copies it into a string, as the login does.
std::string_view clientAddress(Server& s, int place) {
  const ConnectionEntry& e = s.tables.connection(place);
  return withoutTrailing(untilNulByte(std::string_view(e.CON_ADDRESS, sizeof e.CON_ADDRESS)));
}

// The login starts out accepted, and the tests that follow only have to record a refusal.
void startReply(Server& s) {
  std::memset(&s.reply, ' ', sizeof s.reply);
  setStatus(s, Reason::kAccepted);
}

// Copies exactly four characters without a terminator, so the status must hold at least four. A
// later call replaces the earlier reason.
void setStatus(Server& s, std::string_view status) { std::memcpy(s.reply.REPLY_STATUS, status.data(), 4); }

bool accepted(const Server& s) { return std::string_view(s.reply.REPLY_STATUS, 4) == Reason::kAccepted; }

// The login runs this once before the user is known and again after a registered user is
// identified, which brings in the name. It clears the names and entries, so it has to run before
// any menu item is placed. It does not reset the status to accepted, so an earlier refusal is not
// lifted here.
void serverDataPass(Server& s, const LoginContext& login) {
  LoginReply& r = s.reply;
  const files::ServerConfigRecord& c = s.config;
  std::memcpy(r.REPLY_TITLE, c.CFG_TITLE, sizeof r.REPLY_TITLE);
  std::memcpy(r.REPLY_DESCRIPTION, c.CFG_DESCRIPTION, sizeof r.REPLY_DESCRIPTION);
  std::memcpy(r.REPLY_CONTACT, c.CFG_CONTACT, sizeof r.REPLY_CONTACT);
  // One fill covers two fields, which relies on REPLY_ENTRIES following REPLY_NAMES directly in
  // the record.
  std::memset(r.REPLY_NAMES, 0, sizeof r.REPLY_NAMES + sizeof r.REPLY_ENTRIES);
  std::memset(r.REPLY_USER_NAME, ' ', sizeof r.REPLY_USER_NAME);
  std::memcpy(r.REPLY_ADDRESS, c.CFG_LISTEN_IP, sizeof r.REPLY_ADDRESS);
  // The configured port has four characters and the reply's has five: "5000" goes out as "05000".
  r.REPLY_PORT[0] = '0';
  std::memcpy(r.REPLY_PORT + 1, c.CFG_LISTEN_PORT, 4);
  setText(r.REPLY_IDENTITY, s.install.identity);
  setText(r.REPLY_CLIENTS, zeroPadded(s.clients, 4));
  setText(r.REPLY_JOBS, zeroPadded(s.statusLinks, 4));
  // A setting that is not a digit falls back to '6' here and to '0' for the connections below.
  r.REPLY_IDLE_TIME = digit(c.CFG_MENU_IDLE_TIME) ? c.CFG_MENU_IDLE_TIME : '6';
  r.REPLY_CONNECTIONS = digit(c.CFG_CONNECTIONS_PER_CLIENT) ? c.CFG_CONNECTIONS_PER_CLIENT : '0';
  setText(r.REPLY_CLIENT_ADDRESS, clientAddress(s, login.place));
  // The user record is binary zeros until the user is registered; the tests keep such a field out
  // of the reply, whose name was blanked above.
  if (!isBlank(textOf(login.user.USR_LAST_NAME)) && holdsText(textOf(login.user.USR_LAST_NAME)))
    setText(r.REPLY_USER_NAME, userName(login.user));
  std::memcpy(r.REPLY_MIN_VERSION, c.CFG_MIN_CLIENT_VERSION, sizeof r.REPLY_MIN_VERSION);
  // Versions compare as text: four digits and a blank come before "00233".
  if (std::string_view(login.request.REQ_CLIENT_VERSION, 5) < std::string_view(c.CFG_MIN_CLIENT_VERSION, 5))
    setStatus(s, Reason::kObsoleteClient);
  // The order of the tests sets their rank, as each overwrites the status: full wins over paused,
  // and paused over obsolete.
  if (!normalRunMode()) setStatus(s, Reason::kPaused);
  // Seats are taken by logins and jobs; connections still logging in have their own pool. The
  // login being served takes its seat when it has none yet.
  const int seated = s.loggedIn + (s.tables.side(login.place).loggedIn ? 0 : 1);
  // With a maximum of 10, 8 logged in and 2 status links, a connection without a seat makes 9 + 2
  // = 11 and is refused, while one already logged in makes 10 and passes.
  if (seated + s.statusLinks > s.install.maximumClients) setStatus(s, Reason::kServerFull);
}

void logOutcome(Server& s, const LoginContext& login) {
  const std::string address(clientAddress(s, login.place));
  const std::string user(withoutTrailing(textOf(login.request.REQ_USER_ID)));
  if (accepted(s)) {
    if (s.console.detailed)
      logText(s, "Sending Menu for  " + user + " On " + address + " via Socket" + number9(login.socket));
    return;
  }
  // Routing is handled before the general line because it names the target server, in two digits:
  // 3 shows as "03". Unlike the accepted login's line, this one and the rejection do not depend on
  // detailed logging.
  if (std::string_view(s.reply.REPLY_STATUS, 4) == "0099") {
    logText(s, "Redirecting " + user + " (" + address + ") To Server " + zeroPadded(s.farmState.target, 2));
    return;
  }
  logText(s, "Rejecting login " + address + " " + std::string(reasonText(std::string_view(s.reply.REPLY_STATUS, 4))));
}

void sendReply(Server& s, const LoginContext& login) {
  NioConnectionRecord& r = s.transport.record();
  // The send calls below name no socket, so the transport record must hold this login's socket
  // first.
  r.NIO_SOCKET = login.socket;
  ConnectionEntry& entry = s.tables.connection(login.place);
  // Set ahead of the send, so the connection counts as replied to even when the encryption below
  // fails.
  s.tables.side(login.place).replied = true;
  if (!linkKeyed(entry)) {
    s.transport.send(&s.reply, sizeof s.reply);
    return;
  }
  CryptBuffer& b = *s.cryptBuffer;
  // The plain length goes in, and the field is read again after the encryption to size the send.
  b.CRYPT_LENGTH = sizeof s.reply;
  std::memcpy(b.CRYPT_DATA, &s.reply, sizeof s.reply);
  // When encryption fails nothing is sent; a keyed link does not fall back to the plain reply.
  if (onLink(s, entry, CryptCode::EncryptMessage) != kCryptDone) return;
  s.transport.send(&b, b.CRYPT_LENGTH + 4);
}

}  // namespace qv::server
