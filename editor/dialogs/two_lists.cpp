// The rows of the resequence dialogs' lists and their one move; a list's gaps are closed only
// where a dialog asks for it, or when a move would pass its last row.
#include "editor/dialogs/two_lists.h"

#include <algorithm>
#include <cstring>

namespace qv::dialogs {

std::size_t ListColumn::used() const {
  return static_cast<std::size_t>(std::count_if(rows_.begin(), rows_.end(), [](const ListRow& r) { return r.used; }));
}

bool ListColumn::append(ListRow row) {
  if (nextFree_ >= rows_.size()) closeUp();
  if (nextFree_ >= rows_.size()) return false;
  row.used = true;
  row.marked = false;
  rows_[nextFree_++] = std::move(row);
  return true;
}

void ListColumn::closeUp() {
  std::vector<ListRow> kept;
  for (ListRow& r : rows_)
    if (r.used) {
      r.marked = false;
      kept.push_back(std::move(r));
    }
  nextFree_ = kept.size();
  kept.resize(rows_.size());
  rows_ = std::move(kept);
}

void ListColumn::clear() {
  std::fill(rows_.begin(), rows_.end(), ListRow{});
  nextFree_ = 0;
}

void moveMarked(ListColumn& from, ListColumn& to) {
  for (std::size_t k = 0; k < from.nextFree(); ++k) {
    ListRow& r = from.rows()[k];
    if (!r.used || !r.marked) continue;
    // Every row of both lists fits into either one, so a move never runs out of room once the
    // gaps are closed.
    if (!to.append(r)) break;
    r = ListRow{};
  }
}

void readMarks(const CompiledPanel& dialog, const copybook::Item& mark, ListColumn& list) {
  const std::size_t n = std::min<std::size_t>(mark.count, list.rows().size());
  for (std::size_t k = 0; k < n; ++k) {
    ListRow& r = list.rows()[k];
    r.marked = r.used && dialog.flag(mark, static_cast<std::uint32_t>(k + 1)) == 'S';
  }
}

void showList(const CompiledPanel& dialog, const copybook::Item& mark, const copybook::Item& row,
              const ListColumn& list) {
  for (std::uint32_t k = 1; k <= row.count; ++k) {
    const ListRow* r = k <= list.rows().size() ? &list.rows()[k - 1] : nullptr;
    if (k <= mark.count) dialog.setFlag(mark, r != nullptr && r->used && r->marked ? 'S' : '\0', k);
    if (r != nullptr && r->used)
      dialog.put(row, r->text, k);
    else
      dialog.fill(row, '\0', k);
  }
}

}  // namespace qv::dialogs
