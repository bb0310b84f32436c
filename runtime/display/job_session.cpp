// The job side of a remote session, entered by the panel call in modes 'R' and 'D'. Until the
// transport exists, a call answers at once with event 0 and names the session it would serve.
#include "runtime/display/panel_route.h"
#include "runtime/records/panel_areas.h"
#include "runtime/winapi/services/forwarding_hook.h"

namespace qv {

void remotePanelCall(ProgramTrace& trace, const RunModeChoice& run, void* panel1, void*, void*, void*) {
  auto& p1 = *static_cast<Panel1Fixed*>(panel1);
  p1.EVENT_ID = EventId::kAutoReturn;
  p1.DISPLAY_OPTION = DisplayOption::kDisplay;
  trace.line("Remote session not available yet", TraceValue::text({&run.mode, 1}),
             TraceValue::number(run.mode == 'D' ? run.port : run.ticket),
             TraceValue::text({run.statusPort, sizeof run.statusPort}));
}

// No link is ever up yet: nothing is sent and nothing comes back.
bool forwardToClient(const std::uint8_t*, void*, void* const (&)[6]) { return false; }

}  // namespace qv

extern "C" void QV32_API(std::uint8_t* lengths, void* record, void* a, void* b, void* c, void* d, void* e,
                         void* f) try {
  void* const buffers[6] = {a, b, c, d, e, f};
  qv::forwardToClient(lengths, record, buffers);
} catch (...) {
}
