// POST-EVENT of the panel window: an event of the window goes into the one PENDING-EVENT slot,
// where the waiting panel call finds it. The first event wins; a message-box answer replaces it.
#include <cstring>

#include "runtime/panel/panel_window_parts.h"
#include "runtime/records/panel_areas.h"
#include "runtime/trace/private_messages.h"

namespace qv {

void postEvent(ProgramTrace& trace, WindowContext& c, std::int16_t eventId, std::int16_t kind) {
  if (c.cell == nullptr || c.globals == nullptr) return;
  WindowCell& cell = *c.cell;
  RuntimeGlobalData& g = *c.globals;
  std::memcpy(g.LAST_EVENT_PANEL, cell.WC_PANEL_NAME, sizeof g.LAST_EVENT_PANEL);
  std::memcpy(g.HELP_CONTROL_NUMBER, "0000", sizeof g.HELP_CONTROL_NUMBER);
  PendingEvent& slot = g.PENDING_EVENT;
  // A page reports through its sheet, whose cell the display manager knows.
  const std::int32_t window = cell.WC_WINDOW_KIND == WindowKind::kSheetPage
                                  ? static_cast<std::int32_t>(cell.WC_OWNER_HWND)
                                  : c.item();
  const TraceValue hwnd = TraceValue::hex(window), number = TraceValue::number(cell.WC_CELL_NUMBER),
                   set = TraceValue::number(cell.WC_WORKING_SET), id = TraceValue::number(eventId);
  if (slot.MESSAGE != 0 && kind != EventKind::kMessageBoxAnswer) {
    trace.line("Pending (hWnd/Cell/Set/Event/Pend) ", hwnd, number, set, id,
               TraceValue::number(slot.EVENT_ID));
  } else if (eventId == EventId::kInactivated &&
             (cell.WC_FRESH_FLAG == 'C' || g.ACTIVE_PANEL_HWND != c.item())) {
    trace.line("Suppress (hWnd/Cell/Set/Event/chW) ", hwnd, number, set, id,
               TraceValue::hex(g.ACTIVE_PANEL_HWND));
  } else {
    trace.line("Global msg:  (hWnd/Cell/Set/Event) ", hwnd, number, set, id);
    slot = PendingEvent{window, PrivateMessage::kReturnEvent, eventId,
                        kind,   cell.WC_CELL_NUMBER,          cell.WC_WORKING_SET};
  }
  cell.WC_FRESH_FLAG = ' ';
}

}  // namespace qv
