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

}  // namespace qv
