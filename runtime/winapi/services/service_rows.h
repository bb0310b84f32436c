// One row per function code of the services call: the service behind it, where it runs when the
// process is a server job, and the bytes of each buffer that travel when it goes to the client.
#pragma once

#include <cstdint>

#include "runtime/winapi/services/service_call.h"

namespace qv::services {

// Where a call runs in a server job; outside one every call runs where it is made.
enum class JobRule : std::uint8_t {
  Local,            // always in the calling process
  Forwarded,        // on the user's machine, unless the caller asked for the job with the marker
  AlwaysForwarded,  // on the user's machine whatever the caller asked
  OwnTransfer,      // in the job, which fetches its file from the user's machine itself
};

// The bytes of one buffer that travel with a forwarded call: a fixed count, or the int32 at
// `offset` of the caller's buffer `source`, which may not exceed `largest`. A buffer the code does
// not use travels as one byte.
struct TravelLength {
  std::int32_t bytes = 1;
  std::int8_t source = -1;  // -1: the fixed count
  std::int16_t offset = 0;
  std::int32_t largest = 0;
  bool clearedFirst = false;  // an answer area the client fills: sent as X'00'

  constexpr TravelLength() = default;
  constexpr TravelLength(std::int32_t fixed) : bytes(fixed) {}  // NOLINT: rows read as numbers
  constexpr TravelLength(int from, int at, std::int32_t most, bool cleared)
      : bytes(0), source(static_cast<std::int8_t>(from)), offset(static_cast<std::int16_t>(at)), largest(most),
        clearedFirst(cleared) {}
};

// The count at `offset` of buffer `source` (0 for A), bounded by the largest area the service
// allows there.
constexpr TravelLength countAt(int source, int offset, std::int32_t largest = kServiceBufferSize) {
  return TravelLength(source, offset, largest, false);
}
// The same, for an answer area that goes out cleared.
constexpr TravelLength clearedCountAt(int source, int offset) {
  return TravelLength(source, offset, kServiceBufferSize, true);
}

struct ServiceRow {
  std::int16_t code;
  Service service;
  JobRule rule;
  TravelLength lengths[6] = {};  // buffers A to F
};

// The row of a function code; nullptr for a code that names no service.
const ServiceRow* serviceRowFor(std::int16_t functionCode);

}  // namespace qv::services
