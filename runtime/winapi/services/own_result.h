// A service's own result: the status, error code and message that reach the caller as the service
// set them, without the common end of the services call.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/winapi/services/service_call.h"

namespace qv::services {

// The message is blank-padded to its 255 bytes.
Outcome ownResult(ServiceCall& call, std::int32_t status, std::int32_t code, std::string_view message);

// A length from the caller's record that would let Windows read or write past the caller's area
// is refused with status 0 and a message before anything is passed on; true when refused.
bool lengthRefused(ServiceCall& call, std::int32_t length, std::int32_t largest);

}  // namespace qv::services
