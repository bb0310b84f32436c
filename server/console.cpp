// The console: ASERVER's fields and buttons, its display when due and the operator's events.
#include "server/console.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "floor/compiled_panel.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/services/service_calls.h"
#include "server/farm.h"
#include "server/job_list.h"
#include "server/jobs.h"
#include "server/kill_dialog.h"
#include "server/log_texts.h"
#include "server/panels/ASERVER.h"
#include "server/panels/CSERVER.h"
#include "server/panels/MSERVER.h"
#include "server/server_state.h"
#include "server/settings_record.h"

namespace qv::server {
namespace {

// The fields of the server's console panel that it writes and reads, at the offsets the code takes.
static_assert(ASERVER::SRV_HOST_NAME.offset == 0 && ASERVER::SRV_PORT.offset == 34 &&
              ASERVER::SRV_IDLE_USERS.offset == 39 && ASERVER::SRV_RUNNING_JOBS.offset == 65);
static_assert(ASERVER::SRV_MODE_NORMAL.offset == 78 && ASERVER::SRV_MODE_TERMINATE_SHUTDOWN.offset == 297);
static_assert(ASERVER::SRV_STATUS_LINE.offset == 111 && ASERVER::SRV_VERSION_LINE.offset == 156);
static_assert(ASERVER::SRV_LOG_LIST_TBL.offset == 12 && ASERVER::SRV_SOCKET_LIST_ITM.length == 25 &&
              ASERVER::SRV_SOCKET_LIST_ITM.count == 12);
static_assert(CSERVER::SHUTDOWN_SECONDS.length == 2);

constexpr char kListShown = 'N';
constexpr int kCountdownSeconds = 10;
constexpr std::int16_t kJobListDoubleClick = -5009;
// Drawing the console costs a busy turn more than serving a request: between the operator's input,
// events and messages it is drawn at most this often. An idle turn waits longer in its select, so
// an idle server still draws every turn and the activity arrow steps with it.
constexpr DWORD kRedrawMs = 180;

DWORD drawnTick = 0;

const copybook::Item* const kFilterFields[] = {&ASERVER::SRV_SHOW_ALL, &ASERVER::SRV_SHOW_IDLE_15,
                                               &ASERVER::SRV_SHOW_IDLE_30, &ASERVER::SRV_SHOW_ACTIVE_1,
                                               &ASERVER::SRV_SHOW_ACTIVE_10};

std::int16_t call(unsigned char* const (&areas)[4], std::int16_t option) { return CompiledPanel(areas).show(option); }

// The operator waits on a modal dialog: the loop serves no socket meanwhile, which the log says.
void logPause(Server& s, std::string_view what) { logText(s, "Waiting for the operator: " + std::string(what)); }

// The first twelve sockets with their labels; the list is drawn again only when it changed.
void fillSocketList(Server& s) {
  char items[12][25];
  std::memset(items, 0, sizeof items);
  const int count = std::min(s.tables.socketCount(), 12);
  for (int k = 1; k <= count; ++k) {
    if (s.tables.socket(k) == 0) continue;
    const std::string text = std::to_string(s.tables.socket(k)) + " " +
                             std::string(textOf(s.tables.connection(k).CON_LABEL));
    std::memcpy(items[k - 1], text.data(), std::min<std::size_t>(text.size(), 25));
  }
  unsigned char* table = ASERVER::at(ASERVER::SRV_SOCKET_LIST_TBL);
  if (std::memcmp(table, items, sizeof items) != 0) {
    std::memcpy(table, items, sizeof items);
    fieldByte(ASERVER::SRV_SOCKET_LIST_M) = '\0';
  } else {
    fieldByte(ASERVER::SRV_SOCKET_LIST_M) = kListShown;
  }
}

void aboutBox(Server& s) {
  const std::string about = zeroPadded(s.install.maximumClients, 3) + " Max Clients, Version " +
                            std::string(files::kServerVersion);
  setStatusMessage(about, 0);
  // MSGBOX-ICON and MSGBOX-BUTTONS, the digits of MESSAGE-DESTINATION: information, OK.
  CompiledPanel(ASERVER::kAreas).messageBox(about, '0', '0');
  logPause(s, "About/Version");
}

// Closing with jobs running asks first; Cancel keeps the server running.
void exitAsked(Server& s) {
  if (s.statusLinks == 0) {
    prepareShutdown(s);
    return;
  }
  logPause(s, "SHUTDOWN - ARE YOU SURE?");
  const wapi::MessageBoxAnswer a = wapi::messageBox({.caption = "SHUTDOWN - ARE YOU SURE?",
                                                     .lines = {"Applications are Active,",
                                                               "These can NOT CONTINUE to run with the server down.",
                                                               "Are you sure you want to shutdown?", ""},
                                                     .buttons = 2,
                                                     .icon = 2,
                                                     .defaultButton = 2,
                                                     .modality = 0});
  if (a.button == 5) {
    prepareShutdown(s);
  } else if (a.button == 1) {
    consolePanel1().EVENT_ID = 0;
  }
}

// "Shutdown after last client exits" and "Terminate Jobs, then Shutdown" end the server once
// nobody is at the menu and no job runs, after ten seconds in which Cancel keeps it idling.
void automaticShutdown(Server& s) {
  if (!runModeSelected(RunMode::kShutdown) && !runModeSelected(RunMode::kTerminateShutdown)) return;
  if (s.clients != 0 || s.statusLinks != 0) return;
  logPause(s, "Server Shutdown in...");
  std::int16_t event = 0;
  for (int seconds = kCountdownSeconds; seconds >= 1 && event != CSERVER::CSERVER_SHUTDOWN_CANCEL; --seconds) {
    std::memcpy(CSERVER::at(CSERVER::SHUTDOWN_SECONDS), zeroPadded(seconds, 2).data(), 2);
    event = call(CSERVER::kAreas, DisplayOption::kDisplay);
  }
  call(CSERVER::kAreas, DisplayOption::kClose);
  if (event == CSERVER::CSERVER_SHUTDOWN_CANCEL) {
    selectRunMode(RunMode::kDeny);
    return;
  }
  prepareShutdown(s);
  s.console.shutdown = true;
}

void handleEvent(Server& s, std::int16_t event) {
  const bool hot = (event >= 1001 && event <= 1999) || (event >= 3001 && event <= 4999);
  if (hot) {
    if (event == ASERVER::SRV_MODE_NORMAL_H || event == ASERVER::SRV_MODE_DENY_H ||
        event == ASERVER::SRV_MODE_SHUTDOWN_H || event == ASERVER::SRV_MODE_TERMINATE_H ||
        event == ASERVER::SRV_MODE_TERMINATE_SHUTDOWN_H)
      s.console.runModeSource = 'L';
    if (event == ASERVER::SRV_LOG_TO_FILE_H) {
      if (fieldByte(ASERVER::SRV_LOG_TO_FILE) == kSelected) {
        if (!s.log->loggingOn()) fieldByte(ASERVER::SRV_LOG_TO_FILE) = kNotSelected;
      } else {
        s.log->loggingOff();
      }
      storeLogChoice(s, fieldByte(ASERVER::SRV_LOG_TO_FILE) == kSelected);
    }
    refreshJobList(s);
    return;
  }
  if (event == kJobListDoubleClick) {
    killDialog(s);
  } else if (event == ASERVER::ASERVER_SRV_MENU_ABOUT) {
    aboutBox(s);
  } else if (endingEvent(event)) {
    exitAsked(s);
  }
}

}  // namespace

bool endingEvent(std::int16_t event) {
  return event == EventId::kCloseWindow || event == EventId::kCloseAndStop ||
         event == ASERVER::ASERVER_SRV_MENU_EXIT || event == ASERVER::ASERVER_SRV_KEY_EXIT;
}

void startConsole(Server& s) {
  for (const auto* f : {&ASERVER::SRV_LISTEN_SOCKET, &ASERVER::SRV_PORT, &ASERVER::SRV_IDLE_USERS,
                        &ASERVER::SRV_TOTAL_JOBS, &ASERVER::SRV_RUNNING_JOBS, &ASERVER::SRV_STATUS_SOCKET,
                        &ASERVER::SRV_ZOMBIES, &ASERVER::SRV_LAUNCHING})
    showNumber(*f, 0);
  selectRunMode(RunMode::kNormal);
  fieldByte(ASERVER::SRV_LOG_NORMAL) = kSelected;
  fieldByte(ASERVER::SRV_LOG_DETAILED) = kNotSelected;
  fieldByte(ASERVER::SRV_LOG_TO_FILE) = kNotSelected;
  for (int f = 0; f < 5; ++f) fieldByte(*kFilterFields[f]) = f == 0 ? kSelected : kNotSelected;
  setStatusLine("", false);
  s.console = ConsoleState{};
}

void showMainWindow() {
  // Servers of a farm may run side by side on one machine.
  MSERVER_P4[offsetof(MainPanelGlobals, MULTIPLE_INSTANCE)] = 'Y';
  call(MSERVER::kAreas, DisplayOption::kDisplayAndReturn);
}

void closeMainWindow() { call(MSERVER::kAreas, DisplayOption::kClose); }

void displayConsole(Server&) {
  call(ASERVER::kAreas, DisplayOption::kDisplayAndReturn);
  drawDone();
  drawnTick = GetTickCount();
  // The runtime has drawn both lists: they stay as they are until the log or the job list
  // changes them.
  fieldByte(ASERVER::SRV_LOG_LIST_M) = kListShown;
  fieldByte(ASERVER::SRV_JOB_LIST_M) = kListShown;
}

std::int16_t consoleEvent() { return consolePanel1().EVENT_ID; }

// Input for the server's windows (a click, a key, a paint, an activation) is taken by the next
// display. A peek, unlike the queue's status, first takes in what the window system has for them.
bool inputWaits() {
  MSG m{};
  return PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE) != 0;
}

bool consoleDue() { return drawWanted() || inputWaits() || GetTickCount() - drawnTick >= kRedrawMs; }

void consoleStep(Server& s) {
  if (consoleDue()) {
    fillSocketList(s);
    showNumber(ASERVER::SRV_LAUNCHING, s.tables.launchCount());
    refreshJobList(s);
    showFarmStates(s);
    displayConsole(s);
    const std::int16_t event = consoleEvent();
    if (event != 0) drawSoon();
    handleEvent(s, event);
  }
  s.console.detailed = fieldByte(ASERVER::SRV_LOG_NORMAL) != kSelected;
  automaticShutdown(s);
}

void prepareShutdown(Server& s) {
  if (s.console.shutdown) return;
  s.console.shutdown = true;
  // The jobs cannot go on without the server: they end before its sockets do.
  endAllJobs(s);
  NioConnectionRecord& r = s.transport.record();
  r.NIO_SOCKET = 0;
  s.transport.end();
  if (fieldByte(ASERVER::SRV_LOG_TO_FILE) == kSelected) s.log->loggingOff();
}

}  // namespace qv::server
