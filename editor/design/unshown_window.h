// A design window that could not be made: the panel call then returns at once without waiting,
// so the controller tells the user instead of asking for it again and again.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv::design {

// The error box for panel `name`, owned by `owner`; it waits for the user's OK.
void reportUnshownWindow(std::string_view name, std::int32_t owner);

}  // namespace qv::design
