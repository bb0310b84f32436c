// The editor's boxes: one message box of the services call each, OK only, task-modal, no owner.
#include "floor/message_boxes.h"

#include <cstdint>

#include "common/fixed_text.h"
#include "runtime/records/services/service_calls.h"

namespace qv {
namespace {

// What sets the three boxes apart. The closing line takes the fourth and last line of the box,
// which is why a request carries three.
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

// The common path of the three entries: the request's lines go on at their full 200 characters,
// padding included, since a padded field need not hold a NUL to end it. A line of blanks only is
// dropped later, in askBox.
bool show(const BoxKind& kind, const MessageRequestBlock& request) {
  constexpr std::size_t kWidth = sizeof request.LINE_1;
  return editorBox(kind.title, kind.icon,
                   {std::string_view(request.LINE_1, kWidth), std::string_view(request.LINE_2, kWidth),
                    std::string_view(request.LINE_3, kWidth), kind.closingLine});
}

}  // namespace

std::int16_t askBox(std::string_view title, std::int16_t buttons, std::int16_t icon,
                    const std::array<std::string_view, 4>& lines) {
  wapi::MessageBoxRequest box{.caption = title, .buttons = buttons, .icon = icon, .modality = services::kTaskModal};
  // A blank line goes in as X'00', which the services call leaves out of the box.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!isBlank(lines[i])) box.lines[i] = lines[i];
  const wapi::MessageBoxAnswer answer = wapi::messageBox(box);
  // A failed call gives -1 where a button code would stand; a caller that tells answers apart has
  // to allow for it.
  return answer ? answer.button : kBoxNotShown;
}

bool editorBox(std::string_view title, std::int16_t icon, const std::array<std::string_view, 4>& lines) {
  return askBox(title, services::kButtonsOk, icon, lines) == kAnswerOk;
}

// The block starts uninitialised; the three calls fill all its 600 bytes. A line left out is an
// empty view and becomes blanks, and text beyond 200 characters is cut.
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

// Only tells the user: nothing is closed or refused here, and the result says whether the box was
// shown and confirmed, not whether editing may go on.
bool mainPanelNotice() {
  return QVE_WMSG(messageLines("Notice:  You can not edit another panel while",
                               "   you are editing a main panel and vise versa",
                               "You must close all panels before switching types."));
}

}  // namespace qv
