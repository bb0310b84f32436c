// QX_RETURNSOCKETERROR and QX_RETURNSOCKETERRORTEXT: the name and sentence of the last socket
// error, or of a code the caller gives, in SOCKET-ERROR-RECORD.
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/transport_records.h"
#include "runtime/winapi/socket_errors.h"
#include "runtime/winapi/socket_frame.h"
#include "runtime/winapi/socket_names.h"

using qv::winapi::socketWrapperState;

namespace {

constexpr std::size_t kErrorTextWidth = 100;

// The line is written before the text is looked up: it carries only the code. These entries
// trace by the caller's own debug state.
void describe(const DebugBlock* caller, SocketErrorRecord* record, std::string_view label, std::int32_t code) {
  socketWrapperState().keptCode = code;
  if (caller && qv::isTraceState(caller->DEBUG_STATE, '2')) {
    qv::LogRecord line;
    qv::blankRecord(line);
    qv::setLabel(line, label);
    qv::setValue(line, 1, TraceValue::number(code));
    qv::winapi::writeSocketLine(line, caller);
  }
  record->ERROR_CODE = code;
  const std::string text = qv::winapi::socketErrorText(code);
  qv::setText(record->ERROR_TEXT, std::string_view(text).substr(0, kErrorTextWidth));
}

}  // namespace

// A current code of 0 means the error was cleared since the failing call: the kept one stands.
extern "C" void QX_RETURNSOCKETERROR(const DebugBlock* caller, SocketErrorRecord* record) try {
  const std::int32_t current = WSAGetLastError();
  const std::int32_t kept = socketWrapperState().keptCode;
  describe(caller, record, "RETURNSOCKETERROR    (DWERRORCODE)", current == 0 && kept != 0 ? kept : current);
} catch (...) {
  qv::winapi::socketEntryFailed();
}

extern "C" void QX_RETURNSOCKETERRORTEXT(const DebugBlock* caller, SocketErrorRecord* record) try {
  describe(caller, record, "RETURNSOCKETERRORTEXT(DWERRORCODE)", record->ERROR_CODE);
} catch (...) {
  qv::winapi::socketEntryFailed();
}
