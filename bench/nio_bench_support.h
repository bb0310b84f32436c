// What the transport's benchmarks share: the median of five timed runs and the start-up of Windows
// Sockets; their links are the typed links of the socket layer.
#pragma once

#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <functional>

#include "bench/bench_timing.h"
#include "runtime/records/nio_link.h"

namespace qv::bench {

inline constexpr int kRuns = 5;

inline double medianSeconds(const std::function<void()>& work) { return medianSeconds(kRuns, work); }

// Windows Sockets started once for the benchmark through a record of its own (code 90).
inline void startSockets() {
  NioLink start;
  start.startSockets();
}

}  // namespace qv::bench
