// Shut-down of the display manager.
#include "runtime/display/display_shutdown.h"

#include "runtime/display/drawing_objects.h"
#include "runtime/display/single_instance.h"
#include "runtime/display/window_classes.h"
#include "runtime/winapi/gdiplus_session.h"

namespace qv {

void shutDown(DisplayState& s) {
  s.trace.line("Shutting down...        (Event ID)", TraceValue::number(s.p1->EVENT_ID));
  unregisterClasses(s);
  deleteSharedObjects(s);
  endGdiplus(s.trace, s.globals);
  releaseInstance(s);
  // The next call registers again and starts the runtime as a first call does.
  s.trace.block().REGISTRATION_FLAG = 'Y';
  s.registered = false;
  s.firstCall = true;
}

}  // namespace qv
