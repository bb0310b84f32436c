// The texts of the profile's fault boxes, one row per fault, shown as the services call's message
// box with "OK" only, an exclamation icon and no owner.
#include "editor/base/profile_messages.h"

#include <array>

#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_calls.h"

namespace qv::profile {
namespace {

struct FaultText {
  std::string_view first;  // before the path
  std::string_view last;   // after it
};

// In the order of ProfileFault.
constexpr std::array<FaultText, 5> kFaultTexts = {{
    {"The profile path is longer than 255 characters:",
     "The profile was not read; the editor works with the default settings."},
    {"The profile path is longer than 255 characters:", "The profile was not written."},
    {"The profile could not be written; no new file could be created beside", "The file is unchanged."},
    {"The profile could not be written completely to a new file beside", "The file is unchanged."},
    {"The profile was written, but the new file could not replace", "The file is unchanged."},
}};

constexpr std::string_view kTitle = "Application Profile";

}  // namespace

void reportProfileFault(ProfileFault fault, std::string_view path) {
  const FaultText& text = kFaultTexts[static_cast<std::size_t>(fault)];
  // A longer path shows its first 200 characters.
  wapi::messageBox({.caption = kTitle,
                    .lines = {text.first, path, text.last},
                    .buttons = services::kButtonsOk,
                    .icon = services::kIconExclamation});
}

}  // namespace qv::profile
