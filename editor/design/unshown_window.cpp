// A design window that could not be made, told to the user.
#include "editor/design/unshown_window.h"

#include <string>

#include "runtime/records/services/message_box_record.h"
#include "runtime/records/services/service_calls.h"

namespace qv::design {

void reportUnshownWindow(std::string_view name, std::int32_t owner) {
  wapi::messageBox({.caption = "Panel Error",
                    .lines = {"The design window of panel " + std::string(name) + " could not be made.",
                              "The panel is closed."},
                    .buttons = services::kButtonsOk,
                    .icon = services::kIconStop,
                    .owner = owner});
}

}  // namespace qv::design
