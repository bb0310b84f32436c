// A user's own menu as the user dialog edits it: at most 15 entries (item number, application
// name, command tail, run limit), taken from the first 15 slots of the user's record, shown in the
// dialog's list view from memory, and put back into those slots; slots 16 to 30 stay as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/record_lists.h"
#include "config/server_files.h"

namespace qv::config {

inline constexpr int kShownMenuItems = 15;

struct MenuEntry {
  std::string item;      // 4 digits
  std::string name;      // 40
  std::string tail;      // 40
  std::string runLimit;  // 3 digits
};

class UserMenu {
 public:
  // The entries of slots 1 to 15 whose application can be read; others are left out.
  void load(ServerFiles& files, const files::UserRecord& user);
  // Slots 1 to 15 from the entries, the rest of the 15 as free slots of low-values.
  void store(files::UserRecord& user) const;

  bool full() const { return entries.size() >= kShownMenuItems; }
  void add(const files::ApplicationRecord& application);
  void remove(int entry);  // from 1

  // The list view's block filled from entry `first` (from 1) on.
  void show(ListBlock& block, int first) const;
  // The entry a START-AT position (0 to 100000000) stands for.
  int entryAt(std::int32_t position) const;

  std::vector<MenuEntry> entries;
};

}  // namespace qv::config
