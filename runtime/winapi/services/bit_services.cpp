// Services 1016 and 1017, FUNC-BIT-PACK and FUNC-BIT-UNPACK: up to 40 flag bytes in buffer B
// packed into the bits of buffer C, first flag in the most significant bit, and back.
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {
namespace {

// The packing entries end the program on a count below 1, and the records hold 40 flags: such a
// count is the caller's error, reported without touching the error code.
bool countRefused(ServiceCall& call, std::int16_t count) {
  if (count >= 1 && count <= kLargestBitCount) return false;
  call.record.STATUS = 0;
  setText(call.record.MESSAGE, "Illegal Bit count");
  return true;
}

}  // namespace

Outcome bitPackService(ServiceCall& call) {
  const std::int16_t count = call.buffer<std::int16_t>(0);
  if (countRefused(call, count)) return Outcome::OwnResult;
  QX_BITPACK(&call.trace.block(), &count, &call.buffer<char>(1), &call.buffer<char>(2));
  return Outcome::Done;
}

Outcome bitUnpackService(ServiceCall& call) {
  const std::int16_t count = call.buffer<std::int16_t>(0);
  if (countRefused(call, count)) return Outcome::OwnResult;
  QX_BITUNPACK(&call.trace.block(), &count, &call.buffer<char>(1), &call.buffer<char>(2));
  return Outcome::Done;
}

}  // namespace qv::services
