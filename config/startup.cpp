// Finding the folder, opening the files with the edit lock, the question when the settings are
// missing (PSCASK) and the making of the other missing files. Only a missing database or table
// counts as a missing file: any other failure of a file is reported and ends the run, so that no
// answer to a question can empty a file that is there but could not be read.
#include "config/startup.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "config/field_states.h"
#include "config/panels/PSCASK.h"
#include "config/run_end.h"
#include "config/tool_boxes.h"
#include "config/tool_trace.h"
#include "floor/compiled_panel.h"
#include "runtime/entries/win.h"

namespace qv::config {
namespace {

static_assert(PSCASK::ASK_EXPLANATION.length == 500 && PSCASK::ASK_DIRECTORY.length == 120);

constexpr std::array<std::string_view, 3> kNewInstallation = {
    "You must specify where configuration files will be saved.",
    "This appears to be a new installation, no location for these files was found in the registry. A suggested "
    "location is shown below.",
    "Click Create New Files below to accept this location or click Select Different Directory if you want these "
    "files stored in a specific place, or if you have pre-existing files located elsewhere."};
constexpr std::array<std::string_view, 4> kFilesNotFound = {
    "Server configuration files were not found in the location specified in the Registry.  Perhaps the files were "
    "moved or erased.",
    "If the files are located in a different directory than shown below, Click the Select Different Directory "
    "button, and you will be able to specify a new directory.",
    "To create new (empty) files in the directory below, Click the Create New Files button.",
    "To restore missing files from a backup, select cancel and manually restore the files."};

// The other three files in the order start-up opens them, with their texts and diagnostic numbers.
struct KeyedFile {
  std::string_view text;
  int diagnostic;
  FileStatus (*call)(ServerFiles& files, Operation operation);
};

FileStatus callApplications(ServerFiles& f, Operation op) {
  files::ApplicationArea a{};
  return f.applications(op, a);
}
FileStatus callUsers(ServerFiles& f, Operation op) {
  files::UserRecord u{};
  return f.users(op, u);
}
FileStatus callAddresses(ServerFiles& f, Operation op) {
  files::SubnetRecord s{};
  return f.addresses(op, s);
}

constexpr KeyedFile kKeyedFiles[] = {
    {"Menu File Missing!", 30, callApplications},
    {"User File Missing!", 20, callUsers},
    {"Serial/Subnet File Missing!", 10, callAddresses},
};

// Settings record 1 as the tool makes a new file: X'00' but for these places.
files::ServerConfigRecord newToolSettings() {
  struct Default {
    std::size_t at;
    std::string_view text;
    std::size_t width;
  };
  constexpr Default kDefaults[] = {
      {offsetof(files::ServerConfigRecord, CFG_MIN_CLIENT_VERSION), "00233", 5},
      {offsetof(files::ServerConfigRecord, CFG_TITLE), "UNKNOWN", 50},
      {offsetof(files::ServerConfigRecord, CFG_DESCRIPTION), "UNKNOWN", 50},
      {offsetof(files::ServerConfigRecord, CFG_CONTACT), "UNKNOWN", 120},
      {offsetof(files::ServerConfigRecord, CFG_LISTEN_IP), "0.0.0.0", 15},
      {offsetof(files::ServerConfigRecord, CFG_LISTEN_PORT), "1875", 4},
      {offsetof(files::ServerConfigRecord, CFG_RUN_MODE), "3", 1},
      {offsetof(files::ServerConfigRecord, CFG_RESERVED) + 1, "00", 2},
      {offsetof(files::ServerConfigRecord, CFG_REQUIRE_REGISTERED_IP), "0", 1},
      {offsetof(files::ServerConfigRecord, CFG_SEVERAL_PER_IP), "0", 1},
      {offsetof(files::ServerConfigRecord, CFG_LOG_TO_FILE), "0", 1},
      {offsetof(files::ServerConfigRecord, CFG_FARM_MODE), "0", 1},
  };
  files::ServerConfigRecord r;
  std::memset(&r, 0, sizeof r);
  auto* bytes = reinterpret_cast<char*>(&r);
  for (const Default& d : kDefaults) setText(std::span<char>(bytes + d.at, d.width), d.text);
  return r;
}

std::string diagnostic(int number, const ServerFiles& files) {
  return "DIAGNOSTIC " + std::to_string(number) + ": " + files.statusCode();
}

[[noreturn]] void cannotOpen(const ToolRun& run, std::string_view what) {
  reportFailure(std::string(what) + " cannot be opened: file status " + run.files.statusCode() + ".",
                std::string(directoryShown(run.directory)).substr(0, 160));
  throw RunEnds{};
}

template <std::size_t N>
std::string explanation(const std::array<std::string_view, N>& lines) {
  std::string text;
  for (std::string_view l : lines) text += (text.empty() ? "" : "\r\n") + std::string(l);
  return text;
}

// The settings file made anew with its defaults, closed again; the caller opens it with the lock.
void createSettings(ToolRun& run) {
  createFolder(run.directory);
  ServerFiles& f = run.files;
  if (f.settings(Operation::kCreate) != FileStatus::kOk) {
    cannotCreate("", directoryShown(run.directory), diagnostic(40, f));
    throw RunEnds{};
  }
  std::memset(&f.record1, 0, sizeof f.record1);
  std::memset(&f.record2, 0, sizeof f.record2);
  std::memset(&f.record3, 0, sizeof f.record3);
  f.record1 = newToolSettings();
  for (int record = 1; record <= 3; ++record)
    if (f.settings(Operation::kWrite, record) != FileStatus::kOk) {
      cannotCreate("", directoryShown(run.directory), diagnostic(40, f));
      throw RunEnds{};
    }
  f.settings(Operation::kClose);
}

// The question when the settings are missing; kRestart after another folder was chosen.
Next askCreation(ToolRun& run) {
  CompiledPanel ask(PSCASK::kAreas);
  ask.put(PSCASK::ASK_EXPLANATION, run.newInstallation ? explanation(kNewInstallation) : explanation(kFilesNotFound));
  ask.put(PSCASK::ASK_DIRECTORY, run.directory.substr(0, PSCASK::ASK_DIRECTORY.length));
  const std::int16_t event = ask.show(DisplayOption::kDisplay);
  ask.show(DisplayOption::kClose);
  if (event == PSCASK::PSCASK_SELECT_DIRECTORY) {
    run.directory = directoryField("");
    if (!chooseDirectory(run.directory, true)) toolTrace().line("No other folder chosen");
    return Next::kRestart;
  }
  if (event != PSCASK::PSCASK_CREATE_FILES) throw RunEnds{};
  storeLocation(run.directory);
  createSettings(run);
  return Next::kGoOn;
}

// Steps 13 to 16: the settings opened and record 1 read with the lock, which is the edit lock.
Next openSettings(ToolRun& run) {
  ServerFiles& f = run.files;
  for (;;) {
    std::memset(&f.record1, 0, sizeof f.record1);
    std::memset(&f.record2, 0, sizeof f.record2);
    std::memset(&f.record3, 0, sizeof f.record3);
    FileStatus status = f.settings(Operation::kOpenUpdate);
    if (status == FileStatus::kOk) status = f.settings(Operation::kReadLocked, 1);
    if (status == FileStatus::kOk) {
      f.editLock = true;
      f.settings(Operation::kRead, 2);
      f.settings(Operation::kRead, 3);
      return Next::kGoOn;
    }
    if (status == FileStatus::kLocked) {
      if (!askRetryLocked()) throw RunEnds{};
      f.closeAll();
      continue;
    }
    // A missing file, or a settings file without its record 1: the question; then the new file is
    // opened again and record 1 read with the lock.
    if (status != FileStatus::kMissing && status != FileStatus::kNotFound) cannotOpen(run, "The settings file");
    f.settings(Operation::kClose);
    if (askCreation(run) == Next::kRestart) return Next::kRestart;
  }
}

// Steps 17 to 19 and 24, 25: the other files, made when missing (asked unless new).
void openKeyedFiles(ToolRun& run) {
  ServerFiles& f = run.files;
  for (const KeyedFile& file : kKeyedFiles) {
    const FileStatus status = file.call(f, Operation::kOpenUpdate);
    if (status == FileStatus::kOk) continue;
    if (status != FileStatus::kMissing) cannotOpen(run, std::string(file.text.substr(0, file.text.find(' '))) + " file");
    if (!run.newInstallation && !askCreateMissing(file.text)) throw RunEnds{};
    if (file.call(f, Operation::kCreate) != FileStatus::kOk) {
      cannotCreate(file.text, directoryShown(run.directory), diagnostic(file.diagnostic, f));
      throw RunEnds{};
    }
    file.call(f, Operation::kClose);
    if (file.call(f, Operation::kOpenUpdate) != FileStatus::kOk) cannotOpen(run, file.text);
  }
}

}  // namespace

std::string programFolder() {
  char path[1024] = {};
  const std::int32_t n = win::getModuleFileName(toolTrace().block(), 0, path, sizeof path - 1);
  const std::string_view full(path, n > 0 ? static_cast<std::size_t>(n) : 0);
  return std::string(full.substr(0, full.rfind('\\') + 1));
}

Next startUp(ToolRun& run) {
  // Finding the folder.
  run.newInstallation = false;
  run.directory = directoryField(storedLocation());
  normaliseDirectory(run.directory, existingFolder);
  if (directoryBlank(run.directory)) {
    run.newInstallation = true;
    run.directory = directoryField(programFolder());
  }
  // The folder the file program takes: one of more than 160 characters would name another folder.
  if (!run.files.setFolder(directoryShown(run.directory))) {
    reportFailure("The folder of the server files is longer than 160 characters:",
                  std::string(directoryShown(run.directory)).substr(0, 160), "Choose a shorter folder.");
    if (!chooseDirectory(run.directory)) throw RunEnds{};
    return Next::kRestart;
  }
  if (run.newInstallation && askCreation(run) == Next::kRestart) return Next::kRestart;
  if (openSettings(run) == Next::kRestart) return Next::kRestart;
  openKeyedFiles(run);
  return Next::kGoOn;
}

}  // namespace qv::config
