// The keys of the eight sort columns and the month table of the "Updated" column.
#include "editor/tools/panel_index/index_keys.h"

#include <cstring>
#include <string_view>

namespace qv::index {
namespace {

struct Month {
  std::string_view name;
  std::string_view number;
};

constexpr Month kMonths[] = {
    {"JAN", "001"}, {"FEB", "002"}, {"MAR", "003"}, {"APR", "004"}, {"MAY", "005"}, {"JUN", "006"},
    {"JUL", "007"}, {"AUG", "008"}, {"SEP", "009"}, {"OCT", "010"}, {"NOV", "011"}, {"DEC", "012"},
};

// DD/MON/YYYY as YYYY, the month's number (or its abbreviation when it is none of the twelve), DD.
void dateKey(const char (&date)[11], SortKey& key) {
  const std::string_view month(date + 3, 3);
  std::string_view number = month;
  for (const Month& m : kMonths)
    if (m.name == month) number = m.number;
  std::memcpy(key.data(), date + 7, 4);
  std::memcpy(key.data() + 4, number.data(), number.size());
  std::memcpy(key.data() + 4 + number.size(), date, 2);
}

template <std::size_t N>
void put(SortKey& key, const char (&field)[N]) {
  std::memcpy(key.data(), field, N);
}

}  // namespace

SortKey sortKey(const IndexWorkRecord& r, SortColumn column) {
  SortKey key;
  key.fill(' ');
  switch (column) {
    case SortColumn::kPanelName: put(key, r.PANEL_NAME); break;
    case SortColumn::kTitle: put(key, r.TITLE); break;
    case SortColumn::kPanelType: put(key, r.PANEL_TYPE); break;
    case SortColumn::kUpdated: dateKey(r.UPDATED, key); break;
    case SortColumn::kMemory: put(key, r.MEMORY); break;
    case SortColumn::kWorkstation: put(key, r.WORKSTATION); break;
    case SortColumn::kUserName: put(key, r.USER_NAME); break;
    case SortColumn::kFields: put(key, r.FIELDS); break;
  }
  return key;
}

}  // namespace qv::index
