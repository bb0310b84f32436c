// The function codes of the services call as data, made from service_list.inc: each code's constant,
// its name, the size of its record, where it runs in a server job and the bytes that travel.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/records/services/clipboard_record.h"
#include "runtime/records/services/desktop_records.h"
#include "runtime/records/services/dialog_records.h"
#include "runtime/records/services/file_records.h"
#include "runtime/records/services/ini_file_record.h"
#include "runtime/records/services/internet_records.h"
#include "runtime/records/services/launch_records.h"
#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/printer_records.h"
#include "runtime/records/services/registry_record.h"
#include "runtime/records/services/shortcut_record.h"
#include "runtime/records/services/system_items.h"
#include "runtime/records/winapi_record.h"

namespace qv::services {

#define QV_SERVICE(name, code, service, record, rule, ...) inline constexpr std::int16_t kFunction##name = code;
#include "runtime/records/services/service_list.inc"
#undef QV_SERVICE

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
  constexpr bool fixed() const { return source < 0; }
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

struct ServiceFacts {
  std::int16_t code;
  std::string_view name;
  std::int32_t recordSize;  // of what the service lays over buffer A
  JobRule rule;
  TravelLength lengths[6] = {};  // buffers A to F
};

inline constexpr ServiceFacts kServiceFacts[] = {
#define QV_SERVICE(name, code, service, record, rule, ...) \
  {code, #name, static_cast<std::int32_t>(sizeof(record)), JobRule::rule, {__VA_ARGS__}},
#include "runtime/records/services/service_list.inc"
#undef QV_SERVICE
};

// The facts of a function code; nullptr for a code that names no service.
constexpr const ServiceFacts* serviceFactsFor(std::int16_t functionCode) {
  for (const ServiceFacts& facts : kServiceFacts) {
    if (facts.code == functionCode) return &facts;
  }
  return nullptr;
}

namespace detail {

// Each code once; what travels of a forwarded call's buffer A is a fixed count that holds the
// record, and a count the caller's record gives lies inside that record.
constexpr bool serviceListHolds() {
  for (const ServiceFacts& a : kServiceFacts) {
    for (const ServiceFacts& b : kServiceFacts) {
      if (&a != &b && a.code == b.code) return false;
    }
    const bool travels = a.rule == JobRule::Forwarded || a.rule == JobRule::AlwaysForwarded;
    if (travels && (!a.lengths[0].fixed() || a.lengths[0].bytes < a.recordSize)) return false;
    for (const TravelLength& t : a.lengths) {
      if (t.source == 0 && t.offset + 4 > a.recordSize) return false;
    }
  }
  return true;
}

}  // namespace detail

static_assert(detail::serviceListHolds(), "service_list.inc: a code twice, or lengths its records do not hold");

}  // namespace qv::services
