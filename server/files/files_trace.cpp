// The file program's debug registration and its lines, through the runtime's QX_DB and QX_DB_LOG.
#include "server/files/files_trace.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/debug_records.h"

namespace qv::files {
namespace {

// The block as the registry expects it before its first call: id, build stamp, version.
DebugBlock preparedBlock() {
  DebugBlock b;
  std::memset(&b, ' ', sizeof b);
  b.REGISTRATION_FLAG = 'Y';
  b.REGISTRATION_NUMBER = 0;
  setText(b.PROGRAM_ID, "QVCIO");
  b.OPEN_PAREN = '(';
  std::string stamp = __TIME__;  // hh:mm:ss, shown as hh.mm.ss
  for (char& c : stamp)
    if (c == ':') c = '.';
  setText(b.BUILD_TIME, stamp);
  setText(b.BUILD_DATE, __DATE__);
  b.CLOSE_PAREN = ')';
  b.DEBUG_STATE = '0';
  setText(b.VERSION, "0.1.");
  setText(b.REVISION, "001");
  return b;
}

DebugBlock& block() {
  static DebugBlock b = preparedBlock();
  return b;
}

}  // namespace

void traceLine(std::string_view label, std::string_view entry, std::string_view value,
               std::string_view detail) {
  DebugBlock& b = block();
  QX_DB(&b);  // registers once, then refreshes the state
  if (!isTraceState(b.DEBUG_STATE, '1')) return;
  LogRecord r;
  std::memset(&r, ' ', sizeof r);
  setText(r.CALLER_ID, "QVCIO");
  setText(r.ROUTINE_ID, "QVCIO");
  setText(r.LABEL, label);
  setText(r.VALUE_1, entry);
  setText(r.VALUE_2, value);
  // The detail runs across the last three value fields.
  setText(std::span<char>(r.VALUE_3, sizeof r.VALUE_3 * 3), detail);
  std::memcpy(r.VERSION_TEXT, b.VERSION, sizeof r.VERSION_TEXT);
  QX_DB_LOG(&r);
}

}  // namespace qv::files
