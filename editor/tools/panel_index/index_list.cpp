// The scan, the sort and the pages of the panel index. Positions are reckoned in 64 bits, so that
// no row number times the scale overflows, and the step never falls to 0.
#include "editor/tools/panel_index/index_list.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/tools/folder_listing.h"
#include "editor/tools/panel_index/copybook_header.h"
#include "editor/tools/panel_index/index_keys.h"

namespace qv::index {
namespace {

// Builds a folder's panel list by sorting records in memory, writing them to the work file, and
// then serving pages by reading that file row by row. Both sort entry points end in sorted(),
// which sets the row count and step that the position and page methods rely on, so a sort must
// come first. Changing the column or direction takes effect only at the next sort. Counting
// candidates before a scan gives its percentages their denominator.
constexpr int kProgressStep = 5;

// Only the file's name is upper-cased, so the work file constants must be in capitals to match.
bool isWorkFile(std::string_view name) {
  const auto same = [name](std::string_view w) {
    return name.size() == w.size() && std::equal(name.begin(), name.end(), w.begin(), [](char a, char b) {
             return std::toupper(static_cast<unsigned char>(a)) == b;
           });
  };
  return same(kWorkFileName) || same(kSortFileName);
}

bool isListed(std::string_view name) {
  return isCandidateName(name) && !isWorkFile(name);
}

}  // namespace

void IndexList::setFolder(std::string folder, std::string extension) {
  // A new extension alone leaves the work file open, because the file belongs to the folder.
  if (folder != folder_) file_.close();
  folder_ = std::move(folder);
  extension_ = std::move(extension);
}

std::int64_t IndexList::countCandidates() {
  const tools::FolderListing l = tools::listFolder(folder_, extension_);
  candidates_ = std::count_if(l.names.begin(), l.names.end(), [](const std::string& n) { return isListed(n); });
  return candidates_;
}

void IndexList::setOrder(SortColumn column, char direction) {
  column_ = column;
  // Any value other than kDescending falls back to ascending.
  direction_ = direction == kDescending ? kDescending : kAscending;
}

void IndexList::clickColumn(SortColumn column) {
  if (column == column_)
    direction_ = direction_ == kAscending ? kDescending : kAscending;
  else
    setOrder(column, kAscending);
}

void IndexList::sortFromScan(ScanProgress& progress) {
  listingError_ = 0;
  progress.show(0);
  const tools::FolderListing l = tools::listFolder(folder_, extension_);
  std::vector<IndexWorkRecord> records;
  if (l.names.empty()) {
    progress.close();
    listingError_ = l.error;
    // An empty listing is sorted too, so the rows and step of an earlier list drop to 0.
    sorted(std::move(records));
    return;
  }
  std::int64_t examined = 0;
  int shown = 0;
  for (const std::string& name : l.names) {
    if (!isListed(name)) continue;
    IndexWorkRecord r;
    if (readPanelHeader(folder_, name, r)) records.push_back(r);
    ++examined;
    // Rounded to the nearest percent: 3 of 8 gives (300 + 4) / 8 = 38. The cap at 100 covers files
    // that appeared after the count; with no count the result is 100 at once.
    const int percent = candidates_ > 0 ? static_cast<int>(std::min<std::int64_t>(100, (examined * 100 + candidates_ / 2) / candidates_)) : 100;
    // After 0 the next figure shown is at least 6, which spares the panel a redraw for each file.
    if (percent > shown + kProgressStep) {
      shown = percent;
      progress.show(percent);
    }
  }
  progress.close();
  sorted(std::move(records));
}

void IndexList::sortFromFile() {
  std::vector<IndexWorkRecord> records;
  if (!file_.readAll(records)) records.clear();
  sorted(std::move(records));
}

// Equal keys keep the order they came in, so that a list sorted again by another column keeps
// the order of the one before among its equals.
void IndexList::sorted(std::vector<IndexWorkRecord> records) {
  // Keys are built once per record and sorted with their index, so whole records are not moved
  // about during the sort.
  std::vector<std::pair<SortKey, std::size_t>> keys;
  keys.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) keys.emplace_back(sortKey(records[i], column_), i);
  const bool down = direction_ == kDescending;
  std::stable_sort(keys.begin(), keys.end(), [down](const auto& a, const auto& b) {
    const int c = std::memcmp(a.first.data(), b.first.data(), kSortKeyLength);
    // Descending flips the comparison instead of reversing the result, which would also reverse
    // the order among equals.
    return down ? c > 0 : c < 0;
  });
  std::vector<IndexWorkRecord> ordered;
  ordered.reserve(records.size());
  for (const auto& k : keys) ordered.push_back(records[k.second]);
  rows_ = static_cast<std::int64_t>(ordered.size());
  if (!file_.replace(folder_, ordered)) file_.close();
  // With 4 rows the step is 25,000,000; with more rows than the scale has places it is held at 1,
  // so rowAt can divide by it.
  step_ = rows_ > 0 ? std::max<std::int64_t>(1, kScaleEnd / rows_) : 0;
}

std::int32_t IndexList::position(std::int64_t row) const {
  // Row 1 sits at 0 rather than at one step; of 4 rows, row 2 is at 50,000,000 and row 4 at the
  // end.
  if (row <= 1 || rows_ <= 0) return 0;
  return static_cast<std::int32_t>(std::min(kScaleEnd, row * kScaleEnd / rows_));
}

std::int64_t IndexList::rowAt(std::int64_t position) const {
  if (step_ <= 0) return 1;
  // Half a step is added to round to the nearest row: with a step of 25,000,000, position
  // 40,000,000 gives 52,500,000 / 25,000,000 = 2. Position 0 gives 0, which the clamp lifts to 1.
  const std::int64_t row = (std::max<std::int64_t>(position, 0) + step_ / 2) / step_;
  return std::clamp<std::int64_t>(row, 1, std::max<std::int64_t>(rows_, 1));
}

void IndexList::fillSlot(const RowSlots& slots, int slot, std::int64_t row, const IndexWorkRecord& r) const {
  IndexRow out;
  out.POSITION = position(row);
  setDigits(out.ROW_NUMBER, row);
  std::memcpy(out.PANEL_NAME, r.PANEL_NAME, sizeof out.PANEL_NAME);
  setText(out.TITLE, textOf(r.TITLE));
  setText(out.PANEL_TYPE, textOf(r.PANEL_TYPE));
  std::memcpy(out.UPDATED, r.UPDATED, sizeof out.UPDATED);
  std::memcpy(out.MEMORY, r.MEMORY, sizeof out.MEMORY);
  std::memcpy(out.WORKSTATION, r.WORKSTATION, sizeof out.WORKSTATION);
  std::memcpy(out.USER_NAME, r.USER_NAME, sizeof out.USER_NAME);
  std::memcpy(out.FIELDS, r.FIELDS, sizeof out.FIELDS);
  const std::size_t at = static_cast<std::size_t>(slot - 1) * slots.stride;
  // Slots count from 1, so slot 3 starts two strides in. A row that would run past the area is not
  // copied.
  if (at + sizeof out <= slots.bytes.size()) std::memcpy(slots.bytes.data() + at, &out, sizeof out);
}

int IndexList::fillForward(std::int64_t from, const RowSlots& slots) {
  from = std::max<std::int64_t>(from, 1);
  int filled = 0;
  IndexWorkRecord r;
  for (int slot = 1; slot <= slots.count && from + filled <= rows_; ++slot) {
    // A failed read ends the page early, and the count returned covers just the rows before it.
    if (!file_.read(from + filled, r)) break;
    fillSlot(slots, slot, from + filled, r);
    ++filled;
  }
  // The last row carries the end of the scale, which tells the list view there is no more.
  if (filled > 0 && filled < slots.count) {
    // Written over the slot's first four bytes, so it depends on POSITION leading IndexRow. A full
    // page is left alone, as its rows carry their own positions.
    std::int32_t end = static_cast<std::int32_t>(kScaleEnd);
    std::memcpy(slots.bytes.data() + static_cast<std::size_t>(filled - 1) * slots.stride, &end, sizeof end);
  }
  return filled;
}

int IndexList::fillBackward(std::int64_t last, const RowSlots& slots) {
  // A request past the end shows the final page.
  last = std::min(last, rows_);
  int filled = 0;
  IndexWorkRecord r;
  for (int slot = slots.count; slot >= 1 && last - filled >= 1; --slot) {
    if (!file_.read(last - filled, r)) break;
    fillSlot(slots, slot, last - filled, r);
    ++filled;
  }
  // The first row carries the start of the scale.
  if (filled > 0 && filled < slots.count) {
    std::int32_t start = 0;
    // The page fills from the bottom: 3 rows in 10 slots take slots 8 to 10, so the first row lies
    // 7 strides in.
    std::memcpy(slots.bytes.data() + static_cast<std::size_t>(slots.count - filled) * slots.stride, &start, sizeof start);
  }
  return filled;
}

}  // namespace qv::index
