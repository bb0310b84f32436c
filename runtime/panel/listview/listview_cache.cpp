// The list view's cache: its set-up and sizing, the classification and storing of the rows the
// application hands over on every panel call, and the range estimate the list view is sized by.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "runtime/entries/win.h"
#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/listview/listview.h"

namespace qv::listview {

namespace {

// Classification states of one update.
enum class RowState { kRebuild, kNone, kUpdate, kNext, kPrior };

// Keeps a stretch of the application's rows in a memory block and tells the list view how many
// items to show. Each update compares the rows handed over in panel-3 with the cached cells by
// percent and key, then overwrites, appends, prepends or starts again, and derives the item count
// from the part of the file covered. Cells 1 to NEXT_CELL - 1 are in use, and cell c holds item
// FIRST_ITEM + c - 1. If more rows are wanted, a request is posted and the next panel call brings
// them here. setUpCache() has to run before any other update.
bool emptyRow(const ListView& lv, const std::uint8_t* row) {
  // The byte behind the key is zero in an unfilled row, so zeroing a row is enough to empty it.
  return row[kRowHead + lv.keyLength()] == 0;
}

void allocate(const ListView& lv, std::int32_t bytes, std::int32_t& handle, std::uint32_t& address) {
  address = 0;
  handle = win::item(win::globalAlloc(lv.trace.block(), GMEM_MOVEABLE | GMEM_ZEROINIT, bytes));
  if (handle == 0) return;
  // The block stays locked, because a movable block keeps its address only while locked and the
  // record holds on to that address.
  void* const at = win::globalLock(lv.trace.block(), handle);
  address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(at));
  if (lv.context.globals != nullptr) ++lv.context.globals->ALLOCATION_COUNT;
}

void resize(const ListView& lv) {
  ListviewRuntimeRecord& r = lv.r();
  // A preload has to begin at the first record. If the cache starts further on, a start at percent
  // 0 is requested and the 'R' makes the running update reset the list.
  if (r.CACHE_MODE == 'P' && r.LOW_PERCENT > 0) {
    store32(lv.area.startAtPercent(), 0);
    postStartAt(lv);
    lv.area.init() = 'R';
  }
  const std::int32_t m = lv.rows();
  // With 20 rows the modes 'A' and 'P' get 2000 cells; the others would get 200 and are raised to
  // 300. Only the increment is set here: the block itself changes in setUpCache() and grow().
  r.INCREMENT_CELLS =
      std::max<std::int32_t>(r.CACHE_MODE == 'A' || r.CACHE_MODE == 'P' ? 100 * m : 10 * m, 300);
  r.CELL_SIZE = static_cast<std::int16_t>(lv.rowLength());
  r.INCREMENT_BYTES = r.INCREMENT_CELLS * lv.rowLength();
  lv.trace.line("Listview cache method (Mode/Cells) ", TraceValue::text(std::string(1, r.CACHE_MODE)),
                TraceValue::number(r.INCREMENT_CELLS));
}

// The cache grows by one increment (methods 'A' and 'P'); it stays as it was when it cannot.
void grow(const ListView& lv) {
  ListviewRuntimeRecord& r = lv.r();
  const std::int32_t bytes = r.CAPACITY_BYTES + r.INCREMENT_BYTES;
  // Reallocation may move the block, so it is unlocked first and locked again afterwards. Cell
  // pointers fetched before this call must not be used after it. On failure the old block is
  // locked again and the capacities stay.
  win::globalUnlock(lv.trace.block(), r.CACHE_HANDLE);
  const std::int32_t handle =
      win::item(win::globalReAlloc(lv.trace.block(), r.CACHE_HANDLE, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT));
  const std::int32_t kept = handle != 0 ? handle : r.CACHE_HANDLE;
  void* const at = win::globalLock(lv.trace.block(), kept);
  r.CACHE_ADDRESS = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(at));
  if (handle != 0) {
    r.CACHE_HANDLE = handle;
    r.CAPACITY_BYTES = bytes;
    r.CAPACITY_CELLS += r.INCREMENT_CELLS;
  }
  lv.trace.line("Listview cache grows  (Hdl/Cells)  ", TraceValue::hex(r.CACHE_HANDLE),
                TraceValue::number(r.CAPACITY_CELLS));
}

// Decides how the new rows relate to the cache. A first row inside the cached percent range is an
// update; a first row equal to the last cell continues the cache; a last row equal to the first
// cell precedes it; anything else rebuilds. Without filled rows the answer is kNone, or kRebuild
// on a restart.
RowState classify(const ListView& lv) {
  ListviewRuntimeRecord& r = lv.r();
  RowState state = RowState::kNone;
  if (r.RESTART == 'R') {
    state = RowState::kRebuild;
    resetLoopTrap(lv.context.globals);
  }
  const int m = lv.rows(), k = lv.keyLength();
  const std::uint8_t* first = nullptr;
  for (int i = 1; i <= m && first == nullptr; ++i) {
    std::uint8_t* row = lv.area.row(i);
    // Rows with a negative percent count as empty. The loop ends at the first filled row, so
    // insertAtFront() repeats this for the rows after it.
    if (rowPercent(row) < 0) std::memset(row, 0, static_cast<std::size_t>(lv.rowLength()));
    if (!emptyRow(lv, row)) first = row;
  }
  if (first == nullptr) return state;
  state = RowState::kRebuild;
  if (r.NEXT_CELL <= 1 || lv.cell(1) == nullptr) return state;
  const std::int32_t p = rowPercent(first);
  // HIGH_PERCENT itself is excluded, because rows that start at the last cached record may
  // continue the cache; the key comparison below settles that.
  if (r.LOW_PERCENT <= p && p < r.HIGH_PERCENT) return RowState::kUpdate;
  if (sameKey(rowKey(first), rowKey(lv.cell(lv.cellsInUse())), k)) {
    // The repeated record gives up its cell and is written again by append(): with 50 cells in use
    // NEXT_CELL goes from 51 to 50, and the first new row lands in cell 50.
    --r.NEXT_CELL;
    if (lv.accumulates() && r.CAPACITY_CELLS - r.NEXT_CELL < r.INCREMENT_CELLS) grow(lv);
    return RowState::kNext;
  }
  for (int i = m; i >= 1; --i) {
    const std::uint8_t* row = lv.area.row(i);
    if (emptyRow(lv, row)) continue;
    if (sameKey(rowKey(row), rowKey(lv.cell(1)), k)) return RowState::kPrior;
    break;
  }
  lv.trace.line("Listview rows replace the cache    ");
  return RowState::kRebuild;
}

void takeSelection(const ListView& lv, const std::uint8_t* row) {
  // A row marked 'S' is selected as a range of one key. This must happen before the caller zeroes
  // the row.
  if (row[0] == 'S') storeRange(lv, rowKey(row), rowKey(row));
}

// Cells written by this update, for the repaint.
struct Written {
  int first = 0, last = 0;
  // Zero in first means that nothing was written. last is the cell noted most recently, which
  // after updateInPlace() need not be the highest.
  void note(int c) {
    if (first == 0) first = c;
    last = c;
  }
};

// Writes from NEXT_CELL upwards, so the caller chooses the effect: NEXT_CELL set to 1 replaces the
// cache, otherwise the rows continue it.
void append(const ListView& lv, Written& written) {
  ListviewRuntimeRecord& r = lv.r();
  const std::size_t length = static_cast<std::size_t>(lv.rowLength());
  for (int i = 1; i <= lv.rows(); ++i) {
    std::uint8_t* row = lv.area.row(i);
    if (emptyRow(lv, row)) continue;
    std::uint8_t* target = lv.cell(r.NEXT_CELL);
    if (target == nullptr) break;  // a full cache keeps what it holds
    std::memcpy(target, row, length);
    takeSelection(lv, row);
    written.note(r.NEXT_CELL);
    ++r.NEXT_CELL;
    std::memset(row, 0, length);
  }
}

void insertAtFront(const ListView& lv, Written& written) {
  ListviewRuntimeRecord& r = lv.r();
  const std::size_t length = static_cast<std::size_t>(lv.rowLength());
  int count = 0;
  for (int i = 1; i <= lv.rows(); ++i) {
    std::uint8_t* row = lv.area.row(i);
    if (rowPercent(row) < 0) std::memset(row, 0, length);
    if (!emptyRow(lv, row)) ++count;
  }
  // The last row handed over repeats cell 1, so 20 filled rows add 19 records. FIRST_ITEM 100
  // becomes 81, the old cell 1 moves to cell 20, and the 20th row overwrites it there.
  const int added = count - 1;
  if (added <= 0) return;
  r.FIRST_ITEM -= added;
  const int oldInUse = lv.cellsInUse();
  // When room runs out, cells at the end are lost: with 300 cells, 295 in use and 19 added,
  // NEXT_CELL stops at 300 and only 280 of the old cells are kept.
  r.NEXT_CELL = std::min(r.NEXT_CELL + added, r.CAPACITY_CELLS);
  const int kept = std::min(oldInUse, lv.cellsInUse() - added);
  if (kept > 0) std::memmove(lv.cell(1 + added), lv.cell(1), static_cast<std::size_t>(kept) * length);
  int target = 1;
  for (int i = 1; i <= lv.rows() && target <= lv.cellsInUse(); ++i) {
    std::uint8_t* row = lv.area.row(i);
    if (emptyRow(lv, row)) continue;
    std::memcpy(lv.cell(target), row, length);
    takeSelection(lv, row);
    written.note(target);
    ++target;
    std::memset(row, 0, length);
  }
  r.LOW_PERCENT = rowPercent(lv.cell(1));
  // FIRST_ITEM came from an estimate and may miss 0 when the first record arrives. If it is 6
  // while item 30 is at the top, that record becomes item 24.
  if (r.LOW_PERCENT == 0 && r.FIRST_ITEM != 0) {
    // The first record is reached: the items are numbered from it, the same records stay in view.
    const std::int32_t top = lv.send(LVM_GETTOPINDEX) - r.FIRST_ITEM;
    r.FIRST_ITEM = 0;
    lv.trace.line("Listview at first record    (Top)  ", TraceValue::number(top));
    lv.send(LVM_ENSUREVISIBLE, top, FALSE);
  }
}

void shiftUp(const ListView& lv, int free) {
  ListviewRuntimeRecord& r = lv.r();
  // Only the shortfall is dropped from the front: 20 rows with 5 free cells push out 15.
  // FIRST_ITEM rises by the same 15, so the remaining records keep their item numbers.
  const int s = std::min(lv.rows() - free, lv.cellsInUse());
  if (s <= 0) return;
  std::memmove(lv.cell(1), lv.cell(s + 1),
               static_cast<std::size_t>(lv.cellsInUse() - s) * static_cast<std::size_t>(lv.rowLength()));
  r.NEXT_CELL -= s;
  r.FIRST_ITEM += s;
}

void updateInPlace(const ListView& lv, Written& written) {
  const std::size_t length = static_cast<std::size_t>(lv.rowLength());
  for (int i = 1; i <= lv.rows(); ++i) {
    std::uint8_t* row = lv.area.row(i);
    if (emptyRow(lv, row)) continue;
    // The search does not stop at the first match, so every cell with this key is refreshed. A row
    // whose key is not cached is cleared without being stored.
    for (int c = 1; c <= lv.cellsInUse(); ++c) {
      if (!sameKey(rowKey(lv.cell(c)), rowKey(row), lv.keyLength())) continue;
      std::memcpy(lv.cell(c), row, length);
      takeSelection(lv, row);
      written.note(c);
    }
    std::memset(row, 0, length);
  }
}

void setBounds(const ListView& lv) {
  ListviewRuntimeRecord& r = lv.r();
  if (lv.cellsInUse() > 0) {
    r.LOW_PERCENT = rowPercent(lv.cell(1));
    r.HIGH_PERCENT = rowPercent(lv.cell(lv.cellsInUse()));
  } else {
    // Two zero bounds are what computeRange() takes for an empty list.
    r.LOW_PERCENT = r.HIGH_PERCENT = 0;
  }
}

// The first item is placed by the estimate only when the cache was rebuilt: rows that continue
// the cache keep the item numbers the list view already shows, so no record is skipped.
void estimate(const ListView& lv, bool rebuilt) {
  ListviewRuntimeRecord& r = lv.r();
  const std::int64_t n = lv.cellsInUse();
  std::int64_t span = std::int64_t{r.HIGH_PERCENT} - r.LOW_PERCENT;
  // Cached rows may share one percent, and the division below needs a span above zero.
  if (span <= 0) span = 10000;  // 0.01 %
  // The cached cells are scaled up to the whole file: 101 cells covering a tenth of it give 100 *
  // 10 + 1 = 1001 items, and 1002 when the cache does not start at percent 0.
  std::int64_t count = (n - 1) * kFullPercent / span + 1 + (r.LOW_PERCENT != 0 ? 1 : 0);
  count = std::min<std::int64_t>(count, 0x7FFFFFFF);
  r.ITEM_COUNT = static_cast<std::int32_t>(count);
  if (r.LOW_PERCENT == 0)
    r.FIRST_ITEM = 0;
  else if (rebuilt) {
    const std::int64_t first = count * r.LOW_PERCENT / kFullPercent;
    // Near the start of the file the product can round down to 0 although records come before the
    // cache; the 10 items added keep room to scroll up to them.
    r.FIRST_ITEM = static_cast<std::int32_t>(r.LOW_PERCENT >= kFullPercent / 10 ? first : first + 10);
  }
}

void computeRange(const ListView& lv, bool rebuilt) {
  ListviewRuntimeRecord& r = lv.r();
  setBounds(lv);
  const std::int32_t n = lv.cellsInUse();
  if (r.LOW_PERCENT == 0 && r.HIGH_PERCENT == 0) {
    // Without a restart the count is left as it is, so the list view keeps its items.
    if (r.RESTART == 'R') {
      r.ITEM_COUNT = r.FIRST_ITEM = 0;
      lv.trace.line("List is EMPTY                      ");
      lv.send(LVM_SETITEMCOUNT, 0);
    }
    return;
  }
  if (r.CACHE_MODE == 'P' && r.LOW_PERCENT <= 0) {
    // The count is exact once the last record is cached. Until then it runs about 1 % past the
    // loaded rows: NEXT_CELL 501 gives 506 items for 500 cells.
    r.ITEM_COUNT = r.HIGH_PERCENT >= kFullPercent ? n : (r.NEXT_CELL * 101) / 100;
  } else if (r.HIGH_PERCENT < kFullPercent) {
    estimate(lv, rebuilt);
    // More records follow the cache, so a count that ends with it is raised: 100 becomes (10100 +
    // 1000) / 100 = 111.
    if (r.ITEM_COUNT <= r.FIRST_ITEM + n)
      r.ITEM_COUNT = static_cast<std::int32_t>((std::int64_t{r.ITEM_COUNT} * 101 + 1000) / 100);
  } else if (r.LOW_PERCENT >= kFullPercent) {
    // Only the end of the file is cached. An earlier count still places it; without one the list
    // starts with a single item.
    if (r.ITEM_COUNT == 0) {
      r.ITEM_COUNT = 1;
      r.FIRST_ITEM = 0;
    }
  } else if (r.LOW_PERCENT == 0 || r.FIRST_ITEM > 0) {
    // The last record is cached and the first cell has its number, so the list ends exactly at the
    // last cell.
    r.ITEM_COUNT = r.FIRST_ITEM + n;
  } else {
    estimate(lv, rebuilt);
  }
  r.RANGE_FROM = r.FIRST_ITEM + 1;
  r.RANGE_TO = r.FIRST_ITEM + n;
  lv.trace.line("Listview range (Count/First/Lo/Hi) ", TraceValue::number(r.ITEM_COUNT),
                TraceValue::number(r.FIRST_ITEM), TraceValue::number(r.LOW_PERCENT),
                TraceValue::number(r.HIGH_PERCENT));
  // The list stays where the user scrolled it: without LVSICF_NOSCROLL the control would jump
  // back to its focused item each time rows arrive. A count the list view has already only
  // repaints it, which the invalidation does alike: Wine's list view lays its header and scroll
  // bars out anew for every count, at the cost of a paint.
  if (lv.send(LVM_GETITEMCOUNT) == r.ITEM_COUNT)
    controls::invalidate(lv.trace, lv.window, lv.rowsArea());
  else
    lv.send(LVM_SETITEMCOUNT, r.ITEM_COUNT, LVSICF_NOSCROLL);
}

void reset(const ListView& lv) {
  ListviewRuntimeRecord& r = lv.r();
  resetLoopTrap(lv.context.globals);
  resetColumnHeadings(lv);
  // Cleared so that the next update does not reset again. The cells are not touched here: the
  // caller goes on with kRebuild, which empties the cache.
  lv.area.init() = 0;
  r.ITEM_COUNT = r.RANGE_FROM = r.RANGE_TO = 0;
  r.SEL_COUNT = 0;
  r.RESTART = 'R';
  lv.send(LVM_SETITEMCOUNT, 1);
  lv.send(LVM_DELETEALLITEMS);
  r.ITEM_COUNT = 0;
  lv.trace.line("Listview reset                     ");
}

// Finds the key among the cached cells: its item index, or -1.
std::int32_t findKey(const ListView& lv, const std::uint8_t* key) {
  for (int c = 1; c <= lv.cellsInUse(); ++c)
    if (sameKey(rowKey(lv.cell(c)), key, lv.keyLength())) return lv.r().FIRST_ITEM + c - 1;
  return -1;
}

void scrollToKey(const ListView& lv, bool setByRuntime) {
  ListviewRuntimeRecord& r = lv.r();
  const int k = lv.keyLength();
  std::uint8_t* key = lv.area.scrollKey();
  if (r.CACHE_MODE == 'P' &&
      (!(r.LOW_PERCENT == 0 || r.LOW_PERCENT >= kFullPercent) || r.HIGH_PERCENT < kFullPercent))
    return;  // the key waits for the complete preload
  const std::int32_t item = findKey(lv, key);
  if (item < 0) {
    // With the whole file cached a missing key does not exist, so the wish is dropped. Otherwise
    // the key stays in place while its rows are requested, and the update that brings them
    // scrolls.
    if (lv.wholeFileCached()) {
      std::memset(key, 0xFF, static_cast<std::size_t>(k));
      return;
    }
    std::memcpy(lv.area.getFromKey(), key, static_cast<std::size_t>(k));
    postGetNext(lv, key);
    return;
  }
  std::memset(key, 0xFF, static_cast<std::size_t>(k));
  // The focus follows a key set by the application, but not one the update chose itself to keep
  // the view steady.
  if (!setByRuntime) {
    LVITEMA state{};
    state.stateMask = state.state = LVIS_FOCUSED;
    lv.sendAddress(LVM_SETITEMSTATE, item, &state);
  }
  POINT at{};
  lv.sendAddress(LVM_GETITEMPOSITION, item, &at);
  RECT header{};
  const std::int32_t headerWindow = lv.send(LVM_GETHEADER);
  const bool got = headerWindow != 0 && win::getWindowRect(lv.trace.block(), headerWindow, &header);
  const std::int32_t h = got ? header.bottom - header.top : 0;
  lv.trace.line("Listview scroll to key (Item/Y)    ", TraceValue::number(item), TraceValue::number(at.y));
  // The header's height is taken off so that the item lands right below it: at y 220 under a
  // header of 20 the list scrolls by 200.
  lv.send(LVM_SCROLL, 0, at.y - h);
}

}  // namespace

void decideCachingMethod(const ListView& lv) {
  ListviewRuntimeRecord& r = lv.r();
  if (r.VIEW_CODE == '1' || r.VIEW_CODE == '2') {
    // Resizing happens only on a change of mode, because it can post a request and reset the list.
    if (r.CACHE_MODE != 'P') {
      r.CACHE_MODE = 'P';
      resize(lv);
    }
    return;
  }
  const std::uint8_t asked = lv.area.caching();
  const char wanted = static_cast<char>(asked != 0 ? asked : static_cast<std::uint8_t>(r.LVEW_BEHAVIOR));
  if (wanted != r.CACHE_MODE) {
    r.CACHE_MODE = wanted;
    resize(lv);
  }
}

void setUpCache(const ListView& lv) {
  ListviewRuntimeRecord& r = lv.r();
  // Everything from CACHE_MODE to the end of the record is cleared, so fields that must survive
  // set-up have to stand before it.
  std::memset(&r.CACHE_MODE, 0, sizeof(ListviewRuntimeRecord) - offsetof(ListviewRuntimeRecord, CACHE_MODE));
  // Zero could equal an unset LVEW_BEHAVIOR; the resize would then be skipped and the increments,
  // from which the capacity is taken below, would stay 0.
  r.CACHE_MODE = static_cast<char>(0xFF);
  decideCachingMethod(lv);
  r.CAPACITY_CELLS = r.INCREMENT_CELLS;
  r.CAPACITY_BYTES = r.INCREMENT_BYTES;
  allocate(lv, r.CAPACITY_BYTES, r.CACHE_HANDLE, r.CACHE_ADDRESS);
  if (r.CACHE_ADDRESS == 0) r.CAPACITY_CELLS = r.CAPACITY_BYTES = 0;  // no cache: nothing is stored
  r.SEL_CAPACITY = 100;
  // Room for 100 ranges of two keys each: 2000 bytes for a key of 10.
  allocate(lv, 100 * 2 * lv.keyLength(), r.SEL_HANDLE, r.SEL_ADDRESS);
  r.SEL_COUNT = 0;
  r.NEXT_CELL = 1;
  r.RESTART = 'R';
  r.KEY_DOWN = 0;
  resetLoopTrap(lv.context.globals);
  lv.trace.line("Listview cache       (Hdl/Cells)   ", TraceValue::hex(r.CACHE_HANDLE),
                TraceValue::number(r.CAPACITY_CELLS));
  updateListView(lv);
}

void updateListView(const ListView& lv) {
  ListviewRuntimeRecord& r = lv.r();
  const int k = lv.keyLength();
  r.EDIT_PENDING = 0;
  applyViewAndColours(lv);
  const std::int32_t page = lv.send(LVM_GETCOUNTPERPAGE);
  // Saved before the area is cleared, since rows inserted at the front need it to find the record
  // that was at the top.
  std::vector<std::uint8_t> oldTop(lv.area.topKey(), lv.area.topKey() + k);
  std::memset(lv.area.getFromKey(), 0, static_cast<std::size_t>(k));
  std::memset(lv.area.topKey(), 0, static_cast<std::size_t>(k));
  std::memset(lv.area.rec1Col1(), 0, static_cast<std::size_t>(lv.area.firstColumnLength()));
  dropWaitingEvent(lv, r.LVEW_EVNT_GET);
  dropWaitingEvent(lv, static_cast<std::int16_t>(-r.LVEW_EVNT_GET));
  r.REQUEST_MARK = 'F';
  std::int16_t max = 0;
  std::memcpy(&max, lv.area.maxWord(), 2);
  if (max != lv.rows()) {
    lv.trace.line("Listview -MAX corrected (Was/Now)  ", TraceValue::number(max),
                  TraceValue::number(lv.rows()));
    max = static_cast<std::int16_t>(lv.rows());
    std::memcpy(lv.area.maxWord(), &max, 2);
  }
  // Taken before reset() can zero it, as the rebuild below asks whether the list had items.
  const std::int32_t countBefore = r.ITEM_COUNT;
  RowState state = classify(lv);
  // Must precede the test of init(), because a change of mode can set it to 'R'.
  decideCachingMethod(lv);
  if (lv.area.init() == 'R') {
    reset(lv);
    state = RowState::kRebuild;
  }
  Written written;
  bool runtimeKey = false;
  std::uint8_t* scrollKey = lv.area.scrollKey();
  switch (state) {
    case RowState::kUpdate:
      updateInPlace(lv, written);
      break;
    case RowState::kRebuild:
      r.NEXT_CELL = 1;
      r.FIRST_ITEM = r.RANGE_FROM = r.RANGE_TO = 0;
      append(lv, written);
      setBounds(lv);
      if (countBefore > 0 && lv.cellsInUse() > 0) {
        // With no scroll key from the application, the list goes to the first of the new rows.
        if (r.HIGH_PERCENT < kFullPercent && highValues(scrollKey, k)) {
          std::memcpy(scrollKey, rowKey(lv.cell(1)), static_cast<std::size_t>(k));
          runtimeKey = true;
        } else if (r.LOW_PERCENT >= kFullPercent && r.HIGH_PERCENT >= kFullPercent) {
          // The last record takes the last counted item, where End has put the list.
          state = RowState::kNone;
          r.FIRST_ITEM = countBefore - 1;
        }
      }
      break;
    case RowState::kNext: {
      const int free = r.CAPACITY_CELLS - lv.cellsInUse();
      if (free < lv.rows()) shiftUp(lv, free);
      append(lv, written);
      break;
    }
    case RowState::kPrior:
      insertAtFront(lv, written);
      if (highValues(scrollKey, k)) {
        runtimeKey = true;
        const std::int32_t found = findKey(lv, oldTop.data());
        if (found >= 0) {
          const int f = found - r.FIRST_ITEM + 1;
          // At the start of the file the list goes to its first record. Otherwise the old top row
          // becomes the last of the page: in cell 30 with a page of 10, cell 21 goes to the top.
          if (r.LOW_PERCENT == 0)
            std::memcpy(scrollKey, rowKey(lv.cell(1)), static_cast<std::size_t>(k));
          else if (f >= page && page > 0)
            std::memcpy(scrollKey, rowKey(lv.cell(f - page + 1)), static_cast<std::size_t>(k));
        }
      }
      break;
    case RowState::kNone:
      break;
  }
  // An update in place or no rows at all leaves bounds and count valid, so the list view is not
  // given a new count unless a restart is due.
  if (!((state == RowState::kNone || state == RowState::kUpdate) && r.RESTART != 'R'))
    computeRange(lv, state == RowState::kRebuild);
  r.RANGE_FROM = r.FIRST_ITEM + 1;
  r.RANGE_TO = r.FIRST_ITEM + r.NEXT_CELL - 1;
  r.RESTART = 0;
  std::memset(lv.area.table().data(), 0, lv.area.table().size());
  if (r.SEL_COUNT > 0) returnSelection(lv);

  if (written.first != 0) {
    // Only what this call wrote needs painting again.
    controls::invalidate(lv.trace, lv.window, lv.rowsArea());
  }
  if (state == RowState::kRebuild) {
    if (r.CACHE_MODE == 'P' && r.LOW_PERCENT != 0 && r.LOW_PERCENT != kFullPercent) {
      store32(lv.area.startAtPercent(), 0);
      postStartAt(lv);
    } else {
      // The rows' selected states under their new item numbers are put right as each is drawn
      // (the range is kept by key); clearing every item here would walk the whole item count.
      LVITEMA focus{};
      focus.stateMask = focus.state = LVIS_FOCUSED;
      lv.sendAddress(LVM_SETITEMSTATE, r.FIRST_ITEM, &focus);
    }
  }
  // Comes after computeRange(), because the control is asked for the item's position and must know
  // the new count by then.
  if (lv.cellsInUse() > 0 && !highValues(scrollKey, k)) scrollToKey(lv, runtimeKey);

  bool loading = false;
  if (lv.cellsInUse() > 0) {
    // A preload reads on until the last record, whatever the list view last asked for.
    const bool preload = r.CACHE_MODE == 'P';
    // Without a preload only rows that continue the cache read on, and only up to HINT_TO: with
    // FIRST_ITEM 100 and last cell 40, a HINT_TO of 139 stops and 140 goes on.
    const bool nothingMore =
        (!preload && state != RowState::kNext) ||
        (!preload && state == RowState::kNext && r.HINT_TO < r.FIRST_ITEM + written.last) ||
        r.HIGH_PERCENT >= kFullPercent;
    if (!nothingMore) {
      if (r.CACHE_MODE == 'P') {
        r.HINT_TO = r.NEXT_CELL + 1000;
        // The slot for pending events keeps the first one, so a waiting kInactivated would shut
        // out the request.
        dropWaitingEvent(lv, EventId::kInactivated);
      }
      loading = true;
      // Starts at the first item not cached: FIRST_ITEM 0 and NEXT_CELL 51 ask from item 50.
      requestItems(lv, r.FIRST_ITEM + r.NEXT_CELL - 1, r.HINT_TO);
    }
  }
  const bool listLike = (lv.style() & LVS_TYPEMASK) == LVS_REPORT || (lv.style() & LVS_TYPEMASK) == LVS_LIST;
  // Skipped while a request is under way, and for report and list styles also when the cache is
  // empty or holds the whole file.
  if (!loading && !(listLike && (lv.cellsInUse() == 0 || lv.wholeFileCached()))) {
    redrawOn(lv.trace, lv.window, lv.rowsArea());
  }
}

}  // namespace qv::listview
