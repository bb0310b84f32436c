// The names of the common-control notifications (WM_NOTIFY codes) that the trace lines of the
// frame windows and the panel window give; one table for all of them.
#pragma once

#include <cstdint>
#include <span>

namespace qv {

struct NotificationName {
  std::int32_t code;
  const char* name;  // the name as the control headers give it, at most 26 characters
};

// The table, sorted by code.
std::span<const NotificationName> notificationNames();

// The name of a notification code; nullptr when the table does not hold it.
const char* notificationName(std::int32_t code);

}  // namespace qv
