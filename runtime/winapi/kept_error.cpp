// QK_GET_RC_INFO and QX_GETLASTERROR hand out what the wrappers kept at their last failure;
// QV_API is the wrapper program's own entry.
#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/rc_info_record.h"
#include "runtime/winapi/wrapper_frame.h"
#include "runtime/winapi/wrapper_names.h"

using qv::winapi::wrapperState;

extern "C" void QK_GET_RC_INFO(qv::RcInfoRecord* record) try {
  // Reading does not clear the kept error, so a second call with no failure in between returns the
  // same code and text.
  const auto& s = wrapperState();
  record->ERROR_CODE = s.keptCode;
  qv::setText(record->ERROR_TEXT, qv::untilNul(s.keptText, sizeof s.keptText));
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QK_GET_RC_INFO);
}

extern "C" void QX_GETLASTERROR(const DebugBlock* caller, std::int32_t* code) try {
  Frame f(caller, Entry::QX_GETLASTERROR);
  // The code comes from the wrappers' state, not from Windows, whose own value later system calls
  // may have overwritten.
  f.preCall("GetLastError");
  *code = wrapperState().lastErrorCode;
  f.complete(true, "GetLastError           (ErrorCode)", {}, [&] { f.value(1, TraceValue::number(*code)); });
} catch (...) {
  qv::winapi::entryFailed(qv::Entry::QX_GETLASTERROR);
}

extern "C" void QV_API() {
  // Any flag other than 'Y' ends the call before registration. With 'Y', registration happens
  // whether or not tracing is on; only the "Program started" line depends on tracing.
  if (wrapperState().own.REGISTRATION_FLAG != 'Y') return;
  qv::winapi::registerWrapperProgram();
  if (!qv::winapi::ownTracing()) return;
  qv::LogRecord record;
  qv::blankRecord(record);
  qv::setLabel(record, "Program started");
  qv::writeLine(record, wrapperState().own, {});
}
