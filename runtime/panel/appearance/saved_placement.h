// The window placements kept under "Saved State" in the registry: one REG_BINARY value of 44
// bytes per panel, named after the panel, read when a window is made and written when it moved.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/records/debug_records.h"
#include "runtime/records/runtime_globals.h"

namespace qv {

// "<REGISTRY-BASE-PATH>\GUI Quorvel\Saved State" below HKEY_CURRENT_USER.
std::string savedStateKey(const RuntimeGlobalData& g);

// Reads the panel's placement; false when the key or value is missing or has another size.
bool readSavedPlacement(const DebugBlock& caller, const RuntimeGlobalData& g, std::string_view panelName,
                        WINDOWPLACEMENT& placement);

// Writes the placement; registry failures are not reported.
void writeSavedPlacement(const DebugBlock& caller, const RuntimeGlobalData& g, std::string_view panelName,
                         const WINDOWPLACEMENT& placement);

// Writes the window's placement when it differs from `last` (the placement last read or written),
// which then holds it. Returns true when it wrote.
bool saveMovedPlacement(const DebugBlock& caller, const RuntimeGlobalData& g, std::string_view panelName,
                        std::int32_t window, char (&last)[44]);

}  // namespace qv
