// Finding, opening and loading the server's files; the configuration error.
#include "server/settings.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries/win.h"
#include "runtime/records/services/service_calls.h"
#include "server/console.h"
#include "server/farm.h"
#include "server/files/cio_entries.h"
#include "server/jobs.h"
#include "server/log_texts.h"
#include "server/panels/ASERVER.h"
#include "server/server_state.h"
#include "server/server_trace.h"

namespace qv::server {
namespace {

constexpr std::size_t kLocationLength = 400;
constexpr std::int32_t kConfigurationExit = 2;

void operate(Server& s, std::string_view operation, std::string_view recordNumber = {}) {
  std::memcpy(s.files.CIO_OPERATION, operation.data(), 2);
  if (!recordNumber.empty()) std::memcpy(s.files.CIO_RECORD_NUMBER, recordNumber.data(), 2);
}

std::string_view status(const Server& s) { return std::string_view(s.files.CIO_FILE_STATUS, 2); }

// The settings file acts on record 1 to 3 only: its opens and its close name one too.
bool settingsCall(Server& s, std::string_view operation, std::string_view recordNumber = "01") {
  operate(s, operation, recordNumber);
  files::CFG_IO(s.files, s.config, s.farm, s.lan);
  return status(s) == "00";
}

// Record 1 held by the configuration tool when the server starts: read again for a while, the
// console saying why it waits, so that a start never runs on settings no one set.
constexpr DWORD kHeldSettingsWaitMs = 30000, kHeldSettingsRetryMs = 250;

bool heldSettingsRead(Server& s) {
  setStatusLine("Settings held by QVCONFIG: waiting...", true);
  serverTrace().line("Settings record held: waiting");
  const DWORD start = GetTickCount();
  bool read = false;
  while (!read && status(s) == "9L" && GetTickCount() - start < kHeldSettingsWaitMs) {
    displayConsole(s);
    Sleep(kHeldSettingsRetryMs);
    read = settingsCall(s, "06", "01");
  }
  setStatusLine("", false);
  displayConsole(s);
  return read;
}

[[noreturn]] void endRun() {
  std::int32_t code = kConfigurationExit;
  win::exitProcess(serverBlock(), &code);
  for (;;) {
  }
}

}  // namespace

// A default password of spaces gives the default menu to every login: a deliberate setting, which
// the log names at start and whenever a load finds it newly so.
void notePublicMenu(Server& s) {
  const bool open = isBlank(textOf(s.config.CFG_DEFAULT_PASSWORD));
  if (open && !s.console.publicMenuLogged)
    logText(s, "No default password: the default menu is open to every login");
  s.console.publicMenuLogged = open;
}

namespace {

// The run mode of the file, while the operator has not chosen one on the console.
void followRunMode(Server& s, char mode) {
  const auto choose = [](RunMode m) {
    if (runModeSelected(m)) return false;
    selectRunMode(m);
    return true;
  };
  if (mode == '3') choose(RunMode::kNormal);
  if (mode == '2' || mode == '4') choose(RunMode::kDeny);
  if (mode == '1' || mode == '5') choose(RunMode::kShutdown);
  // The steps before select another button, so every load that finds '4' or '5' tells every job
  // to stop again: once a minute while the file says so.
  if ((mode == '5' && choose(RunMode::kTerminateShutdown)) || (mode == '4' && choose(RunMode::kTerminate)))
    stopAllJobs(s);
}

}  // namespace

void configurationError(Server&, std::string_view numbered) {
  wapi::messageBox({.caption = "CONFIGURATION ERROR:",
                    .lines = {"Config Data not found,", "Please run the configuration utility.",
                              "This program will now Exit.", numbered},
                    .buttons = 0,
                    .icon = 1,
                    .defaultButton = 0,
                    .modality = 0});
  endRun();
}

void installationError(std::string_view cause) {
  wapi::messageBox({.caption = "GUI Quorvel Network Server",
                    .lines = {"The server cannot start:", cause, "This program will now Exit.", ""},
                    .buttons = 0,
                    .icon = 3,
                    .defaultButton = 0,
                    .modality = 0});
  endRun();
}

void locateFiles(Server& s) {
  const wapi::RegistryRead read = wapi::registryGet(wapi::RegistryRoot::Application, "Server Files", "Location");
  std::string value = read.value.data.substr(0, kLocationLength);
  value = value.substr(0, value.find('\0'));
  const auto cut = value.find_last_of('\\');
  value = cut == std::string::npos ? std::string() : value.substr(0, cut + 1);
  if (!read || isBlank(value)) configurationError(s, "");
  std::memset(s.files.CIO_DIRECTORY, ' ', sizeof s.files.CIO_DIRECTORY);
  std::memcpy(s.files.CIO_DIRECTORY, value.data(), std::min(value.size(), sizeof s.files.CIO_DIRECTORY));
}

void openFiles(Server& s) {
  if (!settingsCall(s, "03")) configurationError(s, "02 Can't open Config file.");
  std::memset(&s.config, 0, sizeof s.config);
  files::ApplicationArea application{};
  operate(s, "01");
  files::MNU_IO(s.files, application);
  if (status(s) != "00") configurationError(s, "03 Can't open Menu file.");
  files::UserRecord user{};
  operate(s, "03");
  files::USR_IO(s.files, user);
  if (status(s) != "00") configurationError(s, "04 Can't open User file.");
  files::SubnetRecord address{};
  operate(s, "01");
  files::SER_IO(s.files, address);
  if (status(s) != "00") configurationError(s, "05 Can't open Serial file.");
}

void closeFiles(Server& s) {
  files::ApplicationArea application{};
  files::UserRecord user{};
  files::SubnetRecord address{};
  operate(s, "04");
  files::MNU_IO(s.files, application);
  operate(s, "04");
  files::USR_IO(s.files, user);
  operate(s, "04");
  files::SER_IO(s.files, address);
  settingsCall(s, "04");
}

void loadSettings(Server& s) {
  s.loop.lastLoadMinute = s.clock.now().minute;
  const files::ServerConfigRecord before = s.config;
  if (!settingsCall(s, "06", "01")) {
    // The configuration tool holds the record: the settings loaded before stay in force.
    if (status(s) == "9L" && s.loop.settingsLoaded && !isBlank(textOf(before.CFG_TITLE))) {
      s.config = before;
      return;
    }
    if (s.loop.settingsLoaded || status(s) != "9L" || !heldSettingsRead(s))
      configurationError(s, "01 No data in config file.");
  }
  s.loop.settingsLoaded = true;
  const char farmMode = s.config.CFG_FARM_MODE;
  s.permissions = WritePermissions{farmMode != '2', farmMode != '1'};
  if (std::string_view(s.config.CFG_MIN_CLIENT_VERSION, 5) < "00233")
    std::memcpy(s.config.CFG_MIN_CLIENT_VERSION, "00233", 5);
  if (s.console.runModeSource == 'R') followRunMode(s, s.config.CFG_RUN_MODE);
  if (s.config.CFG_LOG_TO_FILE == '1') *reinterpret_cast<char*>(ASERVER::at(ASERVER::SRV_LOG_TO_FILE)) = '1';
  // Without record 2 there is no farm, whatever record 1 says.
  if (!settingsCall(s, "06", "02")) s.config.CFG_FARM_MODE = '0';
  settingsCall(s, "06", "03");
  deriveFarm(s);
  // At start the note waits until the log file is open.
  if (!s.loop.firstTurn) notePublicMenu(s);
}

void storeLogChoice(Server& s, bool toFile) {
  // The locked read takes the whole record from the file; what this run derived from it stays.
  files::ServerConfigRecord kept = s.config;
  kept.CFG_LOG_TO_FILE = toFile ? '1' : '0';
  if (settingsCall(s, "09", "01")) {
    s.config.CFG_LOG_TO_FILE = kept.CFG_LOG_TO_FILE;
    settingsCall(s, "11", "01");
    settingsCall(s, "05", "01");
  }
  s.config = kept;
}

void resetRunMode(Server& s) {
  if (s.config.CFG_RUN_MODE == '3') return;
  if (!settingsCall(s, "09", "01")) return;
  selectRunMode(RunMode::kNormal);
  s.config.CFG_RUN_MODE = '3';
  settingsCall(s, "11", "01");
  settingsCall(s, "05", "01");
  closeFiles(s);
  openFiles(s);
  loadSettings(s);
}

}  // namespace qv::server
