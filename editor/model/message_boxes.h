// QVE-WMSG, QVE-EMSG and QVE-XMSG: the editor's information, internal-error and cannot-comply
// boxes, each up to three caller lines with the box's own title and closing line.
#pragma once

#include <string_view>

#include "common/record_layout.h"

namespace qv::model {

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

}  // namespace qv::model
