// The trace equipment of QV_UTIL, the program of the small services around the definition image,
// made and registered with the debug registry at the first call of any of them.
#include "runtime/display/utility_program.h"

namespace qv {

ProgramTrace& utilityProgram() {
  static ProgramTrace trace("QV_UTIL", "101", QV_BUILD_STAMP);
  trace.registerOnce();
  return trace;
}

}  // namespace qv
