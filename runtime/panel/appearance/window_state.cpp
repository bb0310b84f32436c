// Restoring and saving a panel window's placement.
#include "runtime/panel/appearance/window_state.h"

#include <windows.h>

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/appearance/saved_placement.h"
#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

// Carries a panel window's placement from one run to the next. One shared test decides whether a
// panel takes part, by the global switch, the panel type, the window kind and a private style bit.
// Restoring applies the stored placement and records in the window's cell what Windows made of it;
// saving later writes only when the current placement differs from that record. Restoring must
// come first, because it sets the flag that saving requires.
bool placementKept(ProgramTrace& trace, const WindowContext& c) {
  const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
  if (c.globals->SAVE_STATE_SWITCH != 'Y') return false;
  if (h.P2_TYPE == PanelType::kBase || h.P2_TYPE == PanelType::kEmbedded) return false;
  if (c.cell->WC_WINDOW_KIND == WindowKind::kSheetPage) return false;
  // The unsigned cast keeps the upper half clear: 0x8000 becomes 0x00008000, not 0xFFFF8000.
  const std::int32_t styles = static_cast<std::uint16_t>(h.P2_PRIVATE_STYLES);
  return win::andTest(trace.block(), PrivateStyle::kSavesState, styles) != 0;
}

}  // namespace

void restoreWindowState(ProgramTrace& trace, WindowContext& c, bool fixedFrame) {
  WindowCell& cell = *c.cell;
  // Reset first, so each early return below leaves defined values in the cell.
  cell.WC_POSITION_SAVED = '\0';
  cell.WC_SAVED_SHOW_CMD = SW_SHOWNORMAL;
  if (!placementKept(trace, c)) return;
  // Set before the read, so a panel with nothing stored yet can still be saved at the end.
  cell.WC_POSITION_SAVED = 'Y';
  WINDOWPLACEMENT p{};
  if (!readSavedPlacement(trace.block(), *c.globals, textOf(cell.WC_PANEL_NAME), p)) return;
  // With left 100 and WC_MAX_WIDTH 300, right becomes 400; the stored top left corner is kept.
  if (cell.WC_WINDOW_KIND == WindowKind::kModelessDialog && fixedFrame) {
    // A fixed frame keeps its designed size, whatever the stored rectangle says.
    p.rcNormalPosition.right = p.rcNormalPosition.left + cell.WC_MAX_WIDTH;
    p.rcNormalPosition.bottom = p.rcNormalPosition.top + cell.WC_MAX_HEIGHT;
  }
  // The stored bytes replaced the whole structure, and SetWindowPlacement needs a correct length.
  p.length = sizeof p;
  const std::int32_t window = c.item();
  win::setWindowPlacement(trace.block(), window, &p);
  cell.WC_SAVED_SHOW_CMD = static_cast<std::int32_t>(p.showCmd);
  // What Windows made of it is the state to compare with at WM_DESTROY.
  WINDOWPLACEMENT now{};
  now.length = sizeof now;
  const bool got = win::getWindowPlacement(trace.block(), window, &now);
  std::memcpy(cell.WC_PLACEMENT, got ? &now : &p, sizeof cell.WC_PLACEMENT);
  const auto& h = *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
  // Comes after the snapshot, so the baseline is the placement before SW_RESTORE.
  if (h.P2_TYPE == PanelType::kPopup) {
    win::showWindow(trace.block(), window, SW_RESTORE);
  }
}

bool saveWindowState(ProgramTrace& trace, WindowContext& c) {
  if (!placementKept(trace, c) || c.cell->WC_POSITION_SAVED != 'Y') return false;
  return saveMovedPlacement(trace.block(), *c.globals, textOf(c.cell->WC_PANEL_NAME), c.item(),
                            c.cell->WC_PLACEMENT);
}

}  // namespace qv
