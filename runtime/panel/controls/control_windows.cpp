// The table of the controls' windows by panel window and identifier.
#include "runtime/panel/controls/control_windows.h"

#include <mutex>
#include <unordered_map>

namespace qv::controls {
namespace {

struct Key {
  HWND panel;
  std::int32_t identifier;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  std::size_t operator()(const Key& k) const {
    return std::hash<std::uintptr_t>()(reinterpret_cast<std::uintptr_t>(k.panel)) * 31u +
           static_cast<std::size_t>(k.identifier);
  }
};

std::mutex& tableLock() {
  static std::mutex m;
  return m;
}

std::unordered_map<Key, HWND, KeyHash>& table() {
  static std::unordered_map<Key, HWND, KeyHash> t;
  return t;
}

}  // namespace

HWND keptControlWindow(HWND panel, std::int32_t identifier) {
  HWND kept = nullptr;
  {
    const std::lock_guard<std::mutex> lock(tableLock());
    const auto found = table().find(Key{panel, identifier});
    if (found == table().end()) return nullptr;
    kept = found->second;
  }
  // A window destroyed since, or a handle used again for another window, is no longer the control.
  if (!IsWindow(kept) || GetParent(kept) != panel || GetDlgCtrlID(kept) != identifier) return nullptr;
  return kept;
}

void keepControlWindow(HWND panel, std::int32_t identifier, HWND control) {
  if (panel == nullptr || control == nullptr) return;
  const std::lock_guard<std::mutex> lock(tableLock());
  table()[Key{panel, identifier}] = control;
}

void forgetControlWindows(HWND panel) {
  const std::lock_guard<std::mutex> lock(tableLock());
  std::erase_if(table(), [panel](const auto& entry) { return entry.first.panel == panel; });
}

}  // namespace qv::controls
