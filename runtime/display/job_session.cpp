// The job side of a remote session, entered by the panel call in modes 'R' and 'D'. Until the
// transport exists, a call answers at once with event 0 and names the session it would serve.
#include "runtime/display/panel_route.h"
#include "runtime/records/panel_areas.h"

namespace qv {

void remotePanelCall(ProgramTrace& trace, const RunModeChoice& run, void* panel1, void*, void*, void*) {
  auto& p1 = *static_cast<Panel1Fixed*>(panel1);
  p1.EVENT_ID = EventId::kAutoReturn;
  p1.DISPLAY_OPTION = DisplayOption::kDisplay;
  trace.line("Remote session not available yet", TraceValue::text({&run.mode, 1}),
             TraceValue::number(run.mode == 'D' ? run.port : run.ticket),
             TraceValue::text({run.statusPort, sizeof run.statusPort}));
}

}  // namespace qv
