// Services 141 and 142, FUNC-UPPER-CASE and FUNC-LOWER-CASE: as many bytes of buffer B as
// buffer A says, converted in place; the status is the count converted.
#include "runtime/entries.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {
namespace {

template <auto Entry>
Outcome convert(ServiceCall& call) {
  const std::int32_t length = call.buffer<std::int32_t>(0);
  if (lengthRefused(call, length, kLargestCaseText)) return Outcome::OwnResult;
  Entry(&call.buffer<char>(1), &length, &call.record.STATUS);
  return Outcome::Done;
}

}  // namespace

Outcome upperCaseService(ServiceCall& call) {
  return convert<&QK_CHARUPPERBUFF>(call);
}

Outcome lowerCaseService(ServiceCall& call) {
  return convert<&QK_CHARLOWERBUFF>(call);
}

}  // namespace qv::services
