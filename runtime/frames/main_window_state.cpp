// The main window's placement in the registry ("Saved State"): read when the window is made, so
// that it comes back where the user left it, and written when it is destroyed.
#include <windows.h>

#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win_services.h"
#include "runtime/entries/win_ui.h"
#include "runtime/frames/main_window.h"

namespace qv::main_window {
namespace {

#pragma pack(push, 1)
// The registry value is the raw image of this record: a 44-byte WINDOWPLACEMENT plus two 4-byte
// numbers, packed to 52. Changing a field changes the stored format, and restoreSavedState rejects
// values of any other length.
struct SavedState {
  WINDOWPLACEMENT placement;
  std::int32_t maxWidth;
  std::int32_t maxHeight;
};
#pragma pack(pop)
static_assert(sizeof(SavedState) == 52);

std::string keyPath(const RuntimeGlobalData& g) {
  return std::string(untilNul(g.REGISTRY_BASE_PATH, sizeof g.REGISTRY_BASE_PATH)) +
         "\\GUI Quorvel\\Saved State";
}

// Each panel has its own value under the shared key, named by its panel name without the padding.
std::string valueName(const WindowCell& cell) {
  return std::string(trimmed(textOf(cell.WC_PANEL_NAME)));
}

const std::int32_t kCurrentUser =
    static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(HKEY_CURRENT_USER));

void closeKey(const DebugBlock& b, std::int32_t key) {
  win::regCloseKey(b, key);
}

}  // namespace

// Returns true only when a value was accepted. The placement is not applied here; it is left in
// the cell and in DEFERRED_PLACEMENT.
bool restoreSavedState(WindowContext& c) {
  RuntimeGlobalData& g = *c.globals;
  if (g.SAVE_STATE_SWITCH != 'Y') return false;
  const DebugBlock& b = trace().block();
  WindowCell& cell = *c.cell;
  const std::string path = keyPath(g), name = valueName(cell);
  std::int32_t key = 0;
  std::int32_t rc = win::regOpenKeyEx(b, kCurrentUser, path.c_str(), 0, KEY_QUERY_VALUE, &key);
  if (rc != ERROR_SUCCESS) return false;
  SavedState saved{};
  std::int32_t type = 0, length = sizeof saved;
  rc = win::regQueryValueEx(b, key, name.c_str(), nullptr, &type, &saved, &length);
  closeKey(b, key);
  // A value of another size is not a placement this runtime wrote.
  if (rc != ERROR_SUCCESS || length != static_cast<std::int32_t>(sizeof saved)) return false;
  trace().line("Restored MAX      (OrigX/Y/NewX/Y) ", TraceValue::number(cell.WC_MAX_WIDTH),
               TraceValue::number(cell.WC_MAX_HEIGHT), TraceValue::number(saved.maxWidth),
               TraceValue::number(saved.maxHeight));
  // The stored extents can only enlarge the maximum: with 800 in the cell, a saved 1024 gives
  // 1024, while a saved 640 leaves 800.
  if (saved.maxWidth > cell.WC_MAX_WIDTH) cell.WC_MAX_WIDTH = saved.maxWidth;
  if (saved.maxHeight > cell.WC_MAX_HEIGHT) cell.WC_MAX_HEIGHT = saved.maxHeight;
  g.MAX_WINDOW_WIDTH = cell.WC_MAX_WIDTH;
  g.MAX_WINDOW_HEIGHT = cell.WC_MAX_HEIGHT;
  saved.placement.length = sizeof saved.placement;
  // The saved show command is set aside before SW_RESTORE replaces it in both copies of the
  // placement; afterwards only this field still tells how the window was shown.
  cell.WC_SAVED_SHOW_CMD = static_cast<std::int32_t>(saved.placement.showCmd);
  saved.placement.showCmd = SW_RESTORE;
  std::memcpy(cell.WC_PLACEMENT, &saved.placement, sizeof cell.WC_PLACEMENT);
  std::memcpy(g.DEFERRED_PLACEMENT, &saved.placement, sizeof g.DEFERRED_PLACEMENT);
  return true;
}

void saveState(WindowContext& c) {
  RuntimeGlobalData& g = *c.globals;
  if (g.SAVE_STATE_SWITCH != 'Y' || g.MAIN_DEFERRED_HIDDEN == 'Z') return;
  const DebugBlock& b = trace().block();
  WindowCell& cell = *c.cell;
  SavedState state{};
  state.placement.length = sizeof state.placement;
  win::getWindowPlacement(b, c.item(), &state.placement);
  // Cleared so that neither the comparison below nor the stored value depends on the flags.
  state.placement.flags = 0;
  state.maxWidth = g.MAX_WINDOW_WIDTH;
  state.maxHeight = g.MAX_WINDOW_HEIGHT;
  trace().line("Main MAX          (OrigX/Y/NewX/Y) ", TraceValue::number(cell.WC_MAX_WIDTH),
               TraceValue::number(cell.WC_MAX_HEIGHT), TraceValue::number(state.maxWidth),
               TraceValue::number(state.maxHeight));
  if (std::memcmp(&state.placement, cell.WC_PLACEMENT, sizeof cell.WC_PLACEMENT) == 0 &&
      state.maxWidth == cell.WC_MAX_WIDTH && state.maxHeight == cell.WC_MAX_HEIGHT) {
    return;
  }
  const std::string path = keyPath(g), name = valueName(cell);
  std::int32_t key = 0, disposition = 0;
  // This call opens the key or creates it when absent, so a first save needs no preparation. On
  // failure nothing is written and the caller is not told.
  if (win::regCreateKeyEx(b, kCurrentUser, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                          nullptr, &key, &disposition) != ERROR_SUCCESS) {
    return;
  }
  win::regSetValueEx(b, key, name.c_str(), 0, REG_BINARY, &state, sizeof state);
  closeKey(b, key);
}

}  // namespace qv::main_window
