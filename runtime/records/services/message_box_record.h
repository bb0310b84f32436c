// MESSAGE-BOX-RECORD, buffer A of the services call's message box: the caption, up to four lines,
// the buttons, icon, default button and modality asked for, and the button the user clicked.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::services {

#pragma pack(push, 1)
// MESSAGE-BOX-RECORD, buffer A of function 80.
struct MessageBoxRecord {
  std::int16_t ANSWER;          // 0 Abort, 1 Cancel, 3 Ignore, 4 No, 5 OK, 6 Retry, 8 Yes; 100 not shown
  char CAPTION[200];
  char LINE_1[200];
  char LINE_2[200];
  char LINE_3[200];
  char LINE_4[200];
  std::int16_t BUTTONS;         // 0 OK, 2 OK/Cancel, 3 Retry/Cancel, 4 Yes/No, 5 Yes/No/Cancel, 6 and 7 Abort/Retry/Ignore
  std::int16_t ICON;            // 0 information, 1 exclamation, 2 question, 3 stop
  std::int16_t DEFAULT_BUTTON;  // 0 first to 3 fourth
  std::int16_t MODALITY;        // 0 task-modal, 1 application-modal, 2 system-modal
  std::int32_t OWNER;
  char NOT_USED[10];
};
#pragma pack(pop)
QV_RECORD_SIZE(MessageBoxRecord, 1024);
QV_FIELD_AT(MessageBoxRecord, LINE_1, 202);
QV_FIELD_AT(MessageBoxRecord, BUTTONS, 1002);
QV_FIELD_AT(MessageBoxRecord, OWNER, 1010);

}  // namespace qv::services
