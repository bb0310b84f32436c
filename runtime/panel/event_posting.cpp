// POST-EVENT of the panel window: an event of the window goes into the one PENDING-EVENT slot,
// where the waiting panel call finds it. The first event wins; a message-box answer replaces it.
#include "runtime/panel/panel_window_parts.h"
#include "runtime/records/event_slot.h"
#include "runtime/records/panel_areas.h"

namespace qv {

void postEvent(ProgramTrace& trace, WindowContext& c, std::int16_t eventId, std::int16_t kind) {
  if (c.cell == nullptr || c.globals == nullptr) return;
  const std::int32_t window = reportingWindow(*c.cell, c.item());
  writeEvent(trace, *c.cell, *c.globals, kPanelSlot, SlotEvent{eventId, kind, window, c.item()});
}

}  // namespace qv
