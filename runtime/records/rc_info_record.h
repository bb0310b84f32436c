// RC-INFO-RECORD: the last kept Windows error code and its system text, as QK_GET_RC_INFO hands
// them out. The services call passes its own control record here, whose bytes 4 to 262 match.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)
struct RcInfoRecord {
  char CALLER_AREA[4];          // not touched
  std::int32_t ERROR_CODE;
  char ERROR_TEXT[255];         // blank-padded, CR LF kept
  char CALLER_TAIL[2];          // not touched
};
#pragma pack(pop)
QV_RECORD_SIZE(RcInfoRecord, 265);
QV_FIELD_AT(RcInfoRecord, ERROR_CODE, 4);
QV_FIELD_AT(RcInfoRecord, ERROR_TEXT, 8);

}  // namespace qv
