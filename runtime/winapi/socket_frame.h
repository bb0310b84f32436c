// The frame of the Winsock wrapper program QV_WSA around each Windows Sockets call: its own
// registration and trace state, the "Pre-Call" line, and the socket error kept at every failure.
#pragma once

#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "runtime/records/debug_records.h"
#include "runtime/records/trace_line.h"
#include "runtime/winapi/items.h"

namespace qv::winapi {

// The one state of the Winsock wrapper program for the whole process. It is apart from the general
// wrappers' state: QX_GETLASTERROR never sees a socket error, and QV_WSA traces by its own state.
struct SocketWrapperState {
  SocketWrapperState();
  DebugBlock own;             // "QV_WSA"
  DebugBlock callerCopy;      // the caller's block, copied at each call while tracing
  std::int32_t keptCode = 0;  // WSAGetLastError of the latest failed call, 0 after a success
};
SocketWrapperState& socketWrapperState();

// Registers QV_WSA with the debug registry while it is not registered.
void registerSocketWrappers();
bool socketTracing();

// A failure inside a Winsock entry's body ends the entry there, its items as they stand: the only
// failure a body can meet is a failed allocation, which becomes the kept socket error.
void socketEntryFailed() noexcept;

// Completes a line with the QV_WSA header, naming the given caller, and writes it.
void writeSocketLine(LogRecord& record, const DebugBlock* caller);

// One call of a calling entry: the kept code cleared, QV_WSA registered, the caller's block copied
// and the pre-call line written while tracing.
class SocketFrame {
 public:
  SocketFrame(const DebugBlock* caller, std::string_view preCallLabel);
  // The caller finds the call's own error after the entry, whatever the trace lines did meanwhile.
  ~SocketFrame() { WSASetLastError(callError_); }
  SocketFrame(const SocketFrame&) = delete;
  SocketFrame& operator=(const SocketFrame&) = delete;

  bool tracing() const { return tracing_; }
  bool callerTracing() const { return isTraceState(caller_.DEBUG_STATE, '2'); }
  LogRecord& record() { return record_; }
  void value(int n, const TraceValue& v) { setValue(record_, n, v); }
  // The item's first bytes as they stand, shown by the event log in hexadecimal.
  void rawHex(int n, const void* data, std::size_t count);

  // Runs the Windows Sockets call and takes its error right after it.
  template <class F>
  auto callOut(F&& f) -> decltype(f()) {
    WSASetLastError(0);
    auto result = f();
    callError_ = WSAGetLastError();
    return result;
  }
  // The Windows Sockets function called with the caller's items (see items.h).
  template <auto Fn, class... Items>
  auto call(Items... items) {
    return callOut([&] { return invokeWithItems<Fn>(items...); });
  }
  int callError() const { return callError_; }

  // The ending of every calling entry: a failure keeps the call's error; while tracing, `values`
  // fills the result line, which carries the success or the failure label.
  template <class Values>
  void complete(bool ok, std::string_view successLabel, std::string_view failureLabel, Values&& values) {
    if (!ok) socketWrapperState().keptCode = callError_;
    if (!tracing_) return;
    blankRecord(record_);
    values();
    setLabel(record_, ok ? successLabel : failureLabel);
    write();
  }
  void complete(bool ok, std::string_view successLabel, std::string_view failureLabel) {
    complete(ok, successLabel, failureLabel, [] {});
  }
  void write() { writeSocketLine(record_, &caller_); }

 private:
  bool tracing_;
  int callError_ = 0;
  DebugBlock caller_;
  LogRecord record_;
};

// Values of the result lines: an item as a number, or flagged for hexadecimal; blank without an item.
inline TraceValue numberOf(const std::int32_t* item) { return item ? TraceValue::number(*item) : TraceValue(); }
inline TraceValue hexOf(const std::int32_t* item) { return item ? TraceValue::hex(*item) : TraceValue(); }

// The values of a line about a socket address: the socket, then the address's family, port and
// IPv4 address (port and address in host order) and, `withZeros`, its last 8 bytes as they stand.
void addressValues(SocketFrame& f, const std::int32_t* socket, const void* address, bool withZeros);

}  // namespace qv::winapi
