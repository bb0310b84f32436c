// Services 137 and 138, FUNC-GET-ENVIRONMENT-VARIABLE and FUNC-SET-ENVIRONMENT-VARIABLE: one
// variable of the process environment read or set. Buffer A holds the room of the value in C,
// buffer B the variable's name.
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/service_rows.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

std::string variableName(ServiceCall& call) {
  return closedText(&call.buffer<char>(1), kVariableNameWidth);
}

}  // namespace

Outcome getEnvironmentService(ServiceCall& call) {
  const std::int32_t room = call.buffer<std::int32_t>(0);
  if (lengthRefused(call, room, kLargestValueRoom)) return Outcome::OwnResult;
  const std::string name = variableName(call);
  QX_GETENVIRONMENTVARIABLE(&call.trace.block(), name.c_str(), &call.buffer<char>(2), &room,
                            &call.record.STATUS);
  return Outcome::Done;
}

// The value's trailing blanks and control characters within its room become X'00' in the caller's
// area, so a value of spaces is set as the empty value.
Outcome setEnvironmentService(ServiceCall& call) {
  const std::int32_t room = call.buffer<std::int32_t>(0);
  if (lengthRefused(call, room, kLargestValueRoom)) return Outcome::OwnResult;
  char* value = &call.buffer<char>(2);
  closeInPlace(value, static_cast<std::size_t>(room), 0);
  const std::string name = variableName(call);
  const std::string text(untilNul(value, static_cast<std::size_t>(room)));
  QX_SETENVIRONMENTVARIABLE(&call.trace.block(), name.c_str(), text.c_str(), &call.record.STATUS);
  return Outcome::Done;
}

}  // namespace qv::services
