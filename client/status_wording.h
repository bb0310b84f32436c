// What the menu window says for the status of a login reply, and what the client does beside it.
#pragma once

#include <string>
#include <string_view>

namespace qv::client {

enum class StatusAction {
  kNone,            // the text alone, in the status bar with a beep
  kOpenUpdatePage,  // no text: the update page opens and the client ends
  kShuttingDown,    // then the "SERVER IS SHUTTING DOWN: " box, and the client ends
};

struct StatusWording {
  std::string text;
  StatusAction action = StatusAction::kNone;
};

// The wording of a refused login's status ("0000" is not worded); unknown ones read
// "UNKNOWN STATUS " and the status.
StatusWording statusWording(std::string_view status);

}  // namespace qv::client
