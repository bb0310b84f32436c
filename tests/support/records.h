// Records as a calling program prepares them, for tests that call the exports as applications do.
#pragma once

#include <cstring>
#include <string_view>

#include "common/fixed_text.h"
#include "runtime/records/debug_records.h"

namespace qv::test {

// A DEBUG-BLOCK as a program fills it before its first registration.
inline DebugBlock programBlock(std::string_view programId, char state = '0') {
  DebugBlock b;
  std::memset(&b, ' ', sizeof b);
  b.REGISTRATION_FLAG = 'Y';
  b.REGISTRATION_NUMBER = 0;
  setText(b.PROGRAM_ID, programId);
  b.OPEN_PAREN = '(';
  setText(b.BUILD_TIME, "10.20.30");
  setText(b.BUILD_DATE, "DEC 21, 2026");
  b.CLOSE_PAREN = ')';
  b.DEBUG_STATE = state;
  setText(b.VERSION, "0.1.");
  setText(b.REVISION, "007");
  return b;
}

inline LogRecord blankLogRecord() {
  LogRecord r;
  std::memset(&r, ' ', sizeof r);
  return r;
}

}  // namespace qv::test
