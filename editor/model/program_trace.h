// The debug registration of one editor program and its trace lines: the program's DEBUG-BLOCK is
// registered with the runtime's debug registry at first use, and lines go out only while it traces.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/entries.h"
#include "runtime/records/debug_records.h"

namespace qv::model {

class EditorProgram {
 public:
  // `from` is the lowest debug state digit at which the program traces.
  explicit EditorProgram(std::string_view programId, char from = '1');

  // The block the wrapper entries take, registered before it is handed out.
  const DebugBlock& block();
  bool tracing();
  // One line with a label and a number, written only while the program traces.
  void trace(std::string_view label, std::int64_t value);

 private:
  DebugBlock block_;
  char from_;
};

}  // namespace qv::model
