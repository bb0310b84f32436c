// QVE-WMSG, QVE-EMSG and QVE-XMSG: the editor's information, internal-error and cannot-comply
// boxes, each up to three caller lines with the box's own title and closing line.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/record_layout.h"
#include "runtime/records/services/message_box_record.h"

namespace qv {

#pragma pack(push, 1)
struct MessageRequestBlock {
  char LINE_1[200];  // space-padded; a blank line is left out of the box
  char LINE_2[200];
  char LINE_3[200];
};
#pragma pack(pop)
QV_RECORD_SIZE(MessageRequestBlock, 600);

MessageRequestBlock messageLines(std::string_view line1, std::string_view line2 = {},
                                 std::string_view line3 = {});

// Each shows its box through the services call and returns when the user has clicked "OK": true
// then, false when the box could not be shown.
bool QVE_WMSG(const MessageRequestBlock& request);
bool QVE_EMSG(const MessageRequestBlock& request);
bool QVE_XMSG(const MessageRequestBlock& request);

// The notice that a main panel is edited alone and no other panel beside one, in its warning box.
bool mainPanelNotice();

// The codes of the services call's box that the editor's boxes take and give.
using services::kAnswerNo;
using services::kAnswerOk;
using services::kAnswerYes;
using services::kButtonsYesNo;
using services::kIconExclamation;
using services::kIconInformation;
using services::kIconQuestion;
using services::kIconStop;
// The value of a box that could not be shown.
constexpr std::int16_t kBoxNotShown = -1;

// A task-modal box of the services call with its title, four lines (a blank line is left out),
// the buttons and the icon; returns the answer, kBoxNotShown when the box could not be shown.
std::int16_t askBox(std::string_view title, std::int16_t buttons, std::int16_t icon,
                    const std::array<std::string_view, 4>& lines);

// A box of the editor's own making: its title and four lines (a blank line is left out), "OK"
// only; true when the user clicked it.
bool editorBox(std::string_view title, std::int16_t icon, const std::array<std::string_view, 4>& lines);

}  // namespace qv
