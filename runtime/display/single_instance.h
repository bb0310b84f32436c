// The single-instance check of a single-document application: a named mutex, a global atom and
// the first instance's main window, which answers the atom.
#pragma once

#include <string>
#include <string_view>

#include "runtime/display/display_state.h"

namespace qv {

// "GUI Quorvel MAIN: <panel> ExeFile: <executable file>", cut to 255 characters.
std::string instanceAtomName(std::string_view mutexName, std::string_view executableFile);

// True when another instance holds the application: its main window is brought to the front and
// this process must show nothing.
bool anotherInstanceRuns(DisplayState& s, std::string_view executableFile);

// At shut-down: the atom goes (unless this process is a refused instance, which holds the first
// instance's atom) and the mutex is closed.
void releaseInstance(DisplayState& s);

}  // namespace qv
