// The Winsock wrapper frame: QV_WSA's registration, its trace lines and the kept socket error.
#include "runtime/winapi/socket_frame.h"

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"

namespace qv::winapi {
namespace {

// Holds the one process-wide state of the Winsock wrappers and runs the opening half of a wrapped
// call. A SocketFrame clears the kept error, registers the program, decides whether to trace and
// writes the pre-call line; the call itself and then complete must follow in that order, since
// complete keeps the error that the call left in the frame.
constexpr const char* kRevision = "002";

}  // namespace

SocketWrapperState::SocketWrapperState() {
  prepareDebugBlock(own, "QV_WSA", kRevision, QV_BUILD_STAMP);
  std::memset(&callerCopy, ' ', sizeof callerCopy);
  // callerTracing compares this with '2', so it is false until a caller's block has been copied.
  callerCopy.DEBUG_STATE = '0';
}

SocketWrapperState& socketWrapperState() {
  static SocketWrapperState s;
  return s;
}

void registerSocketWrappers() {
  SocketWrapperState& s = socketWrapperState();
  if (s.own.REGISTRATION_FLAG == 'Y') QX_DB(&s.own);
}

bool socketTracing() { return isTraceState(socketWrapperState().own.DEBUG_STATE, '2'); }

void socketEntryFailed() noexcept { socketWrapperState().keptCode = WSA_NOT_ENOUGH_MEMORY; }

void writeSocketLine(LogRecord& record, const DebugBlock* caller) {
  const std::string_view callerId =
      caller ? std::string_view(caller->PROGRAM_ID, sizeof caller->PROGRAM_ID) : std::string_view();
  writeLine(record, socketWrapperState().own, isBlank(callerId) ? std::string_view() : callerId);
}

SocketFrame::SocketFrame(const DebugBlock* caller, std::string_view preCallLabel) {
  SocketWrapperState& s = socketWrapperState();
  s.keptCode = 0;
  registerSocketWrappers();
  blankRecord(record_);
  // Read after registration, so a state that QX_DB sets in own already counts for this call.
  tracing_ = socketTracing();
  if (caller && tracing_) std::memcpy(&s.callerCopy, caller, sizeof s.callerCopy);
  // The shared copy is refreshed only while tracing; otherwise the frame gets the last block
  // copied, or the blank one.
  caller_ = s.callerCopy;
  if (!tracing_) return;
  setLabel(record_, preCallLabel);
  setValue(record_, 1, TraceValue::text("Pre-Call"));
  write();
}

void SocketFrame::rawHex(int n, const void* data, std::size_t count) {
  value(n, data ? TraceValue::bytes(data, count) : TraceValue());
  record_.FORMAT_FLAGS[n - 1] = 'H';
}

void addressValues(SocketFrame& f, const std::int32_t* socket, const void* address, bool withZeros) {
  f.value(1, hexOf(socket));
  if (!address) return;
  sockaddr_in a;
  // Copied out because the caller's area need not be aligned for sockaddr_in; all 16 bytes are
  // read.
  std::memcpy(&a, address, sizeof a);
  f.value(2, TraceValue::hex(a.sin_family));
  // Port 80 is stored as the bytes 00 50, and ntohs makes it X'50'.
  f.value(3, TraceValue::hex(ntohs(a.sin_port)));
  f.value(4, TraceValue::hex(static_cast<std::int32_t>(ntohl(a.sin_addr.s_addr))));
  if (withZeros) f.value(5, TraceValue::bytes(a.sin_zero, sizeof a.sin_zero));
}

}  // namespace qv::winapi
