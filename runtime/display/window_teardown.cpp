// Teardown of one window cell.
#include "runtime/display/window_teardown.h"

#include <windows.h>

#include "common/fixed_text.h"
#include "runtime/display/definition_loading.h"
#include "runtime/display/queue_clearing.h"
#include "runtime/display/window_table.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/private_messages.h"

namespace qv {
namespace {

bool isMdiChild(const WindowCell& c) {
  return c.WC_WINDOW_KIND == WindowKind::kMdiChild || c.WC_WINDOW_KIND == WindowKind::kMdiPropertySheet;
}

std::int32_t windowOf(const WindowCell& c) {
  return static_cast<std::int32_t>(c.WC_HWND);
}

void activate(DisplayState& s, std::int32_t window) {
  win::setActiveWindow(s.block(), window);
}

// The windows that the closing one disabled get their input back, or go to its own disabler.
void handBackDisabled(DisplayState& s, int number) {
  WindowCell& closing = s.cell(number);
  // The closing cell's own disabler decides the outcome. Say cell 4 closes and had disabled cell
  // 2: with no disabler, 2 is enabled, activated and its field set to 0; with disabler 6, 2 stays
  // disabled and now names 6.
  const std::int16_t disabler = closing.WC_DISABLED_BY;
  for (int i = 1; i <= s.highestCell; ++i) {
    WindowCell& c = s.cell(i);
    if (i == number) continue;
    if (disabler == 0) {
      if (c.WC_DISABLED_BY != number || c.WC_HWND == 0) continue;
      const std::int32_t window = windowOf(c);
      win::enableWindow(s.block(), window, TRUE);
      activate(s, window);
      c.WC_DISABLED_BY = 0;
      s.trace.line(">AutoEnable:       (Name/Set/Cell)", TraceValue::text(textOf(c.WC_PANEL_NAME)),
                   TraceValue::number(c.WC_WORKING_SET), TraceValue::number(i));
    } else {
      if (c.WC_DISABLED_BY == number) c.WC_DISABLED_BY = disabler;
      // Cells that would have returned to the closing window now return to its origin, so the
      // chain does not point at a cell that is going away.
      if (c.WC_REACTIVATE_CELL == number) c.WC_REACTIVATE_CELL = closing.WC_REACTIVATE_CELL;
    }
  }
}

void reactivateOrigin(DisplayState& s, int number) {
  WindowCell& closing = s.cell(number);
  // A window that is itself disabled by another passes the activation to nobody.
  if (closing.WC_DISABLED_BY != 0 || closing.WC_REACTIVATE_CELL == 0) return;
  // A panel shown again in the cell its own close had just freed names itself: activating the
  // window about to go would only take the activation from its origin and give it back.
  if (closing.WC_REACTIVATE_CELL == number) {
    closing.WC_REACTIVATE_CELL = 0;
    return;
  }
  WindowCell* origin = cellNumbered(s, closing.WC_REACTIVATE_CELL);
  // Cleared before the lookup, so the field is 0 whichever way the function leaves.
  closing.WC_REACTIVATE_CELL = 0;
  if (origin == nullptr) return;
  // For a base panel or an MDI child the window of cell 1 is activated first, then the origin
  // itself.
  if (origin->WC_PANEL_TYPE == PanelType::kBase || isMdiChild(*origin)) activate(s, windowOf(s.cell(1)));
  const std::int32_t window = windowOf(*origin);
  // The origin's window may already have been destroyed while its number was still noted here.
  if (win::isWindow(s.block(), window)) activate(s, window);
}

void destroy(DisplayState& s, WindowCell& c) {
  const std::int32_t window = windowOf(c);
  if (isMdiChild(c)) {
    // Windows requires an MDI child to be destroyed through its client window, which keeps its own
    // record of the children; DestroyWindow is for the other kinds.
    win::sendMessageByContent(s.block(), s.globals.MDI_CLIENT_HWND, WM_MDIDESTROY, window, 0);
  } else if (window != 0) {
    s.trace.line("Sending DestroyWindow to-->(Panel)", TraceValue::text(textOf(c.WC_PANEL_NAME)));
    win::destroyWindow(s.block(), window);
  }
}

// A block the window procedure freed at WM_DESTROY has a zero handle here.
void freeCopy(DisplayState& s, std::uint32_t& handle) {
  if (handle == 0) return;
  const auto item = static_cast<std::int32_t>(handle);
  // GlobalFree returns null on success, so any other value, including this initial -1, counts as
  // failure: the handle and the allocation count then stay as they were.
  std::int32_t result = -1;
  QX_GLOBALFREE(&s.block(), &item, &result);
  if (result != 0) return;
  --s.globals.ALLOCATION_COUNT;
  handle = 0;
}

void freeCellHoldings(DisplayState& s, WindowCell& c) {
  freeDefinitionBlock(s, c);
  if (c.WC_PANEL_4_LENGTH > 0 && c.WC_PANEL_4_COPY != 0) {
    freeCopy(s, c.WC_PANEL_4_COPY);
    // The handle is 0 only if the free succeeded; otherwise the length stays with the block it
    // describes.
    if (c.WC_PANEL_4_COPY == 0) c.WC_PANEL_4_LENGTH = 0;
  }
  freeCopy(s, c.WC_ATTRIBUTE_COPY);
}

}  // namespace

void dropPendingPaints(DisplayState& s) {
  if (!s.found || s.active.window == 0) return;
  // Validating removes the pending update regions without sending paint messages, for the window
  // and its children alike.
  win::redrawWindow(s.block(), s.active.window, nullptr, 0,
                    RDW_VALIDATE | RDW_NOFRAME | RDW_NOERASE | RDW_NOINTERNALPAINT | RDW_ALLCHILDREN);
}

void closeWindow(DisplayState& s, int number) {
  WindowCell* found = cellNumbered(s, number);
  if (found == nullptr) return;
  WindowCell& c = *found;
  RuntimeGlobalData& g = s.globals;
  // handBackDisabled loops up to this number, so it must be current.
  computeHighestCell(s);
  if (c.WC_HWND != 0 && windowOf(c) == g.LAST_ACTIVE_HWND) g.LAST_ACTIVE_HWND = 0;
  // The disabled windows are enabled before the destroy, because Windows activates another window
  // when the active one goes and passes over disabled ones.
  handBackDisabled(s, number);
  computeHighestCell(s);
  reactivateOrigin(s, number);
  // Kind and handle are copied before the destroy, since the sheet's own closing call after it
  // needs both.
  const bool sheet = isSheetKind(c.WC_WINDOW_KIND);
  const std::int32_t sheetWindow = windowOf(c);
  destroy(s, c);
  if (sheet) QV_PSCL(reinterpret_cast<HWND>(static_cast<std::intptr_t>(sheetWindow)));
  freeCellHoldings(s, c);
  // This runs before the cell is marked closed, so while its kind is still set the highest number
  // covers it and freeClosedCells, which stops at that number, can reach it.
  computeHighestCell(s);
  c.WC_HWND = 0;
  c.WC_WINDOW_KIND = WindowKind::kClosed;
  // Closing the window of cell 1 leaves the queue as it is.
  if (number != 1) clearQueue(s);
}

}  // namespace qv
