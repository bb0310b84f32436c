// The writer of the PENDING-EVENT slot and its policies.
#include "runtime/records/event_slot.h"

#include <cstring>

#include "common/display_number.h"
#include "runtime/records/panel_areas.h"
#include "runtime/records/private_messages.h"

namespace qv {
namespace {

bool mayReplace(const SlotRules& rules, std::int16_t kind) {
  return kind == EventKind::kMessageBoxAnswer || (rules.menuReplacesPending && kind == EventKind::kMenu);
}

bool suppressed(const SlotRules& rules, const WindowCell& cell, const RuntimeGlobalData& g,
                const SlotEvent& e) {
  if (e.id != EventId::kInactivated) return false;
  return cell.WC_FRESH_FLAG == 'C' || (rules.activePanelOnly && g.ACTIVE_PANEL_HWND != e.source);
}

// The cast keeps a negative low half from borrowing from the high one: low -1 and high 2 give
// 65535 + 131072 = 196607, where plain addition would give 131071.
std::int32_t highLow(std::int16_t low, std::int16_t high) {
  return static_cast<std::uint16_t>(low) + high * 65536;
}

}  // namespace

void writeEvent(ProgramTrace& trace, WindowCell& cell, RuntimeGlobalData& g, const SlotRules& rules,
                const SlotEvent& e) {
  // Set before the slot is decided, so these help fields name the latest event even when it is
  // then dropped.
  std::memcpy(g.LAST_EVENT_PANEL, cell.WC_PANEL_NAME, sizeof g.LAST_EVENT_PANEL);
  setDigits(g.HELP_CONTROL_NUMBER, e.helpControl % 10000);
  PendingEvent& slot = g.PENDING_EVENT;
  const TraceValue window = TraceValue::hex(e.window), number = TraceValue::number(cell.WC_CELL_NUMBER),
                   set = TraceValue::number(cell.WC_WORKING_SET), id = TraceValue::number(e.id);
  // A nonzero MESSAGE marks a waiting event. This test comes before suppression, so an
  // inactivation that meets one is traced as pending.
  if (rules.policy == SlotPolicy::KeepPending && slot.MESSAGE != 0 && !mayReplace(rules, e.kind)) {
    trace.line("Pending (hWnd/Cell/Set/Event/Pend)", window, number, set, id,
               TraceValue::number(slot.EVENT_ID));
  } else if (suppressed(rules, cell, g, e)) {
    // The rule picks the trace form, not the cause: a fresh cell's inactivation also shows the
    // active window here.
    if (rules.activePanelOnly) {
      trace.line("Suppress (hWnd/Cell/Set/Event/chW)", window, number, set, id,
                 TraceValue::hex(g.ACTIVE_PANEL_HWND));
    } else {
      trace.line("Suppressed   (hWnd/Cell/Set/Event)", window, number, set, id);
    }
  } else if (rules.policy == SlotPolicy::PostToQueue && e.id != EventId::kInactivated) {
    // Rules with PostToQueue must set post, as it is called unchecked. A failed post leaves the
    // slot untouched.
    if (!rules.post(trace, e.window, PrivateMessage::kReturnEvent, highLow(e.id, e.kind),
                    highLow(cell.WC_CELL_NUMBER, cell.WC_WORKING_SET)))
      trace.line(">Event not posted   (hWnd/Event)", window, id);
  } else {
    trace.line("Global msg:  (hWnd/Cell/Set/Event)", window, number, set, id);
    slot = PendingEvent{e.window, PrivateMessage::kReturnEvent, e.id,
                        e.kind,   cell.WC_CELL_NUMBER,          cell.WC_WORKING_SET};
  }
  // Cleared only after suppressed() has read it, so just the first event after creation, whatever
  // its kind, finds 'C'.
  cell.WC_FRESH_FLAG = ' ';
}

}  // namespace qv
