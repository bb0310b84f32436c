// The editor program's DEBUG-BLOCK, filled once with its id and build stamp, and its trace lines.
#include "editor/model/program_trace.h"

#include <cstring>
#include <string>

#include "common/display_number.h"
#include "common/fixed_text.h"

namespace qv::model {

EditorProgram::EditorProgram(std::string_view programId, char from) : from_(from) {
  std::memset(&block_, ' ', sizeof block_);
  // While this flag is 'Y', block() calls QX_DB before handing the block out.
  block_.REGISTRATION_FLAG = 'Y';
  block_.REGISTRATION_NUMBER = 0;
  setText(block_.PROGRAM_ID, programId);
  block_.OPEN_PAREN = '(';
  std::string time = __TIME__;
  // A build time of 14:05:09 is stored as 14.05.09.
  for (char& c : time) c = c == ':' ? '.' : c;
  setText(block_.BUILD_TIME, time);
  setText(block_.BUILD_DATE, __DATE__);
  block_.CLOSE_PAREN = ')';
  block_.DEBUG_STATE = '0';
  setText(block_.VERSION, "0.1.");
  setText(block_.REVISION, "001");
}

const DebugBlock& EditorProgram::block() {
  if (block_.REGISTRATION_FLAG == 'Y') QX_DB(&block_);
  return block_;
}

// The state is read through block(), so that the registration comes before the comparison with the
// program's lowest tracing state.
bool EditorProgram::tracing() {
  return isTraceState(block().DEBUG_STATE, from_);
}

void EditorProgram::trace(std::string_view label, std::int64_t value) {
  if (!tracing()) return;
  LogRecord r;
  std::memset(&r, ' ', sizeof r);
  std::memcpy(r.CALLER_ID, block_.PROGRAM_ID, sizeof r.CALLER_ID);
  std::memcpy(r.ROUTINE_ID, block_.PROGRAM_ID, sizeof r.ROUTINE_ID);
  setText(r.LABEL, label);
  setText(r.VALUE_1, signedDisplay(value));
  // As many bytes as VERSION_TEXT holds are copied from VERSION onwards, so the order of the
  // fields in DebugBlock from there on decides what the line shows.
  std::memcpy(r.VERSION_TEXT, reinterpret_cast<const char*>(&block_) + offsetof(DebugBlock, VERSION),
              sizeof r.VERSION_TEXT);
  QX_DB_LOG(&r);
}

}  // namespace qv::model
