// QV32L: the display manager. Until it builds windows, a call answers at once with event 0 and
// says so in the event log.
#include "runtime/core/panel_areas.h"
#include "runtime/core/panel_route.h"
#include "runtime/core/trace_line.h"

extern "C" void QV32L(void* panel1, void*, void*, void*) {
  static qv::ProgramTrace trace("QV32L", "101", QV_BUILD_STAMP);
  trace.registerOnce();
  auto& p1 = *static_cast<qv::Panel1Fixed*>(panel1);
  p1.EVENT_ID = qv::EventId::kAutoReturn;
  p1.DISPLAY_OPTION = qv::DisplayOption::kDisplay;
  trace.line("Display manager not available yet");
}
