// The editor's boxes: one services call (function 80) each, OK only, task-modal, no owner.
#include "editor/model/message_boxes.h"

#include <cstdint>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/shell/qv_stub.h"
#include "runtime/records/winapi_record.h"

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
// The packed fields add up without gaps: 2 + 200 + 4 × 200 puts BUTTONS at 1002, four 2-byte
// values put OWNER at 1010, and 4 + 10 more bytes end the record at 1024.
QV_RECORD_SIZE(MessageBoxRequest, 1024);
QV_FIELD_AT(MessageBoxRequest, BUTTONS, 1002);
QV_FIELD_AT(MessageBoxRequest, OWNER, 1010);

constexpr std::int16_t kFunctionMessageBox = 80;
constexpr std::int16_t kButtonsOk = 0;
constexpr std::int16_t kTaskModal = 0;

// What differs between the three boxes. The closing line takes the fourth row, which is why a
// caller's request has only three.
struct BoxKind {
  const char* title;
  std::int16_t icon;
  const char* closingLine;
};

constexpr BoxKind kInformation{"INFORMATION...", kIconInformation, "Program will continue normally... "};
constexpr BoxKind kInternalError{
    "QVEDIT INTERNAL ERROR ", kIconStop,
    "Record above and check documentation before reporting reporting error to BREVLUND."};
constexpr BoxKind kCannotComply{"QVEDIT CANNOT COMPLY", kIconExclamation, "Operation not possible... "};

// The request's lines are space-padded and need not hold a NUL, so each is passed with its full
// width of 200 instead of as a C string.
bool show(const BoxKind& kind, const MessageRequestBlock& request) {
  constexpr std::size_t kWidth = sizeof request.LINE_1;
  return editorBox(kind.title, kind.icon,
                   {std::string_view(request.LINE_1, kWidth), std::string_view(request.LINE_2, kWidth),
                    std::string_view(request.LINE_3, kWidth), kind.closingLine});
}

}  // namespace

std::int16_t askBox(std::string_view title, std::int16_t buttons, std::int16_t icon,
                    const std::array<std::string_view, 4>& lines) {
  MessageBoxRequest box;
  // Clearing first matters: DEFAULT_BUTTON and OWNER are not set below and stay 0, and a skipped
  // line stays X'00'.
  std::memset(&box, 0, sizeof box);
  setText(box.TITLE, title);
  // A blank line goes in as X'00', which the services call leaves out of the box.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!isBlank(lines[i])) setText(box.LINES[i], lines[i]);
  box.BUTTONS = buttons;
  box.ICON = icon;
  box.MODALITY = kTaskModal;
  WinapiRecord record;
  std::memset(&record, 0, sizeof record);
  record.FUNCTION_CODE = kFunctionMessageBox;
  // The one request block stands in all six buffer positions; the answer is read back from it
  // afterwards.
  QVWINAPI(&record, &box, &box, &box, &box, &box, &box);
  // ANSWER counts only when STATUS is non-zero; otherwise it may still be the 0 from the clearing,
  // so kBoxNotShown is returned instead.
  return record.STATUS != 0 ? box.ANSWER : kBoxNotShown;
}

bool editorBox(std::string_view title, std::int16_t icon, const std::array<std::string_view, 4>& lines) {
  return askBox(title, kButtonsOk, icon, lines) == kAnswerOk;
}

// The block starts uninitialised, so all three fields are set even when a caller passes only
// line1; an omitted line arrives as an empty view.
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
