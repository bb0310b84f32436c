// Service 80, FUNC-MESSAGE-BOX: a message box of up to four lines with the buttons, icon, default
// button and modality the caller chooses; the answer comes back as the caller's button code.
#include "runtime/winapi/services/service_rows.h"

#include <windows.h>

#include <array>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {


std::int32_t buttonStyle(std::int16_t set) {
  switch (set) {
    case 2: return MB_OKCANCEL;
    case 3: return MB_RETRYCANCEL;
    case 4: return MB_YESNO;
    case 5: return MB_YESNOCANCEL;
    case 6:
    case 7: return MB_ABORTRETRYIGNORE;
    default: return MB_OK;
  }
}

std::int32_t iconStyle(std::int16_t icon) {
  constexpr std::array<std::int32_t, 4> kIcons = {MB_ICONINFORMATION, MB_ICONEXCLAMATION, MB_ICONQUESTION,
                                                  MB_ICONSTOP};
  return icon >= 0 && icon < 4 ? kIcons[icon] : 0;
}

std::int32_t defaultButtonStyle(std::int16_t button) {
  constexpr std::array<std::int32_t, 4> kDefaults = {MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3, MB_DEFBUTTON4};
  return button >= 0 && button < 4 ? kDefaults[button] : MB_DEFBUTTON1;
}

std::int32_t modalityStyle(std::int16_t modality) {
  switch (modality) {
    case kTaskModal: return MB_TASKMODAL;
    case kSystemModal: return MB_SYSTEMMODAL;
    default: return MB_APPLMODAL;
  }
}

// The caller's code for the button that closed the box; kAnswerNotShown for anything else.
std::int16_t answerOf(std::int32_t windowsButton) {
  switch (windowsButton) {
    case IDABORT: return kAnswerAbort;
    case IDCANCEL: return kAnswerCancel;
    case IDIGNORE: return kAnswerIgnore;
    case IDNO: return kAnswerNo;
    case IDOK: return kAnswerOk;
    case IDRETRY: return kAnswerRetry;
    case IDYES: return kAnswerYes;
    default: return kAnswerNotShown;
  }
}

// Line 1, then each further line on a line of its own; a line whose first byte is NUL is left out
// and leaves a space in its place.
std::string messageText(const MessageBoxRecord& r) {
  const char* lines[4] = {r.LINE_1, r.LINE_2, r.LINE_3, r.LINE_4};
  std::string text;
  for (int i = 0; i < 4; ++i) {
    const std::string closed = closedText(lines[i], sizeof r.LINE_1);
    if (i > 0) text += closed[0] != '\0' ? '\r' : ' ';
    text += untilNul(closed.data(), closed.size());
  }
  return text;
}

}  // namespace

Outcome messageBoxService(ServiceCall& call) {
  auto& box = call.buffer<MessageBoxRecord>(0);
  const std::string caption = closedText(box.CAPTION, sizeof box.CAPTION);
  const std::string text = messageText(box);
  std::int32_t style = 0;
  for (std::int32_t part : {buttonStyle(box.BUTTONS), iconStyle(box.ICON), defaultButtonStyle(box.DEFAULT_BUTTON),
                            modalityStyle(box.MODALITY)}) {
    QX_OR(&call.trace.block(), &part, &style);
  }
  std::int32_t pressed = 0;
  QX_MESSAGEBOX(&call.trace.block(), &box.OWNER, text.c_str(), caption.c_str(), &style, &pressed);

  call.record.ERROR_CODE = 0;
  std::memset(call.record.MESSAGE, 0, sizeof call.record.MESSAGE);
  box.ANSWER = answerOf(pressed);
  if (box.ANSWER != kAnswerNotShown) return Outcome::Done;
  call.record.STATUS = 0;
  call.record.ERROR_CODE = 10;
  setText(call.record.MESSAGE, "API-CALL FAILED - BAD HWND");
  return Outcome::OwnResult;
}

}  // namespace qv::services
