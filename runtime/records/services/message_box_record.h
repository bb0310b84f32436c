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

// The codes of the record's items.
inline constexpr std::int16_t kButtonsOk = 0;
inline constexpr std::int16_t kButtonsOkCancel = 2;
inline constexpr std::int16_t kButtonsRetryCancel = 3;
inline constexpr std::int16_t kButtonsYesNo = 4;
inline constexpr std::int16_t kButtonsYesNoCancel = 5;
inline constexpr std::int16_t kButtonsAbortRetryIgnore = 6;
inline constexpr std::int16_t kIconInformation = 0;
inline constexpr std::int16_t kIconExclamation = 1;
inline constexpr std::int16_t kIconQuestion = 2;
inline constexpr std::int16_t kIconStop = 3;
inline constexpr std::int16_t kTaskModal = 0;
inline constexpr std::int16_t kApplicationModal = 1;
inline constexpr std::int16_t kSystemModal = 2;
inline constexpr std::int16_t kAnswerAbort = 0;
inline constexpr std::int16_t kAnswerCancel = 1;
inline constexpr std::int16_t kAnswerIgnore = 3;
inline constexpr std::int16_t kAnswerNo = 4;
inline constexpr std::int16_t kAnswerOk = 5;
inline constexpr std::int16_t kAnswerRetry = 6;
inline constexpr std::int16_t kAnswerYes = 8;
inline constexpr std::int16_t kAnswerNotShown = 100;

}  // namespace qv::services
