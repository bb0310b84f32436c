// Reading and writing the "Saved State" placements of panels.
#include "runtime/panel/appearance/saved_placement.h"

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"

namespace qv {
namespace {

// Keeps one WINDOWPLACEMENT per panel as a binary registry value below HKEY_CURRENT_USER. Reading
// and writing build the key and value name the same way, so a panel finds again what it wrote. The
// caller holds the last known placement as 44 raw bytes, and saving compares against those bytes
// to avoid needless writes. The structure size is therefore part of the stored format and must
// match the callers' buffers.
constexpr std::int32_t kPlacementLength = sizeof(WINDOWPLACEMENT);
static_assert(kPlacementLength == 44);

}  // namespace

std::string savedStateKey(const RuntimeGlobalData& g) {
  return std::string(trimmed(untilNul(g.REGISTRY_BASE_PATH, sizeof g.REGISTRY_BASE_PATH))) +
         "\\GUI Quorvel\\Saved State";
}

bool readSavedPlacement(const DebugBlock& caller, const RuntimeGlobalData& g, std::string_view panelName,
                        WINDOWPLACEMENT& placement) {
  const std::string key = savedStateKey(g);
  const std::string name(trimmed(untilNul(panelName.data(), panelName.size())));
  std::int32_t opened = 0;
  if (win::regOpenKeyEx(caller, HKEY_CURRENT_USER, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
    return false;
  WINDOWPLACEMENT read{};
  std::int32_t type = 0, length = kPlacementLength;
  // Length goes in as the buffer's capacity and comes back as the value's size, so a shorter value
  // can succeed and still needs the length test below.
  const std::int32_t result = win::regQueryValueEx(caller, opened, name.c_str(), nullptr, &type, &read, &length);
  win::regCloseKey(caller, opened);
  if (result != ERROR_SUCCESS || length != kPlacementLength) return false;
  // Assigned only after both checks, so the caller's placement is untouched on failure.
  placement = read;
  return true;
}

void writeSavedPlacement(const DebugBlock& caller, const RuntimeGlobalData& g, std::string_view panelName,
                         const WINDOWPLACEMENT& placement) {
  const std::string key = savedStateKey(g);
  const std::string name(trimmed(untilNul(panelName.data(), panelName.size())));
  std::int32_t created = 0, disposition = 0;
  if (win::regCreateKeyEx(caller, HKEY_CURRENT_USER, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_ALL_ACCESS, nullptr, &created, &disposition) != ERROR_SUCCESS)
    return;
  win::regSetValueEx(caller, created, name.c_str(), 0, REG_BINARY, &placement, kPlacementLength);
  win::regCloseKey(caller, created);
}

bool saveMovedPlacement(const DebugBlock& caller, const RuntimeGlobalData& g, std::string_view panelName,
                        std::int32_t window, char (&last)[44]) {
  WINDOWPLACEMENT now{};
  now.length = kPlacementLength;
  // Compares all 44 bytes, so a changed show state counts as well as a moved rectangle.
  if (!win::getWindowPlacement(caller, window, &now) || std::memcmp(&now, last, sizeof last) == 0) return false;
  writeSavedPlacement(caller, g, panelName, now);
  // Makes this the new baseline: a second call for an unmoved window writes nothing.
  std::memcpy(last, &now, sizeof last);
  return true;
}

}  // namespace qv
