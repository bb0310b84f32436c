// Opening a text file in Notepad without waiting for it: the Windows folder's notepad.exe by its
// full path, the file's path one quoted argument, so that a folder with blanks names the one file.
#pragma once

#include <string>
#include <string_view>

#include "runtime/records/debug_records.h"

namespace qv::model {

enum class NotepadStart {
  Started,
  Refused,     // the command would not fit, or the path holds a quote: never cut to another file
  NotStarted,  // no Windows folder, or the program did not start
};

NotepadStart openInNotepad(const DebugBlock& caller, std::string_view path);

// Starts a program by its full path with its command line, not waiting for it; true when it started.
bool startDetached(const DebugBlock& caller, const std::string& program, const std::string& command);

}  // namespace qv::model
