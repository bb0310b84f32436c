// The services' own results.
#include "runtime/winapi/services/own_result.h"

#include <string>

#include "common/fixed_text.h"

namespace qv::services {

Outcome ownResult(ServiceCall& call, std::int32_t status, std::int32_t code, std::string_view message) {
  call.record.STATUS = status;
  call.record.ERROR_CODE = code;
  setText(call.record.MESSAGE, message);
  return Outcome::OwnResult;
}

// True means the refusal is already in the record, so the caller only has to return
// Outcome::OwnResult. Both bounds are allowed: with a largest of 100, 0 and 100 pass, -1 and 101
// do not.
bool lengthRefused(ServiceCall& call, std::int32_t length, std::int32_t largest) {
  if (length >= 0 && length <= largest) return false;
  ownResult(call, 0, 0,
            "Length not allowed: " + std::to_string(length) + " (0 to " + std::to_string(largest) + ")");
  return true;
}

}  // namespace qv::services
