// What the socket layer QV_NIO keeps for the whole process across all connection records: its
// trace equipment, the start-up mode, the open-socket count, the last error, the connect mode, the
// kept crypt record, the pending bytes of framed records and the held ones.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "runtime/records/trace_line.h"
#include "runtime/records/transport_records.h"

namespace qv::net {

// The framed bytes that a receive buffer holds between calls, and the socket they came from. Each
// receive buffer keeps its own, so that the links of one process never mix their bytes.
struct PendingReceive {
  std::int32_t count = 0;
  std::uint32_t socket = 0;
  std::int32_t lastFill = 0;  // bytes the last read brought
  std::int32_t delivered = 0; // the last record's bytes in the caller's area, trimmed zeros included
};

struct NioState {
  NioState();
  ProgramTrace trace;               // "QV_NIO", tracing from state '1'
  bool started = false;             // the first call of the process has been made
  char startupMode = '0';           // 'A' started automatically, 'E' by code 90 or 91
  std::int16_t openSockets = 0;     // sockets listening, connected, accepted or taken over, not yet closed
  SocketErrorRecord lastError;      // reset at the start of every call
  char connectMode = 'B';           // 'B' blocking, 'N' non-blocking (codes 710 and 711)
  std::int32_t switchValue = 0;     // the blocking switch of the call: 1 non-blocking
  void* cryptRecord = nullptr;      // the CRYPT-CONTROL-RECORD given with code 988
  std::map<std::uint32_t, PendingReceive> pending;  // by receive-buffer address
  std::map<std::uint32_t, std::int32_t> held;  // by send-buffer address: bytes built, not sent (held_frames.h)
  // Blocks QV_NIO allocated and has not freed, each with the socket it serves (0 once that socket
  // closed, when the block may serve the record's next connection).
  std::map<std::uint32_t, std::uint32_t> frameBuffers;
};
NioState& nioState();

// The block QV_NIO calls the wrapper entries with.
const DebugBlock* nioBlock();

}  // namespace qv::net
