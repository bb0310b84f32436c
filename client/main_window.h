// The client's main window PCLMAIN: the process's first panel call shows it (the runtime's start-up
// needs a main panel there), several clients may run on one station, and a session closes it so
// that the job's panels stand in its place.
#pragma once

namespace qv::client {

// Shows PCLMAIN again, restored: at start-up and after each session.
void restoreMainWindow();
void closeMainWindow();

// Whether Caps Lock is on, which the password fields warn of.
bool capsLockOn();

}  // namespace qv::client
