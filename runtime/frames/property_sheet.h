// What QV_PS keeps for the pages of its property sheets, shared with the sheet's frame procedure
// QV_20M: the page cells and their page-handle entries, and the sheet's saved position.
#pragma once

#include <windows.h>

#include <cstdint>

#include "runtime/panel/panel_hooks.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/runtime_globals.h"
#include "runtime/records/sheet_pages.h"
#include "runtime/records/window_cell.h"

namespace qv {

// The page-handle entry of page cell i (0-based); the cell itself is pageCell(i) of the panel's hooks.
PageHandleEntry& pageHandleEntry(int i);

// Every page of the sheet shows its fields from the areas again, as QV_PSUP has them shown; the
// redisplay of an open sheet asks for it without QV_PSUP's trace line of the program's call.
void updateSheetPages(HWND sheet);

// The cell of the sheet whose frame window this is, found through its pages; nullptr when none.
WindowCell* sheetCellOfWindow(HWND sheet);

// A sheet's position is kept under "Saved State" when the runtime saves state and the panel asks.
inline bool sheetPositionRemembered(const RuntimeGlobalData& g, const PanelDefinitionHeader& h) {
  return g.SAVE_STATE_SWITCH == 'Y' && (h.P2_PRIVATE_STYLES & PrivateStyle::kSavesState) != 0;
}

}  // namespace qv
