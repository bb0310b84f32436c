// LISTVIEW-RUNTIME-RECORD, the list view's type record with the runtime's work area, and the
// list view's area in panel-3 with its row table, each bounded by the area it lies in.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

#include "common/record_layout.h"
#include "runtime/records/control_entries.h"

namespace qv::listview {

#pragma pack(push, 1)

struct ListviewColumn {
  std::int16_t LVEW_COL_POINT;  // from 1 at the first byte of the key
  std::int16_t LVEW_COL_LNGTH;
  char LVEW_COL_TYPE;
  std::uint8_t LVEW_COL_MASK;
  std::int16_t LVEW_COL_STRNG;
  std::int16_t LVEW_COL_WIDTH;  // dialog units
  std::uint8_t LVEW_COL_FLAGS;  // 2 right, 3 centred, other left
  std::int16_t LVEW_COL_EVENT;
};
QV_RECORD_SIZE(ListviewColumn, 13);

struct ListviewRuntimeRecord {
  ListHeader LIST_HEADER;
  std::int16_t LVEW_COLUMNS;
  std::int16_t LVEW_EVNT_GET;  // GET-NEXT; its negative GET-PRIOR
  std::int16_t LVEW_EVNT_STRT;
  std::int16_t LVEW_EVNT_COL1;
  std::int16_t LVEW_EVNT_SELL;  // selection; its negative the double click
  std::int16_t LVEW_KEY_LNGTH;
  char LVEW_KEY_TYPE;
  char LVEW_KEY_MASK;
  ListviewColumn LVEW_COLUMN[15];
  std::uint32_t LVEW_STYLEEX;
  char LVEW_BEHAVIOR;
  // The runtime's work area, cleared at set-up.
  char CACHE_MODE;
  std::int16_t CELL_SIZE;
  std::int32_t CACHE_HANDLE;
  std::uint32_t CACHE_ADDRESS;
  std::int32_t INCREMENT_CELLS;
  std::int32_t CAPACITY_CELLS;
  std::int32_t INCREMENT_BYTES;
  std::int32_t CAPACITY_BYTES;
  std::int32_t NEXT_CELL;  // cells in use + 1
  std::int32_t LOW_PERCENT;
  std::int32_t HIGH_PERCENT;
  std::int32_t ITEM_COUNT;
  std::int32_t FIRST_ITEM;
  std::int32_t HINT_TO;
  std::int32_t RANGE_FROM;
  std::int32_t RANGE_TO;
  char REQUEST_MARK;
  std::int32_t SEL_HANDLE;
  std::uint32_t SEL_ADDRESS;
  std::int16_t SEL_CAPACITY;
  std::int16_t SEL_COUNT;
  char RESTART;
  char VIEW_CODE;
  char EDIT_PENDING;
  char KEY_DOWN;
  std::int16_t DEFERRED_EVENT;
  char RESERVED[46];
};
QV_RECORD_SIZE(ListviewRuntimeRecord, 358);
QV_FIELD_AT(ListviewRuntimeRecord, LVEW_COLUMNS, 20);
QV_FIELD_AT(ListviewRuntimeRecord, LVEW_KEY_LNGTH, 30);
QV_FIELD_AT(ListviewRuntimeRecord, LVEW_COLUMN, 34);
QV_FIELD_AT(ListviewRuntimeRecord, LVEW_STYLEEX, 229);
QV_FIELD_AT(ListviewRuntimeRecord, LVEW_BEHAVIOR, 233);
QV_FIELD_AT(ListviewRuntimeRecord, CACHE_MODE, 234);
QV_FIELD_AT(ListviewRuntimeRecord, CACHE_HANDLE, 237);
QV_FIELD_AT(ListviewRuntimeRecord, NEXT_CELL, 261);
QV_FIELD_AT(ListviewRuntimeRecord, ITEM_COUNT, 273);
QV_FIELD_AT(ListviewRuntimeRecord, RANGE_TO, 289);
QV_FIELD_AT(ListviewRuntimeRecord, REQUEST_MARK, 293);
QV_FIELD_AT(ListviewRuntimeRecord, SEL_COUNT, 304);
QV_FIELD_AT(ListviewRuntimeRecord, RESTART, 306);
QV_FIELD_AT(ListviewRuntimeRecord, DEFERRED_EVENT, 310);

#pragma pack(pop)

constexpr std::int32_t kFullPercent = 100000000;  // 100 % with six implied decimals
constexpr std::int32_t kRowHead = 10;             // select, colours, font, icon, percent

// The list view's area in panel-3: the fixed fields for K-byte keys and a D-byte first column,
// then the row table. Empty (valid() false) when any part lies outside panel-3.
class ListArea {
 public:
  ListArea() = default;
  ListArea(std::span<std::uint8_t> panel3, const ListviewRuntimeRecord& r);
  bool valid() const { return base_ != nullptr; }

  int keyLength() const { return k_; }
  int firstColumnLength() const { return d_; }
  int rowLength() const { return rowLength_; }
  int rows() const { return rows_; }

  std::uint8_t& init() const { return base_[0]; }
  std::uint8_t& view() const { return base_[2]; }
  std::uint8_t& caching() const { return base_[3]; }
  std::uint8_t* scrollKey() const { return base_ + 5; }
  std::uint8_t* selectionIndex() const { return base_ + 5 + k_; }
  std::uint8_t* startAtPercent() const { return base_ + 9 + k_; }
  std::uint8_t* getFromKey() const { return base_ + 13 + k_; }
  std::uint8_t* topKey() const { return base_ + 13 + 2 * k_; }
  std::uint8_t* sel1Key() const { return base_ + 13 + 3 * k_; }
  std::uint8_t* sel2Key() const { return base_ + 13 + 4 * k_; }
  std::uint8_t* rec1Col1() const { return base_ + 13 + 5 * k_; }
  std::uint8_t* maxWord() const { return base_ + 21 + 5 * k_ + d_; }
  std::uint8_t* row(int i) const { return rowsAt_ + static_cast<std::size_t>(i - 1) * rowLength_; }
  std::span<std::uint8_t> table() const {
    return {rowsAt_, static_cast<std::size_t>(rows_) * static_cast<std::size_t>(rowLength_)};
  }

 private:
  std::uint8_t* base_ = nullptr;
  std::uint8_t* rowsAt_ = nullptr;
  int k_ = 0, d_ = 0, rowLength_ = 0, rows_ = 0;
};

// Little-endian 4-byte numbers inside the areas (rows and panel-3 fields).
inline std::int32_t load32(const std::uint8_t* p) {
  std::int32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline void store32(std::uint8_t* p, std::int32_t v) {
  std::memcpy(p, &v, 4);
}

// A row's (or cache cell's) fields.
inline std::int32_t rowPercent(const std::uint8_t* row) {
  return load32(row + 6);
}
inline const std::uint8_t* rowKey(const std::uint8_t* row) {
  return row + kRowHead;
}

}  // namespace qv::listview
