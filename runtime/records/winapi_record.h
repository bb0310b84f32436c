// WINAPI-RECORD: the control record of a services call. Bytes 4 to 262 have the layout of
// RC-INFO-RECORD, so the record itself receives the kept error after a failed service.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)
struct WinapiRecord {
  std::int32_t STATUS;          // 0 the service failed, otherwise success
  std::int32_t ERROR_CODE;
  char MESSAGE[255];
  std::int16_t FUNCTION_CODE;
};
#pragma pack(pop)
QV_RECORD_SIZE(WinapiRecord, 265);
QV_FIELD_AT(WinapiRecord, MESSAGE, 8);
QV_FIELD_AT(WinapiRecord, FUNCTION_CODE, 263);

// The status with which a server job asks for a forwardable service to run in the job itself.
inline constexpr std::int32_t kRunHereMarker = -773077064;

// Each WINAPI-BUFFER as the services program declares it; no size from a record may reach past it.
inline constexpr std::int32_t kServiceBufferSize = 32004;

}  // namespace qv
