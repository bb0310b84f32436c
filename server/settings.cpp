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
#include "server/files/server_files.h"
#include "server/jobs.h"
#include "server/log_texts.h"
#include "server/panels/ASERVER.h"
#include "server/server_state.h"
#include "server/settings_record.h"
#include "server/server_trace.h"

namespace qv::server {
namespace {

constexpr std::size_t kLocationLength = 400;
constexpr std::int32_t kConfigurationExit = 2;

using files::FileStatus;
using files::Operation;


// Record 1 held by the configuration tool when the server starts: read again for a while, the
// console saying why it waits, so that a start never runs on settings no one set.
constexpr DWORD kHeldSettingsWaitMs = 30000, kHeldSettingsRetryMs = 250;

bool heldSettingsRead(Server& s) {
  setStatusLine("Settings held by QVCONFIG: waiting...", true);
  serverTrace().line("Settings record held: waiting");
  const DWORD start = GetTickCount();
  FileStatus status = FileStatus::kLocked;
  while (status == FileStatus::kLocked && GetTickCount() - start < kHeldSettingsWaitMs) {
    displayConsole(s);
    Sleep(kHeldSettingsRetryMs);
    status = settingsCall(s, Operation::kRead);
  }
  setStatusLine("", false);
  displayConsole(s);
  return status == FileStatus::kOk;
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
  char (&directory)[sizeof s.files.block.CIO_DIRECTORY] = s.files.block.CIO_DIRECTORY;
  std::memset(directory, ' ', sizeof directory);
  std::memcpy(directory, value.data(), std::min(value.size(), sizeof directory));
}

void openFiles(Server& s) {
  if (settingsCall(s, Operation::kOpenUpdate) != FileStatus::kOk) configurationError(s, "02 Can't open Config file.");
  std::memset(&s.config, 0, sizeof s.config);
  files::ApplicationArea application{};
  if (s.files.applications(Operation::kOpenInput, application) != FileStatus::kOk)
    configurationError(s, "03 Can't open Menu file.");
  files::UserRecord user{};
  if (s.files.users(Operation::kOpenUpdate, user) != FileStatus::kOk) configurationError(s, "04 Can't open User file.");
  files::SubnetRecord address{};
  if (s.files.reserved(Operation::kOpenInput, address) != FileStatus::kOk)
    configurationError(s, "05 Can't open Serial file.");
}

void closeFiles(Server& s) {
  files::ApplicationArea application{};
  files::UserRecord user{};
  files::SubnetRecord address{};
  s.files.applications(Operation::kClose, application);
  s.files.users(Operation::kClose, user);
  s.files.reserved(Operation::kClose, address);
  settingsCall(s, Operation::kClose);
}

void loadSettings(Server& s) {
  s.loop.lastLoadMinute = s.clock.now().minute;
  const files::ServerConfigRecord before = s.config;
  if (const FileStatus read = settingsCall(s, Operation::kRead); read != FileStatus::kOk) {
    // The configuration tool holds the record: the settings loaded before stay in force.
    const bool held = read == FileStatus::kLocked;
    if (held && s.loop.settingsLoaded && !isBlank(textOf(before.CFG_TITLE))) {
      s.config = before;
      return;
    }
    if (s.loop.settingsLoaded || !held || !heldSettingsRead(s))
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
  if (settingsCall(s, Operation::kRead, 2) != FileStatus::kOk) s.config.CFG_FARM_MODE = '0';
  settingsCall(s, Operation::kRead, 3);
  deriveFarm(s);
  // At start the note waits until the log file is open.
  if (!s.loop.firstTurn) notePublicMenu(s);
}


void resetRunMode(Server& s) {
  if (s.config.CFG_RUN_MODE == '3') return;
  if (settingsCall(s, Operation::kReadLocked) != FileStatus::kOk) return;
  selectRunMode(RunMode::kNormal);
  s.config.CFG_RUN_MODE = '3';
  settingsCall(s, Operation::kRewrite);
  settingsCall(s, Operation::kRelease);
  closeFiles(s);
  openFiles(s);
  loadSettings(s);
}

}  // namespace qv::server
