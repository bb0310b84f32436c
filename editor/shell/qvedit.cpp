// QVEDIT.exe, the panel editor: started with an optional command tail that names a profile (a
// name with ".INI" or ".ini") or a panel copybook to open.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "editor/shell/editor_main.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR tail, int) {
  // The command name and the tail as the language's runtime hands them over.
  const std::string program = __argc > 0 && __argv[0] != nullptr ? __argv[0] : "QVEDIT.exe";
  return qv::shell::EditorMain(program, tail != nullptr ? tail : "").run();
}
