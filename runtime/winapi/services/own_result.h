// A service's own result: status, code and message set by the service itself, which the common end
// of the services call leaves as they are.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"
#include "runtime/winapi/services/service_call.h"

namespace qv::services {

// Status 0 with the service's own code and message, the message blank-padded.
inline Outcome ownFailure(ServiceCall& call, std::string_view message, std::int32_t code = 0) {
  call.record.STATUS = 0;
  call.record.ERROR_CODE = code;
  setText(call.record.MESSAGE, message);
  return Outcome::OwnResult;
}

}  // namespace qv::services
