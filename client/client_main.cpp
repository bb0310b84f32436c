// QVCLIENT: the network client's start-up (its main window, a shortcut's command tail with the
// password prompt), its menu loop with the connect, refresh, disconnect and exit, the sessions of
// the applications its menu starts, and its end.
#include <windows.h>

#include <cstring>
#include <string>

#include "client/client_state.h"
#include "client/client_trace.h"
#include "client/connect_dialog.h"
#include "client/job_services.h"
#include "client/job_session.h"
#include "client/login_flow.h"
#include "client/main_window.h"
#include "client/menu_window.h"
#include "client/panels/PCLCONN.h"
#include "client/panels/PCLMENU.h"
#include "client/panels/PCLPASS.h"
#include "client/server_list.h"
#include "client/server_split.h"
#include "client/session_atom.h"
#include "client/shortcut_maker.h"
#include "common/display_number.h"
#include "common/fixed_text.h"
#include "floor/compiled_panel.h"
#include "runtime/entries/win.h"
#include "runtime/records/nio_link.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_calls.h"

namespace qv::client {
namespace {

constexpr std::int16_t kConnectTo = 4, kDisconnect = 6, kShortcuts = 10, kAbout = 11, kRefresh = 12, kExit = 13,
                       kCancel = 14, kTimeOut = 8902, kCloseWindow = 8003, kCloseAndStop = 8010;
// The command line comes NUL-padded in a record of this width.
constexpr std::size_t kCommandLineWidth = 1024;

[[noreturn]] void endProgram(ClientState& s, bool socketsStarted) {
  closeMainWindow();
  if (socketsStarted) NioLink().stopSockets();
  s.link.close();
  endClient(s);
}

// The password a shortcut's tail asks the user for, or nothing when the user cancelled or gave none.
std::optional<std::string> promptForPassword() {
  CompiledPanel prompt(PCLPASS::kAreas);
  if (capsLockOn()) {
    prompt.message("Caps Lock is ON ", kBeepRed);
  }
  prompt.put(PCLPASS::PASS_PASSWORD, "");
  const std::int16_t event = prompt.show(DisplayOption::kDisplay);
  const std::string password = prompt.bytes(PCLPASS::PASS_PASSWORD);
  prompt.put(PCLPASS::PASS_PASSWORD, "");
  prompt.show(DisplayOption::kClose);
  if (event != 2 || !holdsText(password)) return std::nullopt;
  return password;
}

// A shortcut's command tail fills the connect dialog (server, port, user, password, keep-alive),
// each step only when the earlier ones held.
void applyCommandTail(ClientState& s) {
  const CommandTail& t = s.tail;
  const ServerSplit split = splitServerList(t.serverList, t.port);
  const SplitServer& first = split.servers[0];
  if (split.servers[1].host.size()) s.members = split.members;
  if (first.host.empty()) return;
  setText(s.current.ENTRY_SERVER, first.host);
  if (first.port.size() != 5 || first.port == "00000") return prefillConnectDialog(s.current);
  std::memcpy(s.current.ENTRY_PORT, first.port.data(), 5);
  if (t.userId.empty()) return prefillConnectDialog(s.current);
  setText(s.current.ENTRY_USER_ID, t.userId);
  if (!t.password.empty()) {
    std::optional<std::string> password;
    if (t.storedPassword()) password = storedPassword(t.serverList, t.port, t.userId);
    if (t.literalPassword()) {
      clientTrace().line("Password given literally in the tail");
      password = t.password;
    }
    if (!password) password = promptForPassword();
    if (!password) endProgram(s, false);
    setText(s.current.ENTRY_PASSWORD, *password);
  }
  if (t.keepAlive == '1') s.current.ENTRY_KEEP_ALIVE = '1';
  prefillConnectDialog(s.current);
}

// The version in the menu window's own box (the digits '0' '0': information icon, OK), captioned
// with the window's extra string.
void showAbout() {
  menuMessage("Version   2.33.490\rCopyright (c) Brevlund. All rights reserved.", 0);
  std::memcpy(&CompiledPanel(PCLMENU::kAreas).fixed().MESSAGE_DESTINATION, "00", 2);
}

void applyStatusAction(ClientState& s, StatusAction action) {
  if (action == StatusAction::kShuttingDown) {
    win::messageBox(clientBlock(), 0,
                    "Server is Shutting Down. Connection not allowed\rYou must restart the Client.",
                    "SERVER IS SHUTTING DOWN: ", MB_OK | MB_ICONEXCLAMATION);
    endClient(s);
  }
  if (action != StatusAction::kOpenUpdatePage) return;
  // The server wants a newer client: its page, from the client's settings, in the browser.
  openPage("UpdatePage");
  endProgram(s, true);
}

// The idle digit of the last reply: that many time-outs of the menu log the user out.
bool idleLimitReached(ClientState& s) {
  const char idle = s.lastReply.REPLY_IDLE_TIME;
  if (idle <= '0' || idle > '9') return false;
  return ++s.menuTimeouts >= idle - '0';
}

void clearEntry(ClientState& s) {
  setText(s.current.ENTRY_SERVER, "");
  std::memcpy(s.current.ENTRY_PORT, "00000", 5);
}

// The session with the application of a menu item and the login after it, which brings the menu
// back; a shortcut that asked for it then ends the client.
void sessionThenMenu(ClientState& s, int item) {
  runSession(s, item);
  applyStatusAction(s, connectAndLogin(s));
  if (!s.exitAfterSession) return;
  logout(s);
  endProgram(s, true);
}

// The application a shortcut's tail names, started once, with the tail's user.
void pendingShortcutAction(ClientState& s) {
  if (s.tail.userId.empty()) return;
  applyStatusAction(s, connectAndLogin(s));
  s.tail.userId.clear();
  const int item = s.tail.itemNumber();
  if (!s.link.connected() || !startable(s, item)) return;
  if (s.tail.exitFlag == '1') s.exitAfterSession = true;
  sessionThenMenu(s, item);
}

void menuLoop(ClientState& s) {
  for (;;) {
    pendingShortcutAction(s);
    const bool loggedIn = std::string_view(s.lastReply.REPLY_STATUS, 4) == "0000";
    greyMenuItem(MenuSwitch::kRefresh, !(hasServer(s) && loggedIn));
    greyMenuItem(MenuSwitch::kDisconnect, !s.link.connected());
    const bool changed = greyMenuItem(MenuSwitch::kShortcuts, !s.link.connected());
    if (s.openCellCount > 2) menuMessage(zeroPadded(s.openCellCount, 3) + " Cells not closed ", kBarSilent);
    if (!s.pendingMenuMessage.empty()) {
      menuMessage(std::string_view(s.pendingMenuMessage).substr(0, 120), kBeepRed);
      s.pendingMenuMessage.clear();
    }
    const std::int16_t event = displayMenu(changed ? DisplayOption::kUpdateMenuItems : DisplayOption::kDisplay);
    if (event != kTimeOut) s.menuTimeouts = 0;
    switch (event) {
      case kAbout:
        showAbout();
        break;
      case kConnectTo:
        if (connectDialog(s) == 1 && hasServer(s)) applyStatusAction(s, connectAndLogin(s));
        break;
      case kRefresh:
      case kTimeOut:
        if (!hasServer(s)) break;
        if (event == kTimeOut && idleLimitReached(s)) {
          logout(s);
          endProgram(s, true);
        }
        applyStatusAction(s, connectAndLogin(s));
        break;
      case kDisconnect:
        logout(s);
        clearEntry(s);
        break;
      case kExit:
      case kCancel:
      case kCloseWindow:
      case kCloseAndStop:
        logout(s);
        clearEntry(s);
        endProgram(s, true);
      case kShortcuts:
        if (s.link.connected()) makeShortcuts(s.lastReply, s.current);
        break;
      default:
        if (event <= 6000 || event >= 7000) break;
        if (!s.link.connected()) {
          closeServerLink(s);
          endProgram(s, true);
        }
        if (startable(s, event - 6000)) {
          sessionThenMenu(s, event - 6000);
        } else {
          applyStatusAction(s, connectAndLogin(s));
        }
        break;
    }
  }
}

int run() {
  static ClientState s;
  restoreMainWindow();
  CompiledPanel(PCLCONN::kAreas).attributes(PCLCONN::PCLCONN_ATTRIBUTE_TABLE, 6)[attribute::kOption] = 'I';
  std::memset(&s.current, ' ', sizeof s.current);
  std::memcpy(s.current.ENTRY_PORT, "00000", 5);
  resetMenuWindow();
  clientTrace().registerOnce();
  clientTrace().line("Program started");
  char line[kCommandLineWidth + 1] = {};
  win::getCommandLine(clientBlock(), line);
  std::string_view tail(line);
  // The tail follows the program's name, which may stand in quotes.
  if (!tail.empty() && tail[0] == '"') {
    const std::size_t close = tail.find('"', 1);
    tail = close == std::string_view::npos ? std::string_view{} : tail.substr(close + 1);
  } else {
    tail = tail.substr(std::min(tail.find(' '), tail.size()));
  }
  s.tail = parseCommandTail(tail.substr(0, std::min<std::size_t>(tail.size(), 1024)));
  if (!s.tail.serverList.empty()) applyCommandTail(s);
  NioLink().startSockets();
  menuLoop(s);
  return 0;
}

}  // namespace
}  // namespace qv::client

int main() { return qv::client::run(); }
