// The list view of a control: its record in the window's definition copy, its area in panel-3 and
// its cache cells, and the messages sent to its window.
#include <algorithm>

#include "runtime/entries/win.h"
#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/listview/listview.h"

namespace qv::listview {

// Gives the list-view code checked access to the data of one control. The constructor takes over
// an area of panel-3 only when the lengths in the record fit into it, and cell and item numbers
// are turned into cache addresses under bounds checks. openListView() puts the parts together and
// leaves the record null when a check fails, so callers must test usable() first: other members
// use the record without testing it.
ListArea::ListArea(std::span<std::uint8_t> panel3, const ListviewRuntimeRecord& r) {
  const int k = r.LVEW_KEY_LNGTH, m = r.LIST_HEADER.LIST_MAX_ITEMS, rl = r.LIST_HEADER.LIST_ITEM_SIZE;
  const int d = r.LVEW_COLUMN[0].LVEW_COL_LNGTH;
  // A row must hold its head, the key and at least one more byte, the one that tells whether the
  // row is filled.
  if (k < 1 || k > 255 || d < 0 || d > 32767 || m < 1 || rl < kRowHead + k + 1 ||
      r.LIST_HEADER.LIST_OFFSET < 0 || r.LIST_HEADER.LIST_OFST_ITMS < 0)
    return;
  const std::int64_t at = r.LIST_HEADER.LIST_OFFSET;
  // With a key of 10 and a first column of 20 the fixed part takes 23 + 50 + 20 = 93 bytes. The
  // sums are made in 64 bits so that large counts cannot wrap and pass the size test.
  const std::int64_t fixedEnd = at + 23 + 5 * std::int64_t{k} + d;
  const std::int64_t rowsAt = at + r.LIST_HEADER.LIST_OFST_ITMS;
  const std::int64_t rowsEnd = rowsAt + std::int64_t{m} * rl;
  if (fixedEnd > static_cast<std::int64_t>(panel3.size()) ||
      rowsEnd > static_cast<std::int64_t>(panel3.size()))
    return;
  base_ = panel3.data() + at;
  rowsAt_ = panel3.data() + rowsAt;
  k_ = k, d_ = d, rowLength_ = rl, rows_ = m;
}

std::uint8_t* ListView::cell(int n) const {
  // The limit is the capacity, not the cells in use, so the next free cell can be fetched for
  // writing; null tells the writer that the cache is full.
  if (record == nullptr || record->CACHE_ADDRESS == 0 || n < 1 || n > record->CAPACITY_CELLS) return nullptr;
  return reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(record->CACHE_ADDRESS)) +
         static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(rowLength());
}

std::uint8_t* ListView::cellOfItem(int item) const {
  // With FIRST_ITEM 40, item 42 is in cell 3.
  const int n = item - record->FIRST_ITEM + 1;
  return n >= 1 && n <= cellsInUse() ? cell(n) : nullptr;
}

std::int32_t ListView::send(std::int32_t message, std::int32_t wparam, std::int32_t lparam) const {
  return controls::send(trace, window, message, wparam, lparam);
}
std::int32_t ListView::sendAddress(std::int32_t message, std::int32_t wparam, void* lparam) const {
  return controls::sendAddress(trace, window, message, wparam, lparam);
}

const RECT* ListView::rowsArea() const {
  if (rows_) return &*rows_;
  RECT area{};
  if (!win::getClientRect(trace.block(), window, &area)) return nullptr;
  RECT header{};
  const std::int32_t headerWindow = send(LVM_GETHEADER);
  // A header taller than the client area leaves an empty rectangle, never one whose top lies below
  // its bottom.
  if (headerWindow != 0 && win::isWindowVisible(trace.block(), headerWindow) &&
      win::getWindowRect(trace.block(), headerWindow, &header))
    area.top = std::min(area.bottom, area.top + (header.bottom - header.top));
  rows_ = area;
  return &*rows_;
}

std::int32_t ListView::style() const {
  return controls::windowLong(trace, window, GWL_STYLE);
}

ListView openListView(ProgramTrace& trace, WindowContext& context, const controls::PanelParts& parts,
                      const controls::Control& c) {
  ListView lv{trace, context, parts, c, nullptr, ListArea(), nullptr, std::nullopt};
  if (c.type() != ControlType::kListView) return lv;
  auto* r = c.record<ListviewRuntimeRecord>();
  if (r == nullptr) return lv;
  lv.area = ListArea(parts.panel3, *r);
  if (!lv.area.valid()) return lv;
  // Set only after the area has passed, so a record that is not null implies a valid area.
  lv.record = r;
  lv.window = c.window != nullptr ? c.window : controls::dialogItem(trace, context.window, c.identifier);
  return lv;
}

bool sameKey(const std::uint8_t* a, const std::uint8_t* b, int length) {
  return std::equal(a, a + length, b);
}

bool highValues(const std::uint8_t* key, int length) {
  // Such a key in the scroll key means that no scrolling is wanted.
  return std::all_of(key, key + length, [](std::uint8_t b) { return b == 0xFF; });
}

}  // namespace qv::listview
