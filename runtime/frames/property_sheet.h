// The records QV_PS keeps for the pages of its property sheets, shared with the sheet's frame
// procedure QV_20M: the page cells, the page-handle table and the page records.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/record_layout.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/runtime_globals.h"
#include "runtime/records/window_cell.h"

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

// Option bits of 2-PRIVATE-STYLES that the sheets read.
constexpr std::int16_t kRememberPosition = 0x20;
constexpr std::int16_t kNoDefaultButtonA = 0x800;
constexpr std::int16_t kNoDefaultButtonB = 0x4000;

// Page cell i (0-based) and its page-handle entry.
WindowCell& pageCell(int i);
PageHandleEntry& pageHandleEntry(int i);

// The cell of the sheet whose frame window this is, found through its pages; nullptr when none.
WindowCell* sheetCellOfWindow(HWND sheet);

// A sheet's position is kept under "Saved State" when the runtime saves state and the panel asks.
inline bool sheetPositionRemembered(const RuntimeGlobalData& g, const PanelDefinitionHeader& h) {
  return g.SAVE_STATE_SWITCH == 'Y' && (h.P2_PRIVATE_STYLES & kRememberPosition) != 0;
}

}  // namespace qv
