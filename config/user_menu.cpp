// The menu's rows are keyed by the entry's number as two digits; the last entry's row holds the
// position 100000000, the first's 0, the others their share of the count rounded down to 100.
#include "config/user_menu.h"

#include <algorithm>
#include <cstring>

#include "config/list_sources.h"

namespace qv::config {
namespace {

// Turns the first 15 menu slots of a user's record into a list of entries, and that list back into
// slots. load() reads each application for its name, add() and remove() change only the list in
// memory, and store() writes the entries by their place, so slots close up over entries left out
// or removed. An entry has no lasting number: show() makes row keys and positions from its present
// place, so the rows must be shown again after a change.
constexpr std::int32_t kLastPosition = 100000000;

template <std::size_t N>
std::string text(const char (&f)[N]) {
  return std::string(f, N);
}

// Pads with blanks and cuts a text longer than N, so nothing of the field's earlier content stays
// behind.
template <std::size_t N>
void copyInto(char (&target)[N], const std::string& t) {
  std::memset(target, ' ', N);
  std::memcpy(target, t.data(), std::min(N, t.size()));
}

}  // namespace

void UserMenu::load(ServerFiles& files, const files::UserRecord& user) {
  entries.clear();
  for (int slot = 0; slot < kShownMenuItems; ++slot) {
    const files::UserMenuItem& m = user.USR_MENU_ITEM[slot];
    if (!usedItemNumber(m.USR_ITEM)) continue;
    files::ApplicationArea application{};
    std::memcpy(application.APP_RECORD.APP_ITEM, m.USR_ITEM, 4);
    // An entry left out here is not in the list, so a later store() drops it from the record as
    // well.
    if (files.applications(Operation::kRead, application) != FileStatus::kOk) continue;
    entries.push_back({text(m.USR_ITEM), text(application.APP_RECORD.APP_NAME), text(m.USR_ITEM_TAIL),
                       text(m.USR_ITEM_RUN_LIMIT)});
  }
}

void UserMenu::store(files::UserRecord& user) const {
  for (int slot = 0; slot < kShownMenuItems; ++slot) {
    files::UserMenuItem& m = user.USR_MENU_ITEM[slot];
    // With 3 entries, slots 0 to 2 are filled and slots 3 to 14 are zeroed.
    if (slot >= static_cast<int>(entries.size())) {
      std::memset(&m, 0, sizeof m);
      continue;
    }
    const MenuEntry& e = entries[static_cast<std::size_t>(slot)];
    copyInto(m.USR_ITEM, e.item);
    copyInto(m.USR_ITEM_TAIL, e.tail);
    copyInto(m.USR_ITEM_RUN_LIMIT, e.runLimit);
  }
}

void UserMenu::add(const files::ApplicationRecord& a) {
  const std::string limit = text(a.APP_LAUNCH_LIMIT);
  // Blanks or "000" as the application's limit become "999"; "005" stays as it is.
  const bool limited = std::all_of(limit.begin(), limit.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                       limit != "000";
  entries.push_back({text(a.APP_ITEM), text(a.APP_NAME), text(a.APP_COMMAND_TAIL), limited ? limit : "999"});
}

void UserMenu::remove(int entry) {
  if (entry >= 1 && entry <= static_cast<int>(entries.size()))
    entries.erase(entries.begin() + (entry - 1));
}

void UserMenu::show(ListBlock& block, int first) const {
  const int count = static_cast<int>(entries.size());
  for (int n = 1, e = first; n <= block.rows() && e <= count; ++n, ++e) {
    const MenuEntry& m = entries[static_cast<std::size_t>(e - 1)];
    const char key[2] = {static_cast<char>('0' + e / 10), static_cast<char>('0' + e % 10)};
    block.setRowKey(n, std::string_view(key, 2));
    // Entry 3 of 7 gives 42857142, rounded down to 42857100. The last entry is tested first, so a
    // single entry stands at the end position, not at 0.
    const std::int32_t position =
        e == count ? kLastPosition : e == 1 ? 0 : static_cast<std::int32_t>(std::int64_t{e} * kLastPosition / count / 100 * 100);
    block.setRowPosition(n, position);
    std::span<char> columns = block.columns(n);
    std::fill(columns.begin(), columns.end(), ' ');
    const std::string row = m.item + m.name + m.tail + m.runLimit;
    std::memcpy(columns.data(), row.data(), std::min(row.size(), columns.size()));
  }
}

int UserMenu::entryAt(std::int32_t position) const {
  const std::int64_t count = static_cast<std::int64_t>(entries.size());
  // Position 50000000 of 8 entries gives entry 4, and position 0 is raised to 1. An empty list
  // also gives 1, so the caller must test for that first, as menuRequest() does.
  return std::max<int>(1, static_cast<int>(std::int64_t{std::clamp(position, 0, kLastPosition)} * count / kLastPosition));
}

}  // namespace qv::config
