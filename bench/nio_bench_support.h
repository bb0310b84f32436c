// What the transport's benchmarks share: the median of five timed runs, a fresh connection record,
// one QV_NIO call on it, and the start-up of Windows Sockets.
#pragma once

#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <cstring>
#include <functional>

#include "bench/bench_timing.h"
#include "runtime/entries.h"
#include "runtime/records/connection_record.h"

namespace qv::bench {

inline constexpr int kRuns = 5;

inline double medianSeconds(const std::function<void()>& work) { return medianSeconds(kRuns, work); }

inline NioConnectionRecord newRecord() {
  NioConnectionRecord r;
  std::memset(&r, 0, sizeof r);
  std::memset(r.NIO_HOST, ' ', sizeof r.NIO_HOST);
  std::memset(r.NIO_ADDRESS, ' ', sizeof r.NIO_ADDRESS);
  r.NIO_WINSOCK_STATE = 'S';
  r.NIO_RECEIVE_BUFFER = qv::kNoFrameBuffer;
  r.NIO_SEND_BUFFER = qv::kNoFrameBuffer;
  return r;
}

inline void nio(NioConnectionRecord& r, std::int16_t code, void* data = nullptr) {
  r.NIO_FUNCTION = code;
  QV_NIO(&r, data);
}

// Windows Sockets started once for the benchmark through a record of its own (code 90).
inline void startSockets() {
  NioConnectionRecord start = newRecord();
  start.NIO_WINSOCK_STATE = ' ';
  nio(start, 90);
}

}  // namespace qv::bench
