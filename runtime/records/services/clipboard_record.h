// CLIPBOARD-RECORD of the clipboard services: a block of bytes put on, got from or looked for on
// the clipboard under a private format named by the caller.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::services {

#pragma pack(push, 1)
// CLIPBOARD-RECORD, buffer A; buffer B is the caller's data area, which may exceed 32004 bytes.
struct ClipboardRecord {
  std::int32_t CLIPBOARD_OWNER;        // window that opens the clipboard, 0 for none
  char CLIPBOARD_FORMAT_NAME[8];       // trailing blanks end it
  std::int32_t CLIPBOARD_BUFFER_SIZE;  // put: bytes of B to put; get: room in B
  std::int32_t CLIPBOARD_DATA_SIZE;    // get: size of the data found
};
#pragma pack(pop)
QV_RECORD_SIZE(ClipboardRecord, 20);
QV_FIELD_AT(ClipboardRecord, CLIPBOARD_FORMAT_NAME, 4);
QV_FIELD_AT(ClipboardRecord, CLIPBOARD_BUFFER_SIZE, 12);
QV_FIELD_AT(ClipboardRecord, CLIPBOARD_DATA_SIZE, 16);

}  // namespace qv::services
