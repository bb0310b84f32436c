// The connect and the login with a server, step by step over the server link.
#include "client/login_flow.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "client/client_trace.h"
#include "client/connect_dialog.h"
#include "client/farm_failover.h"
#include "client/menu_window.h"
#include "client/session_atom.h"
#include "common/fixed_text.h"
#include "runtime/records/nio_link.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_calls.h"

namespace qv::client {
namespace {

constexpr std::int16_t kCancelEvent = 5, kCloseAndStop = 8010;

std::string statusText(std::int32_t status) {
  const std::string digits = std::to_string(status);
  return std::string(9 - std::min<std::size_t>(9, digits.size()), ' ') + digits;
}

bool tooManyConnections(ClientState& s) {
  if (findFreeSessionNumber(s)) return false;
  wapi::messageBox({.caption = "Too Many Connections: ",
                    .lines = {"You are already connected to this server", "and may not connect again until your",
                              "other connection terminates.  "},
                    .buttons = services::kButtonsOk,
                    .icon = 3});
  setText(s.current.ENTRY_SERVER, "");
  return true;
}

bool retryConnect(const std::string& message) {
  const wapi::MessageBoxAnswer a = wapi::messageBox(
      {.caption = "Client Connect Error: ",
       .lines = {"Unsuccessful Connect, server may be down.", "Click Cancel to double check your settings",
                 "or to abandon connection attempt.", message},
       .buttons = services::kButtonsRetryCancel,
       .icon = 1,
       .defaultButton = 1});
  return a.button == 6;
}

// The connect, along the farm's members after a failure and again at the user's Retry: true with
// the link open.
bool connectToServer(ClientState& s, bool& leaveToMenu) {
  // The walk along the farm's members starts after the server tried first.
  std::string lastTried(firstWord(currentServer(s)));
  for (;;) {
    if (tooManyConnections(s)) {
      leaveToMenu = true;
      if (s.tail.exitFlag == '1') {
        logout(s);
        endClient(s);
      }
      return false;
    }
    const std::string host(firstWord(currentServer(s))), port(currentPort(s));
    clientTrace().line("Connecting to server", TraceValue::text(host));
    if (s.link.connect(host, port)) {
      setAddressCell(s.link.peerAddress());
      return true;
    }
    const std::string message = s.link.message().substr(0, 120);
    NioLink restart;
    restart.stopSockets();
    restart.startSockets();
    const auto next = nextFarmMember(s.members, lastTried, port, s.farm.wrapped);
    if (next) {
      lastTried = next->host;
      setText(s.current.ENTRY_SERVER, next->host);
      std::memcpy(s.current.ENTRY_PORT, next->port.data(), 5);
      s.farm.expectedIdentity = next->identity;
      continue;
    }
    setText(s.current.ENTRY_SERVER, "");
    if (!retryConnect(message)) return false;
    const std::int16_t event = connectDialog(s);
    if (event == kCancelEvent || event == kCloseAndStop || !hasServer(s)) return false;
    // A server the user gave: no member's identity or wrap carries over to it.
    lastTried.clear();
    s.farm.wrapped = false;
    s.farm.expectedIdentity = "00000";
  }
}

bool acceptChangedKey(const std::string& pinned, const std::string& offered) {
  const std::string was = "Known key: " + pinned, now = "Offered key: " + offered;
  const wapi::MessageBoxAnswer a = wapi::messageBox(
      {.caption = "Server Key Changed: ",
       .lines = {"The server's key is not the one it showed before: someone may stand between you and it.",
                 was, now, "Accept the offered key and connect?"},
       .buttons = services::kButtonsYesNo,
       .icon = 1,
       .defaultButton = 1});
  return a.button == 8;
}

// The server's member list, asked once it is known the client has none.
void fetchFarmMembers(ClientState& s, const link::LoginReply& reply) {
  if (!wantsMemberList(s.farm, reply) || !s.link.send(farmMembersRequest())) return;
  clientTrace().line("Receiving Farm Members", TraceValue::number(static_cast<std::int32_t>(sizeof(link::MemberList))));
  link::MemberList list{};
  if (s.link.receiveWithin(&list, sizeof list, 30)) s.farm.list = list;
}

}  // namespace

void closeServerLink(ClientState& s) {
  if (s.link.connected()) clientTrace().line("Closed / Drain Server Socket");
  s.link.close();
  deleteSessionAtom(s);
  resetMenuWindow();
}

void logout(ClientState& s) {
  clientTrace().line("LOGGING OUT of server--------------");
  if (s.link.connected()) s.link.send(logoutRequest(s.lastReply, std::string_view(s.current.ENTRY_USER_ID, 20)));
  closeServerLink(s);
  clearStatusCells();
}

StatusAction connectAndLogin(ClientState& s) {
  if (s.link.connected()) logout(s);
  clientTrace().line("LOGGING INTO server--------------  ");
  // Each redirect names another member; a farm that keeps sending the client on is followed round
  // its members once, then its last answer is shown.
  int redirects = 0;
  for (;;) {
    if (!hasServer(s)) {
      const std::int16_t event = connectDialog(s);
      if (!hasServer(s) || event == kCancelEvent || event == kCloseAndStop) return StatusAction::kNone;
    }
    bool leaveToMenu = false;
    if (!connectToServer(s, leaveToMenu)) return StatusAction::kNone;
    StatusAction action = StatusAction::kNone;
    bool redirected = false;
    const KeyOutcome keyed = s.link.secure(currentServer(s), currentPort(s), acceptChangedKey);
    switch (keyed) {
      case KeyOutcome::kKeyed: {
        std::memset(&s.lastReply, 0, sizeof s.lastReply);
        s.link.send(loginRequest(std::string_view(s.current.ENTRY_USER_ID, 20),
                                 std::string_view(s.current.ENTRY_PASSWORD, 10), s.farm.wrapped));
        resetMenuWindow();
        const auto reply = s.link.loginReply();
        if (!reply) {
          menuMessage(s.link.cryptStatus() != 0 ? statusText(s.link.cryptStatus()) + " Menu recieved corrupt 1"
                                                : "UNABLE to connect to server ",
                      kBarWithBeep);
          break;
        }
        s.lastReply = *reply;
        if (redirects < kServerListSize && redirectsElsewhere(*reply, currentServer(s), currentPort(s))) {
          ++redirects;
          clientTrace().line("Redirected to server", TraceValue::text(trimmed(reply->REPLY_ADDRESS)));
          takeRedirect(*reply, s.farm, s.members, s.current);
          logout(s);
          redirected = true;
          break;
        }
        fetchFarmMembers(s, *reply);
        // The farm's members stand by for this run: a later connect that fails goes on to them,
        // however the client was started.
        s.members = {};
        membersOfList(s.farm.list, s.members);
        s.farm.wrapped = false;
        s.lastReply = checkedIdentity(*reply, s.farm);
        action = showLoginReply(s, s.lastReply);
        if (std::string_view(s.lastReply.REPLY_STATUS, 4) == "0000") {
          // A digit 1 to 9 limits the sessions of this station and marks this one; "0" sets no limit
          // and leaves the last one standing.
          const char connections = reply->REPLY_CONNECTIONS;
          if (connections >= '1' && connections <= '9') {
            s.maxSessions = connections - '0';
            if (findFreeSessionNumber(s)) addSessionAtom(s);
          }
        }
        break;
      }
      case KeyOutcome::kKeyRefused:
        menuMessage("The server's key has changed; the connection was not made.", kBarWithBeep);
        closeServerLink(s);
        break;
      case KeyOutcome::kKeyUnusable:
        menuMessage(statusText(s.link.cryptStatus()) + " Server's pkey invalid 2", kBarWithBeep);
        break;
      case KeyOutcome::kNoAnswer:
        menuMessage("Only secure connections are accepted.", kBarWithBeep);
        break;
    }
    saveServerList(s);
    if (redirected) continue;
    return action;
  }
}

}  // namespace qv::client
