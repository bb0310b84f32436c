// Notepad through the process wrappers; the search path is never asked, so that a notepad.exe in
// the file's own folder cannot stand in for it.
#include "editor/model/notepad.h"

#include <string>

#include "runtime/entries/win.h"

namespace qv::model {
namespace {

constexpr std::size_t kCommandLimit = 1024;

}  // namespace

NotepadStart openInNotepad(const DebugBlock& caller, std::string_view path) {
  char folder[MAX_PATH] = {};
  const std::int32_t length = win::getWindowsDirectory(caller, folder, sizeof folder);
  if (length <= 0 || length >= static_cast<std::int32_t>(sizeof folder)) return NotepadStart::NotStarted;
  std::string program(folder, static_cast<std::size_t>(length));
  if (program.back() != '\\') program += '\\';
  program += "notepad.exe";
  const std::string command = "\"" + program + "\" \"" + std::string(path) + "\"";
  if (command.size() >= kCommandLimit || path.find('"') != std::string_view::npos)
    return NotepadStart::Refused;
  return startDetached(caller, program, command) ? NotepadStart::Started : NotepadStart::NotStarted;
}

bool startDetached(const DebugBlock& caller, const std::string& program, const std::string& command) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!win::createProcess(caller, program.c_str(), command.c_str(), nullptr, nullptr, 0, 0, nullptr, nullptr,
                          &startup, &info))
    return false;
  win::closeHandle(caller, info.hThread);
  win::closeHandle(caller, info.hProcess);
  return true;
}

}  // namespace qv::model
