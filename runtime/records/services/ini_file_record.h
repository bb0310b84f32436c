// INI-FILE-RECORD of the INI file services: one value read or written, or a whole section
// replaced, in a private profile file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/record_layout.h"

namespace qv::services {

// Buffer B, INI-FILE-FILENAME: the file's path, blank-padded.
constexpr std::size_t kIniFileNameWidth = 1023;

#pragma pack(push, 1)
// INI-FILE-RECORD, buffer A of the three services.
struct IniFileRecord {
  char INI_FILE_SECTION[254];
  char INI_FILE_KEY[32];
  char INI_FILE_VALUE[1023];  // the default and the result of a read; the section's entries for 7
  std::int32_t INI_FILE_COUNT;  // characters read; 0 when the file name is missing
};
#pragma pack(pop)
QV_RECORD_SIZE(IniFileRecord, 1313);
QV_FIELD_AT(IniFileRecord, INI_FILE_KEY, 254);
QV_FIELD_AT(IniFileRecord, INI_FILE_VALUE, 286);
QV_FIELD_AT(IniFileRecord, INI_FILE_COUNT, 1309);

}  // namespace qv::services
