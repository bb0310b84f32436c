// PCLCONN's loop, the pick of a remembered server and the list's registry values.
#include "client/connect_dialog.h"

#include <cstring>
#include <string>

#include "client/main_window.h"
#include "client/panels/PCLCONN.h"
#include "client/server_list.h"
#include "client/server_split.h"
#include "client/session_atom.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "floor/compiled_panel.h"
#include "runtime/records/nio_link.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_calls.h"

namespace qv::client {
namespace {

// Runs the connect dialog over the remembered servers, which are kept as numbered registry values
// of the current user. connectDialog loads them into a static table, fills the panel and loops on
// its events until the user leaves or a valid Connect copies the fields into the client state.
// After the login, saveServerList reads the same panel fields again, so they must still hold what
// was accepted, and puts that server at the top of the list.
constexpr std::string_view kListKey = "Software\\Brevlund\\GUI Quorvel Network Client\\Server List";
constexpr std::int16_t kConnect = 1, kCancel = 5, kReset = 6, kCtrlA = 7, kAltA = 8, kPicked = -4004;
constexpr std::int16_t kCloseWindow = 8003, kCloseAndStop = 8010;

// Each call makes a new object over the same areas; what prefillConnectDialog puts there is what
// connectDialog and saveServerList read later.
CompiledPanel dialog() { return CompiledPanel(PCLCONN::kAreas); }

std::string valueName(int n) { return "SERVER-" + zeroPadded(n, 2); }

// Takes only the padded form: "00080" passes, "80" fails on its length and "70000" on its value.
bool validPort(std::string_view port) {
  const auto value = port.size() == 5 ? digitsValue(port) : std::nullopt;
  return value && *value >= 1 && *value <= 65535;
}

// The port as the user typed it, 1 to 5 digits between blanks, padded to the five digits of the
// list's entries; empty for anything else.
std::string paddedPort(std::string_view typed) {
  // The field's bytes may carry a NUL and blanks around the digits, so they are cut at the NUL
  // first and then trimmed: "80" between blanks becomes "00080".
  const std::string_view digits = trimmed(untilNul(typed.data(), typed.size()));
  if (digits.empty() || digits.size() > 5) return {};
  const auto value = digitsValue(digits);
  return value && *value >= 1 && *value <= 65535 ? zeroPadded(*value, 5) : std::string();
}


// Row n of the panel's list is entry n - 1 here, so the table must stay as it was when listServers
// filled the rows.
ServerTable& table() {
  static ServerTable t{};
  return t;
}

void selectEntry() {
  const CompiledPanel d = dialog();
  // Without a marked row the first one counts as picked. All marks are then cleared and one is
  // set, which leaves exactly one row selected.
  int picked = 1;
  for (int n = 1; n <= kServerListSize; ++n)
    if (d.flag(PCLCONN::CONN_SERVER_TEXT_SEL, n) == 'S') {
      picked = n;
      break;
    }
  for (int n = 1; n <= kServerListSize; ++n) d.setFlag(PCLCONN::CONN_SERVER_TEXT_SEL, '\0', n);
  d.setFlag(PCLCONN::CONN_SERVER_TEXT_SEL, 'S', picked);
  const ServerEntry& e = table()[picked - 1];
  d.put(PCLCONN::CONN_PORT, std::string_view(e.ENTRY_PORT, 5));
  d.put(PCLCONN::CONN_USER_ID, std::string_view(e.ENTRY_USER_ID, 20));
  d.put(PCLCONN::CONN_PASSWORD, std::string_view(e.ENTRY_PASSWORD, 10));
  // A remembered entry may hold something other than a digit here; it is shown as '0'.
  d.setFlag(PCLCONN::CONN_SESSIONS, e.ENTRY_SESSIONS >= '0' && e.ENTRY_SESSIONS <= '9' ? e.ENTRY_SESSIONS : '0');
  d.setFlag(PCLCONN::CONN_KEEP_ALIVE, e.ENTRY_KEEP_ALIVE == '1' ? '1' : '0');
}

void listServers() {
  const CompiledPanel d = dialog();
  d.setNumber(PCLCONN::CONN_SERVER_TEXT_MAX, kServerListSize);
  // All rows are emptied first because the filling below stops at the first entry without a
  // server, and rows of a longer earlier list would otherwise remain.
  for (int n = 1; n <= kServerListSize; ++n) d.fill(PCLCONN::CONN_SERVER_TEXT_ITM, '\0', n);
  for (int n = 1; n <= kServerListSize; ++n) {
    const ServerEntry& e = table()[n - 1];
    if (!holdsText(e.ENTRY_SERVER)) break;
    d.put(PCLCONN::CONN_SERVER_TEXT_ITM, textOf(e.ENTRY_SERVER), n);
  }
}

}  // namespace

ServerTable loadServerTable() {
  ServerTable t{};
  // Counts the entries taken, not the value names, so gaps close up: with only SERVER-01 and
  // SERVER-03 present they land in t[0] and t[1]. listServers relies on this when it stops at the
  // first empty entry.
  int next = 0;
  for (int n = 1; n <= kServerListSize; ++n) {
    const wapi::RegistryRead r = wapi::registryGet(wapi::RegistryRoot::CurrentUser, kListKey, valueName(n));
    if (!r || !holdsText(r.value.data)) continue;
    t[next++] = entryOfRegistryValue(r.value.data);
  }
  return t;
}

void saveServerTable(const ServerTable& t) {
  // Counts the values written. The names after it are deleted at the end, so a list shrunk to
  // three servers leaves no old SERVER-04 or later to be loaded again.
  int n = 0;
  for (const ServerEntry& e : t) {
    if (!holdsText(e.ENTRY_SERVER)) continue;
    wapi::registryPut(wapi::RegistryRoot::CurrentUser, kListKey, valueName(++n), {'\0', registryValueOf(e)});
  }
  while (n < kServerListSize) wapi::registryDelete(wapi::RegistryRoot::CurrentUser, kListKey, valueName(++n));
}

void prefillConnectDialog(const ServerEntry& e) {
  const CompiledPanel d = dialog();
  // A blank server or port leaves the panel's field alone, whereas user ID and password are
  // overwritten even with blanks. Keep-alive is only ever switched on here.
  if (holdsText(e.ENTRY_SERVER)) d.put(PCLCONN::CONN_SERVER_TEXT, textOf(e.ENTRY_SERVER));
  if (holdsText(std::string_view(e.ENTRY_PORT, 5))) d.put(PCLCONN::CONN_PORT, std::string_view(e.ENTRY_PORT, 5));
  d.put(PCLCONN::CONN_USER_ID, std::string_view(e.ENTRY_USER_ID, 20));
  d.put(PCLCONN::CONN_PASSWORD, std::string_view(e.ENTRY_PASSWORD, 10));
  if (e.ENTRY_KEEP_ALIVE == '1') d.setFlag(PCLCONN::CONN_KEEP_ALIVE, '1');
}

std::int16_t connectDialog(ClientState& s) {
  table() = loadServerTable();
  if (holdsText(table()[0].ENTRY_SERVER)) {
    listServers();
    selectEntry();
  }
  const CompiledPanel d = dialog();
  for (;;) {
    if (capsLockOn()) {
      d.message("Caps Lock is ON ", 41);
    }
    const std::int16_t event = d.show(DisplayOption::kDisplay);
    const std::string server = d.text(PCLCONN::CONN_SERVER_TEXT), typed = d.bytes(PCLCONN::CONN_PORT);
    std::string port = typed;
    if (event == kConnect) {
      port = paddedPort(typed);
      if (!port.empty()) {
        // The padded port goes back into the panel because saveServerList reads it from there and
        // accepts five digits only.
        d.put(PCLCONN::CONN_PORT, port);
      } else {
        const std::string refused =
            "The port \"" + std::string(trimmed(untilNul(typed.data(), typed.size()))) + "\" cannot be used:";
        wapi::messageBox({.caption = "Connect to Server:",
                          .lines = {refused, "give a number of 1 to 5 digits, from 1 to 65535."},
                          .buttons = services::kButtonsOk,
                          .icon = 1});
        // The refused text goes on as typed and fails validPort in the Connect case below, which
        // keeps the dialog open.
        port = typed;
      }
    }
    switch (event) {
      case kCancel:
      case kCloseWindow:
      case kCloseAndStop:
        return event;
      case kReset: {
        NioLink restart;
        restart.stopSockets();
        restart.startSockets();
        break;
      }
      case kCtrlA:
      case kAltA:
        removeLeftMark(port, server);
        break;
      case kPicked:
        selectEntry();
        break;
      case kConnect: {
        if (!holdsText(server) || !validPort(port)) {
          // A refused Connect also drops the previous server: with the port at "00000" hasServer
          // is false, so leaving the dialog afterwards leads to no login with the old entry.
          std::memset(&s.current, ' ', sizeof s.current);
          std::memset(s.current.ENTRY_SERVER, 0, sizeof s.current.ENTRY_SERVER);
          std::memcpy(s.current.ENTRY_PORT, "00000", 5);
          break;
        }
        // The typed text may name several servers. The first becomes the current entry, and the
        // split's member table replaces the one used for failover.
        const ServerSplit split = splitServerList(server, port);
        setText(s.current.ENTRY_SERVER, split.servers[0].host);
        std::memcpy(s.current.ENTRY_PORT, split.servers[0].port.data(), 5);
        std::memcpy(s.current.ENTRY_USER_ID, d.at(PCLCONN::CONN_USER_ID), 20);
        std::memcpy(s.current.ENTRY_PASSWORD, d.at(PCLCONN::CONN_PASSWORD), 10);
        s.current.ENTRY_KEEP_ALIVE = d.flag(PCLCONN::CONN_KEEP_ALIVE) == '1' ? '1' : '0';
        s.members = split.members;
        const char sessions = d.flag(PCLCONN::CONN_SESSIONS);
        // The limit is only raised here: with maxSessions 1 a '3' makes it 3, and a later '2'
        // leaves it at 3.
        if (sessions >= '0' && sessions <= '9' && sessions - '0' > s.maxSessions) s.maxSessions = sessions - '0';
        s.dialogAccepted = true;
        return event;
      }
      default:
        break;
    }
  }
}

void saveServerList(ClientState& s) {
  // The flag is cleared before the checks, so one Connect gives at most one save, even when the
  // fields are then turned down.
  const bool accepted = s.dialogAccepted;
  s.dialogAccepted = false;
  const CompiledPanel d = dialog();
  const std::string server = d.text(PCLCONN::CONN_SERVER_TEXT), port = d.bytes(PCLCONN::CONN_PORT);
  if (!accepted || !holdsText(server) || !validPort(port)) return;
  ServerEntry top;
  std::memset(&top, ' ', sizeof top);
  // Only the first server typed is kept, cut at a blank or comma; the other names come from the
  // farm's own list.
  setText(top.ENTRY_SERVER, rememberedServerText(server.substr(0, std::min(server.find_first_of(" ,"), server.size())),
                                                 port, s.farm.list));
  std::memcpy(top.ENTRY_PORT, port.data(), 5);
  std::memcpy(top.ENTRY_USER_ID, d.at(PCLCONN::CONN_USER_ID), 20);
  std::memcpy(top.ENTRY_PASSWORD, d.at(PCLCONN::CONN_PASSWORD), 10);
  const char sessions = d.flag(PCLCONN::CONN_SESSIONS);
  top.ENTRY_SESSIONS = sessions == '\0' ? '0' : sessions;
  top.ENTRY_KEEP_ALIVE = d.flag(PCLCONN::CONN_KEEP_ALIVE) == '1' ? '1' : '0';
  // Read again from the registry instead of using table(), so values written since the dialog
  // opened are taken into account.
  ServerTable t = loadServerTable();
  moveToTop(t, top);
  saveServerTable(t);
}

}  // namespace qv::client
