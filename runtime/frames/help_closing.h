// The closing of help with the main window: the help that the display manager opened for the
// help commands is closed when the window it belongs to goes.
#pragma once

#include <cstdint>

#include "runtime/records/debug_records.h"
#include "runtime/records/runtime_globals.h"

namespace qv {

// The main window is going: HTML Help and WinHelp are closed when they were used.
void closeHelp(const DebugBlock& caller, RuntimeGlobalData& globals, std::int32_t mainWindow);

}  // namespace qv
