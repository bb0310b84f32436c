// Reading and writing the "Saved State" placements of panels.
#include "runtime/panel/appearance/saved_placement.h"

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"

namespace qv {
namespace {

const std::int32_t kCurrentUser =
    static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(HKEY_CURRENT_USER));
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
  const std::int32_t options = 0, access = KEY_QUERY_VALUE;
  std::int32_t opened = 0, result = -1;
  QX_REGOPENKEYEX(&caller, &kCurrentUser, key.c_str(), &options, &access, &opened, &result);
  if (result != ERROR_SUCCESS) return false;
  WINDOWPLACEMENT read{};
  std::int32_t type = 0, length = kPlacementLength, closed = 0;
  QX_REGQUERYVALUEEX(&caller, &opened, name.c_str(), nullptr, &type, &read, &length, &result);
  QX_REGCLOSEKEY(&caller, &opened, &closed);
  if (result != ERROR_SUCCESS || length != kPlacementLength) return false;
  placement = read;
  return true;
}

void writeSavedPlacement(const DebugBlock& caller, const RuntimeGlobalData& g, std::string_view panelName,
                         const WINDOWPLACEMENT& placement) {
  const std::string key = savedStateKey(g);
  const std::string name(trimmed(untilNul(panelName.data(), panelName.size())));
  const std::int32_t reserved = 0, options = REG_OPTION_NON_VOLATILE, access = KEY_ALL_ACCESS;
  std::int32_t created = 0, disposition = 0, result = -1;
  QX_REGCREATEKEYEX(&caller, &kCurrentUser, key.c_str(), &reserved, nullptr, &options, &access, nullptr,
                    &created, &disposition, &result);
  if (result != ERROR_SUCCESS) return;
  const std::int32_t type = REG_BINARY;
  QX_REGSETVALUEEX(&caller, &created, name.c_str(), &reserved, &type, &placement, &kPlacementLength, &result);
  std::int32_t closed = 0;
  QX_REGCLOSEKEY(&caller, &created, &closed);
}

bool saveMovedPlacement(const DebugBlock& caller, const RuntimeGlobalData& g, std::string_view panelName,
                        std::int32_t window, char (&last)[44]) {
  WINDOWPLACEMENT now{};
  now.length = kPlacementLength;
  std::int32_t result = 0;
  QX_GETWINDOWPLACEMENT(&caller, &window, &now, &result);
  if (result == 0 || std::memcmp(&now, last, sizeof last) == 0) return false;
  writeSavedPlacement(caller, g, panelName, now);
  std::memcpy(last, &now, sizeof last);
  return true;
}

}  // namespace qv
