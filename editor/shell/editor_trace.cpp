// The main program's one trace.
#include "editor/shell/editor_trace.h"

namespace qv::shell {

ProgramTrace& editorMainTrace() {
  static ProgramTrace trace("QVEDIT", "194", QV_BUILD_STAMP, '1', CallerColumn::Own);
  return trace;
}

}  // namespace qv::shell
