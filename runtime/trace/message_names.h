// The table of window-message names with which trace lines name a message: the Windows messages
// of windows and common controls and the runtime's own private messages, in order of number.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qv {

struct MessageName {
  char noiseClass;        // '0' ordinary, '1' frequent (not traced by window procedures), '2' timer
  std::string_view name;  // at most 20 characters
  std::int32_t number;
};

std::span<const MessageName> messageNames();

// Binary search by message number; nothing when the table does not hold the number (a registered
// window message, for instance). Where two names share a number either may be found.
const MessageName* findMessage(std::int32_t message);

}  // namespace qv
