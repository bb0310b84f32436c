// One ProgramTrace for QVE-SAVE and the routines it calls.
#include "editor/generator/generator_trace.h"

namespace qv::generator {

ProgramTrace& generatorTrace() {
  static ProgramTrace trace("QVE-SAVE", "300", QV_BUILD_STAMP);
  trace.registerOnce();
  return trace;
}

}  // namespace qv::generator
