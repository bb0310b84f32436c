// The file program's debug registration and its lines, through the runtime's QX_DB and QX_DB_LOG.
#include "server/files/files_trace.h"

#include <cstring>
#include <span>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/debug_records.h"

namespace qv::files {
namespace {

DebugBlock& block() {
  static DebugBlock b = [] {
    DebugBlock d;
    prepareDebugBlock(d, "QVCIO", "001", QV_BUILD_STAMP);
    return d;
  }();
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
