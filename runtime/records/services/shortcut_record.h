// SHORTCUT-RECORD of the shortcut service: a shell shortcut file saved as folder\name.lnk.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::services {

#pragma pack(push, 1)
// SHORTCUT-RECORD, buffer A of function 1013.
struct ShortcutRecord {
  std::int32_t SHOW_COMMAND;  // the Windows show values 0 to 7; any other becomes 1
  char NAME[50];              // the file name without ".lnk"
  char FOLDER[250];           // X'00' first: the user's desktop, whose path is written back here
  char WORKING_DIRECTORY[250];
  char TARGET[250];
  char ARGUMENTS[250];
  char ICON_FILE[250];      // all X'00': the target's own icon
  std::int32_t ICON_INDEX;  // 0 becomes 1
};
#pragma pack(pop)
QV_RECORD_SIZE(ShortcutRecord, 1308);
QV_FIELD_AT(ShortcutRecord, NAME, 4);
QV_FIELD_AT(ShortcutRecord, FOLDER, 54);
QV_FIELD_AT(ShortcutRecord, WORKING_DIRECTORY, 304);
QV_FIELD_AT(ShortcutRecord, TARGET, 554);
QV_FIELD_AT(ShortcutRecord, ARGUMENTS, 804);
QV_FIELD_AT(ShortcutRecord, ICON_FILE, 1054);
QV_FIELD_AT(ShortcutRecord, ICON_INDEX, 1304);

}  // namespace qv::services
