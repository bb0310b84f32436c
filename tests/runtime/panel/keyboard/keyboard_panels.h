// Panels for the keyboard and menu tests: a main window and a popup panel shown through the panel
// call, the popup's window cell, and a watcher that reads a tracked popup menu and picks from it.
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "runtime/panel/panel_hooks.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/runtime_globals.h"
#include "runtime/records/window_cell.h"
#include "tests/support/display_panels.h"

namespace qv::test {

inline WindowCell& cellOf(HWND dialog) {
  return *reinterpret_cast<WindowCell*>(static_cast<std::uintptr_t>(GetWindowLongA(dialog, DWLP_USER)));
}

inline RuntimeGlobalData& globalsOf(HWND dialog) {
  return *reinterpret_cast<RuntimeGlobalData*>(static_cast<std::uintptr_t>(cellOf(dialog).WC_GLOBAL_DATA));
}

struct MenuItem {
  std::string text;
  UINT id = 0;
  UINT state = 0;
  bool popup = false;
};

inline std::vector<MenuItem> itemsOf(HMENU menu) {
  std::vector<MenuItem> items;
  const int n = GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i) {
    MenuItem item;
    char text[300] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    item.text = text;
    item.id = GetMenuItemID(menu, i);
    item.state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    item.popup = GetSubMenu(menu, i) != nullptr;
    items.push_back(item);
  }
  return items;
}

// Waits on its own thread for a tracked popup menu of this process, notes its items and where it
// opened, then presses Down `downs` times and Enter (or Escape when downs is 0).
class MenuPicker {
 public:
  MenuPicker(HWND owner, int downs) : owner_(owner), downs_(downs), thread_([this] { run(); }) {}
  ~MenuPicker() {
    stop_ = true;
    thread_.join();
  }
  bool seen() const { return seen_; }
  const std::vector<MenuItem>& items() const { return items_; }
  RECT where() const { return where_; }

 private:
  void run() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!stop_ && std::chrono::steady_clock::now() < end) {
      HWND menu = FindWindowA("#32768", nullptr);
      if (menu != nullptr && IsWindowVisible(menu)) {
        const auto handle = reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0));
        if (handle != nullptr) {
          items_ = itemsOf(handle);
          GetWindowRect(menu, &where_);
          seen_ = true;
          for (int i = 0; i < downs_; ++i) PostMessageA(owner_, WM_KEYDOWN, VK_DOWN, 0);
          PostMessageA(owner_, WM_KEYDOWN, downs_ > 0 ? VK_RETURN : VK_ESCAPE, 0);
          return;
        }
      }
      Sleep(20);
    }
  }

  HWND owner_;
  int downs_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> seen_{false};
  std::vector<MenuItem> items_;
  RECT where_{};
  std::thread thread_;
};

}  // namespace qv::test
