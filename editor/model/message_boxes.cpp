// The editor's three boxes: one services call (function 80) each, OK only, task-modal, no owner.
#include "editor/model/message_boxes.h"

#include <cstdint>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/shell/qv_stub.h"
#include "runtime/winapi/winapi_record.h"

namespace qv::model {
namespace {

#pragma pack(push, 1)
// Buffer A of the services call's message box.
struct MessageBoxRequest {
  std::int16_t ANSWER;  // out: 5 OK
  char TITLE[200];
  char LINES[4][200];
  std::int16_t BUTTONS;
  std::int16_t ICON;
  std::int16_t DEFAULT_BUTTON;
  std::int16_t MODALITY;
  std::int32_t OWNER;
  char NOT_USED[10];
};
#pragma pack(pop)
QV_RECORD_SIZE(MessageBoxRequest, 1024);
QV_FIELD_AT(MessageBoxRequest, BUTTONS, 1002);
QV_FIELD_AT(MessageBoxRequest, OWNER, 1010);

constexpr std::int16_t kFunctionMessageBox = 80;
constexpr std::int16_t kButtonsOk = 0;
constexpr std::int16_t kTaskModal = 0;
constexpr std::int16_t kAnswerOk = 5;

struct BoxKind {
  const char* title;
  std::int16_t icon;  // 0 information, 1 exclamation, 3 stop
  const char* closingLine;
};

constexpr BoxKind kInformation{"INFORMATION...", 0, "Program will continue normally... "};
constexpr BoxKind kInternalError{
    "QVEDIT INTERNAL ERROR ", 3,
    "Record above and check documentation before reporting reporting error to BREVLUND."};
constexpr BoxKind kCannotComply{"QVEDIT CANNOT COMPLY", 1, "Operation not possible... "};

bool show(const BoxKind& kind, const MessageRequestBlock& request) {
  MessageBoxRequest box;
  std::memset(&box, 0, sizeof box);
  setText(box.TITLE, kind.title);
  // A blank line goes in as X'00', which the services call leaves out of the box.
  const char* lines[3] = {request.LINE_1, request.LINE_2, request.LINE_3};
  for (int i = 0; i < 3; ++i)
    if (!isBlank(std::string_view(lines[i], sizeof request.LINE_1))) std::memcpy(box.LINES[i], lines[i], 200);
  setText(box.LINES[3], kind.closingLine);
  box.BUTTONS = kButtonsOk;
  box.ICON = kind.icon;
  box.MODALITY = kTaskModal;
  WinapiRecord record;
  std::memset(&record, 0, sizeof record);
  record.FUNCTION_CODE = kFunctionMessageBox;
  QVWINAPI(&record, &box, &box, &box, &box, &box, &box);
  return record.STATUS != 0 && box.ANSWER == kAnswerOk;
}

}  // namespace

MessageRequestBlock messageLines(std::string_view line1, std::string_view line2, std::string_view line3) {
  MessageRequestBlock b;
  setText(b.LINE_1, line1);
  setText(b.LINE_2, line2);
  setText(b.LINE_3, line3);
  return b;
}

bool QVE_WMSG(const MessageRequestBlock& request) {
  return show(kInformation, request);
}
bool QVE_EMSG(const MessageRequestBlock& request) {
  return show(kInternalError, request);
}
bool QVE_XMSG(const MessageRequestBlock& request) {
  return show(kCannotComply, request);
}

}  // namespace qv::model
