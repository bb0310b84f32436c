// Reading and writing go through whole files (a write replaces the file only once it is
// complete); the dialogs are the services' open and save dialogs.
#include "converter/wizard/project_commands.h"

#include <windows.h>

#include <fstream>
#include <iterator>

#include "common/fixed_text.h"
#include "floor/file_replace.h"
#include "floor/message_boxes.h"
#include "runtime/records/services/service_calls.h"

namespace qv::wizard {
namespace {

// The Windows open-file-name flags the dialogs take.
constexpr std::int32_t kHideReadOnly = 0x4;
constexpr std::int32_t kPathMustExist = 0x800;
constexpr std::int32_t kFileMustExist = 0x1000;
constexpr std::int32_t kExplorer = 0x80000;

constexpr std::size_t kBoxLine = 200;

void box(const std::string& first, const std::string& second) {
  QVE_XMSG(messageLines("PROJECT FILE", std::string_view(first).substr(0, kBoxLine),
                                      std::string_view(second).substr(0, kBoxLine)));
}

bool missing(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes == INVALID_FILE_ATTRIBUTES &&
         (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND);
}

}  // namespace

void ProjectCommands::read() {
  std::string text;
  const std::string path = projectPath(pages_.directories);
  if (!path.empty()) {
    // A file that is not there reads as an empty one. One that is there but cannot be read
    // (another program holds it) would blank the pages for no reason the user is told.
    std::ifstream in(path, std::ios::binary);
    if (!in && !missing(path)) {
      box("The project file " + path + " cannot be read.", "The pages keep the settings they show.");
      return;
    }
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fillPages(readProjectText(text), pages_);
  // After the first save the format it remembered goes back onto the page.
  if (format_.empty()) return;
  const bool standard = format_ == "COB";
  pages_.options.FORMAT_STANDARD = standard ? '1' : '0';
  pages_.options.FORMAT_TERMINAL = standard ? '0' : '1';
  profile_.setSourceFormat(standard ? '1' : '2');
}

bool ProjectCommands::write() {
  const std::string path = projectPath(pages_.directories);
  if (path.empty()) return false;
  const OptionsPage& o = pages_.options;
  if (o.FORMAT_STANDARD == '1') format_ = "COB";
  if (o.FORMAT_TERMINAL == '1') format_ = "CBL";
  if (!format_.empty()) profile_.setSourceFormat(format_ == "COB" ? '1' : '2');
  if (replaceFile(path, projectText(imageOf(pages_))) == ReplaceResult::Done) return true;
  box("The project file " + path + " could not be written.", "The settings are kept on the pages only.");
  return false;
}

bool ProjectCommands::takeChosen(const std::string& path) {
  lastPath_ = path;
  // A path the field cannot hold whole would name another file.
  if (isBlank(path) || path.size() > sizeof pages_.directories.PROJECT_FILE) return false;
  setText(pages_.directories.PROJECT_FILE, path);
  return true;
}

bool ProjectCommands::openDialog(std::int32_t owner) {
  const wapi::ChosenFile chosen = wapi::openFileDialog(
      {.title = "Open Project File",
       .defaultExtension = "QC2",
       .flags = kExplorer | kFileMustExist | kPathMustExist | kHideReadOnly,
       .owner = owner,
       .filterIndex = 1,
       .filter = {"Quorvel to QVEDIT Conversion  (*.QC2)", "*.QC2", "All Files (*.*)", "*.*"},
       .fileName = lastPath_});
  return chosen.done && takeChosen(chosen.path);
}

bool ProjectCommands::saveAsDialog(std::int32_t owner) {
  const wapi::ChosenFile chosen =
      wapi::saveFileDialog({.title = "Save Project File As",
                            .defaultExtension = "QC2",
                            .flags = kExplorer | kPathMustExist | kHideReadOnly,
                            .owner = owner,
                            .filterIndex = 1,
                            .filter = {"QV Conversion Settings (*.QC2)", "*.QC2"},
                            .fileName = lastPath_});
  return chosen.done && takeChosen(chosen.path);
}

}  // namespace qv::wizard
