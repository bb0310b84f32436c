// The end of a panel window: its brushes, fonts and copies of the application's areas are given
// back (whichever of this and the display manager's close comes first), its popup menu destroyed.
#include <windows.h>

#include <cstring>

#include "runtime/entries/win.h"
#include "runtime/panel/controls/control_windows.h"
#include "runtime/panel/appearance/shared_objects.h"
#include "runtime/panel/appearance/window_state.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/panel_window_parts.h"
#include "runtime/records/definition_view.h"

namespace qv {
namespace {

constexpr std::int32_t kHeaderLength = sizeof(PanelDefinitionHeader);

bool deleted(const PanelMessage& m, std::uint32_t& object) {
  if (object == 0) return false;
  if (!win::deleteObject(m.block(), static_cast<std::int32_t>(object))) return false;  // the handle is kept
  object = 0;
  return true;
}

void freeBlock(const PanelMessage& m, std::uint32_t& handle) {
  if (win::globalFree(m.block(), static_cast<std::int32_t>(handle)) != nullptr) return;  // still noted and counted
  --m.globals().ALLOCATION_COUNT;
  handle = 0;
}

// A window cancelled for its areas may have lost its definition too.
bool imageReadable(const PanelMessage& m) {
  return m.c.image != nullptr && !win::isBadReadPtr(m.block(), m.c.image, kHeaderLength);
}

void releaseDrawingObjects(const PanelMessage& m) {
  WindowCell& cell = m.cell();
  RuntimeGlobalData& g = m.globals();
  if (!imageReadable(m)) return;
  const MutableDefinitionView view = MutableDefinitionView::ofImage(const_cast<std::uint8_t*>(m.c.image));
  // A sheet's pages share the objects: the first page to end gives them back.
  if (view.header().P2_24BIT_COLOR_COUNT > 0 && (cell.WC_PAGE_NUMBER == 0 || brushesMade(view))) {
    m.trace().line("Release Brushes for panel  (Panel) ",
                   TraceValue::text(std::string_view(cell.WC_PANEL_NAME, 8)));
    for (std::uint32_t& brush : view.brushSlots()) {
      if (deleted(m, brush)) --g.BRUSH_COUNT;
    }
  }
  for (FontEntry& font : view.fonts()) {
    if (deleted(m, font.FNT_HFONT)) --g.FONT_COUNT;
  }
}

// Cell 1 lies at the start of the same table as every other cell.
WindowCell* mainCell(WindowCell& cell) {
  if (cell.WC_CELL_NUMBER < 1) return nullptr;
  return &cell - (cell.WC_CELL_NUMBER - 1);
}

}  // namespace

MessageAnswer onDestroy(const PanelMessage& m) {
  WindowCell& cell = m.cell();
  cell.WC_DESTROYING = 'D';
  if (m.c.usable()) {
    bars::clearMessageCells(m.trace(), m.c);
    bars::destroyOwnStatusBar(m.trace(), m.c);
    saveWindowState(m.trace(), m.c);
  }
  releaseDrawingObjects(m);
  if (cell.WC_PANEL_4_LENGTH > 0 && cell.WC_PANEL_4_COPY != 0) {
    freeBlock(m, cell.WC_PANEL_4_COPY);
    if (cell.WC_PANEL_4_COPY == 0) cell.WC_PANEL_4_LENGTH = 0;
  }
  if (cell.WC_ATTRIBUTE_COPY != 0) freeBlock(m, cell.WC_ATTRIBUTE_COPY);
  if (cell.WC_PANEL_TYPE == PanelType::kBase) {
    if (m.globals().KEY_TARGET_HWND == m.window()) m.globals().KEY_TARGET_HWND = 0;
    WindowCell* main = mainCell(cell);
    if (main != nullptr && main->WC_BASE_PANEL_HWND == static_cast<std::uint32_t>(m.window()))
      main->WC_BASE_PANEL_HWND = 0;
  }
  return toDefault();
}

MessageAnswer onNcDestroy(const PanelMessage& m) {
  controls::forgetControlWindows(reinterpret_cast<HWND>(static_cast<std::intptr_t>(m.window())));
  WindowCell& cell = m.cell();
  RuntimeGlobalData& g = m.globals();
  if (cell.WC_WINDOW_KIND == WindowKind::kMdiChild) {
    sendTo(g.MDI_CLIENT_HWND, WM_MDISETMENU, g.MAIN_MENU, 0);
    win::drawMenuBar(m.block(), g.MAIN_HWND);
  }
  if (cell.WC_POPUP_MENU != 0) {
    win::destroyMenu(m.block(), static_cast<std::int32_t>(cell.WC_POPUP_MENU));
    cell.WC_POPUP_MENU = 0;
  }
  return toDefault();
}

}  // namespace qv
