// The records of a property sheet's pages: the page-handle entry that a page's window procedure
// fills when the page is made, and the page record that a page's creation parameter addresses.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)

// One entry per page cell: the page's window procedure fills it at WM_INITDIALOG.
struct PageHandleEntry {
  std::int32_t SHEET_HWND;
  std::int32_t PAGE_HWND;
};
QV_RECORD_SIZE(PageHandleEntry, 8);

// The creation parameter of a page: its PROPSHEETPAGE lParam addresses this record.
struct PageRecord {
  std::uint32_t PAGE_CELL;  // address of the page's cell
  std::int32_t PAGE_NUMBER;
  char PAGE_TITLE[100];
};
QV_RECORD_SIZE(PageRecord, 108);

#pragma pack(pop)

constexpr int kPageCells = 200;

}  // namespace qv
