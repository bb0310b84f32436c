// The trace of one editor program: the programs' one trace, with the editor's revision and build
// stamp, its lines naming the program in their Calling column.
#pragma once

#include <string_view>

#include "runtime/records/trace_line.h"

namespace qv {

inline ProgramTrace editorTrace(std::string_view programId, BuildStamp stamp = QV_BUILD_STAMP) {
  return ProgramTrace(programId, "001", stamp, '1', CallerColumn::Own);
}

}  // namespace qv
