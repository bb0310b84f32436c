// The context menus of the design surface as the tests read and drive them: the items a menu was
// built with (from the design window's trace of each item it appended, since the menus of another
// process cannot be read here), the menu window while its loop runs, and items chosen or the menu
// left by the keys a user presses in it.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/editor/shell/editor_run.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/event_log_reader.h"

namespace qv::test {

struct MenuItem {
  std::string text;
  std::uintptr_t menu;
  UINT flags;
  std::uintptr_t id;  // a submenu's menu for a popup item
};

inline std::uintptr_t hexValue(const std::string& v) {
  std::string digits;
  for (char ch : v)
    if (std::isxdigit(static_cast<unsigned char>(ch))) digits += ch;
  return digits.empty() ? 0 : std::stoul(digits, nullptr, 16);
}

// The items a context menu was built with, as the design window traced them.
inline std::vector<MenuItem> menuItems(const EventLogCursor& cursor) {
  std::vector<MenuItem> items;
  for (const LogLine& l : withLabel(cursor.newLines(), "Menu item (Text/Id/Flags/hMenu)")) {
    std::string text = l.value(1);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    items.push_back({text, hexValue(l.value(4)), static_cast<UINT>(hexValue(l.value(3))), hexValue(l.value(2))});
  }
  return items;
}

// The popup menu window of the editor while its menu loop runs.
inline HWND trackedMenu(DWORD process) {
  HWND found = nullptr;
  waitUntil([&] {
    for (HWND w = FindWindowExA(nullptr, nullptr, "#32768", nullptr); w != nullptr;
         w = FindWindowExA(nullptr, w, "#32768", nullptr)) {
      DWORD owner = 0;
      GetWindowThreadProcessId(w, &owner);
      if (owner == process && IsWindowVisible(w)) found = w;
    }
    return found != nullptr;
  }, kEditorWait);
  return found;
}

// The texts of the top-level items and of each submenu's items, separators left out.
struct BuiltMenu {
  std::vector<std::string> top;
  std::map<std::string, std::vector<std::string>> sub;
  std::map<std::string, bool> greyed;
  // Texts as the trace holds them: trailing blanks gone, at most 20 characters.
  bool has(std::string text) const {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    text = text.substr(0, 20);
    if (std::find(top.begin(), top.end(), text) != top.end()) return true;
    for (const auto& [title, items] : sub)
      if (std::find(items.begin(), items.end(), text) != items.end()) return true;
    return false;
  }
};

inline BuiltMenu builtMenu(const std::vector<MenuItem>& items) {
  BuiltMenu b;
  if (items.empty()) return b;
  const std::uintptr_t popup = items.back().menu;  // "Delete" is always the popup's last item
  std::map<std::uintptr_t, std::vector<std::string>> byMenu;
  for (const MenuItem& i : items) {
    if ((i.flags & MF_SEPARATOR) != 0) continue;
    b.greyed[i.text] = (i.flags & MF_GRAYED) != 0;
    if (i.menu == popup) b.top.push_back(i.text);
    else byMenu[i.menu].push_back(i.text);
  }
  // A submenu's items were appended before its title went into the popup: they go with it in turn.
  std::vector<std::uintptr_t> order;
  for (const MenuItem& i : items)
    if (i.menu != popup && std::find(order.begin(), order.end(), i.menu) == order.end()) order.push_back(i.menu);
  std::size_t k = 0;
  for (const MenuItem& i : items)
    if ((i.flags & MF_POPUP) != 0 && k < order.size()) b.sub[i.text] = byMenu[order[k++]];
  return b;
}

inline void postKey(HWND w, WPARAM key) {
  PostMessageA(w, WM_KEYDOWN, key, 0);
  PostMessageA(w, WM_KEYUP, key, 0xC0000000);
}

// Chooses an item by the keys a user presses in the menu: down to it, into its submenu.
inline void choose(HWND popup, const BuiltMenu& b, const std::string& title, const std::string& item = {}) {
  const auto at = std::find(b.top.begin(), b.top.end(), title);
  ASSERT_NE(at, b.top.end()) << title;
  for (long k = 0; k <= at - b.top.begin(); ++k) postKey(popup, VK_DOWN);
  if (!item.empty()) {
    const std::vector<std::string>& sub = b.sub.at(title);
    const auto in = std::find(sub.begin(), sub.end(), item);
    ASSERT_NE(in, sub.end()) << item;
    postKey(popup, VK_RIGHT);  // opens the submenu on its first item
    for (long k = 0; k < in - sub.begin(); ++k) postKey(popup, VK_DOWN);
  }
  postKey(popup, VK_RETURN);
}

inline void dismiss(HWND popup) {
  postKey(popup, VK_ESCAPE);
  postKey(popup, VK_ESCAPE);
  waitUntil([&] { return !IsWindowVisible(popup); }, kEditorWait);
}

}  // namespace qv::test
