// The login: who the user is, what the login admits, the menu, the reply.
#include "server/login.h"

#include <cstring>
#include <string>

#include "common/byte_order.h"
#include "common/fixed_text.h"
#include "server/address_records.h"
#include "server/admission.h"
#include "server/farm.h"
#include "server/files/server_files.h"
#include "server/files/password_hash.h"
#include "server/connections.h"
#include "server/log_texts.h"
#include "server/login_reply.h"
#include "server/menu_placement.h"
#include "server/menu_tokens.h"
#include "server/server_state.h"

namespace qv::server {
namespace {

// The check reads the stored field as it stands at this login; the turn counts the derivations it
// made (none for a default password never set).
bool checks(Server& s, files::PasswordKind kind, std::string_view userId, const ClientRequest& request) {
  const std::uint64_t before = files::derivationsMade();
  const bool accepted =
      s.files.checkPassword(kind, userId, request.REQ_PASSWORD) == files::PasswordCheck::kAccepted;
  s.loop.derivations += static_cast<int>(files::derivationsMade() - before);
  return accepted;
}

// The user counts as registered when found, the password right and the login not blocked.
void identify(Server& s, LoginContext& login) {
  const std::string_view id(login.request.REQ_USER_ID, sizeof login.request.REQ_USER_ID);
  files::UserRecord user{};
  std::memcpy(user.USR_ID, id.data(), id.size());
  const bool found = s.files.users(files::Operation::kRead, user) == files::FileStatus::kOk;
  // An unknown ID costs the derivation a known one costs.
  const bool right = checks(s, files::PasswordKind::kUser, id, login.request);
  if (!found || !right || user.USR_BLOCKED == '1') return;
  login.user = user;
  login.registered = true;
}

// Today's date and the client's address go into the user record: on a new address always, on a
// new day unless the farm shares its files.
void recordLogin(Server& s, LoginContext& login) {
  ConnectionEntry& e = s.tables.connection(login.place);
  std::memcpy(e.CON_LABEL + 5, login.request.REQ_USER_ID, 15);
  const std::string address(clientAddress(s, login.place));
  const std::string today = s.clock.date();
  files::UserRecord& u = login.user;
  const bool newAddress = withoutTrailing(textOf(u.USR_LAST_LOGIN_IP)) != address;
  const bool newDay = std::string_view(u.USR_LAST_LOGIN_DATE, 8) != today && s.permissions.rewriteDateDaily;
  if (!newAddress && !newDay) return;
  files::UserRecord locked{};
  std::memcpy(locked.USR_ID, u.USR_ID, sizeof u.USR_ID);
  // A record held elsewhere: the update waits for a later login; this one goes on.
  if (s.files.users(files::Operation::kReadLocked, locked) != files::FileStatus::kOk) return;
  setText(locked.USR_LAST_LOGIN_IP, address);
  std::memcpy(locked.USR_LAST_LOGIN_DATE, today.data(), 8);
  s.files.users(files::Operation::kRewrite, locked);
  s.files.users(files::Operation::kRelease, locked);
}

// The default menu: for a registered user who includes it, for everyone while no default password
// is set (spaces), and for a login that gives the default password.
bool defaultMenuAllowed(Server& s, const LoginContext& login) {
  if (login.registered && login.user.USR_DEFAULT_MENU == '1') return true;
  if (isBlank(textOf(s.config.CFG_DEFAULT_PASSWORD))) return true;
  return checks(s, files::PasswordKind::kDefault, {}, login.request);
}

bool failed(const Server& s, bool passwordChecked) {
  const std::string_view status(s.reply.REPLY_STATUS, 4);
  return status == Reason::kBadLogin || (status == Reason::kUnlistedUser && passwordChecked);
}

void answer(Server& s, LoginContext& login) {
  ConnectionEntry& e = s.tables.connection(login.place);
  ConnectionSide& side = s.tables.side(login.place);
  if (accepted(s)) {
    std::memcpy(side.login.LOGIN_USER, login.request.REQ_USER_ID, sizeof side.login.LOGIN_USER);
    side.login.LOGIN_REGISTERED = login.registered ? 'Y' : ' ';
    side.loggedIn = true;
    side.menuMinute = s.clock.minutes();
  }
  logOutcome(s, login);
  e.CON_MENU_MINUTE = s.clock.minuteOfDay();
  putBig32(e.CON_SEQUENCE, sequenceInProgress(s.tables));
  endLoginInProgress(s.tables);
  sendReply(s, login);
  recount(s);
}

}  // namespace

void login(Server& s, const ClientPlace& c, const ClientRequest& request) {
  const std::uint32_t socket = c.socket;
  LoginContext login{c.place, socket, request};
  ConnectionEntry& e = s.tables.connection(login.place);
  // A new login on the connection voids the tokens of the one before.
  purgeSequence(s.tables, sequenceOf(e.CON_SEQUENCE));
  std::memset(e.CON_SEQUENCE, 0, sizeof e.CON_SEQUENCE);
  startReply(s);
  endLoginInProgress(s.tables);
  setText(e.CON_LABEL, "Menu");
  serverDataPass(s, login);
  addressTests(s, login);
  const std::string address(clientAddress(s, login.place));
  const bool held = accepted(s) && addressHeld(s, address);
  bool passwordChecked = false;
  if (held) {
    setStatus(s, Reason::kAddressHeld);
  } else if (std::string_view(s.reply.REPLY_STATUS, 4) == Reason::kServerFull) {
    // A full member of a farm still sends the client on to one with seats.
    routeLogin(s, login);
  } else if (accepted(s)) {
    if (!isBlank(textOf(request.REQ_USER_ID))) {
      identify(s, login);
      passwordChecked = true;
    }
    if (login.registered) {
      recordLogin(s, login);
      serverDataPass(s, login);
    }
    placeOwnItems(s, login);
    if (accepted(s)) {
      const bool blankDefault = isBlank(textOf(s.config.CFG_DEFAULT_PASSWORD));
      if (!blankDefault) passwordChecked = true;
      if (defaultMenuAllowed(s, login)) {
        placeDefaultMenu(s, login);
      } else if (!(login.registered && login.user.USR_DEFAULT_MENU == '0')) {
        setStatus(s, Reason::kBadLogin);
      }
    }
  }
  ConnectionSide& side = s.tables.side(login.place);
  const bool failure = failed(s, passwordChecked);
  if (failure) {
    ++side.failures;
    noteFailedLogin(s, address);
  }
  answer(s, login);
  if (failure && side.failures >= kFailuresPerConnection) closeClient(s, socket, " Too many failed logins");
}

void refuseInsecureLogin(Server& s, const ClientPlace& c, const ClientRequest& request) {
  LoginContext login{c.place, c.socket, request};
  startReply(s);
  serverDataPass(s, login);
  setStatus(s, Reason::kInsecure);
  logOutcome(s, login);
  sendReply(s, login);
}

}  // namespace qv::server
