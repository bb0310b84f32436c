// The small records of the transport's entries: SOCKET-ERROR-RECORD of the socket error texts and
// BASE64-CONTROL-RECORD of the Base64 encoder.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv {

#pragma pack(push, 1)

struct SocketErrorRecord {
  std::int32_t ERROR_CODE;        // the code to describe, and the code described
  char ERROR_TEXT[100];           // its name and sentence, blank-padded
};
QV_RECORD_SIZE(SocketErrorRecord, 104);

struct Base64ControlRecord {
  std::int32_t INPUT_LENGTH;
  std::int32_t OUTPUT_SIZE;       // characters the output area can take
  std::int32_t OUTPUT_COUNT;      // characters written, or -1 when nothing was encoded
  char SPARE_1;
  char SPARE_2[5];
};
QV_RECORD_SIZE(Base64ControlRecord, 18);
QV_FIELD_AT(Base64ControlRecord, OUTPUT_COUNT, 8);

#pragma pack(pop)

}  // namespace qv
