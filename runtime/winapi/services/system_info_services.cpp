// Services 58, 67, 139, 140, 147 and 151: the Windows version and directory, the computer and
// user names, the system time and the process's command line.
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {
namespace {

// A name read into buffer A with the room that its record gives it.
template <auto Entry>
Outcome nameService(ServiceCall& call, std::size_t room) {
  std::int32_t size = static_cast<std::int32_t>(room);
  Entry(&call.trace.block(), &call.buffer<char>(0), &size, &call.record.STATUS);
  return Outcome::Done;
}

}  // namespace

Outcome versionService(ServiceCall& call) {
  char* version = &call.buffer<char>(0);
  const std::int32_t size = kVersionRecordWidth;
  std::memcpy(version, &size, sizeof size);
  QX_GETVERSIONEX(&call.trace.block(), version, &call.record.STATUS);
  return Outcome::Done;
}

// Buffer B: the room in A; buffer C: what Windows answered, the room needed when B is too small.
Outcome windowsDirectoryService(ServiceCall& call) {
  const std::int32_t& room = call.buffer<std::int32_t>(1);
  std::int32_t& length = call.buffer<std::int32_t>(2);
  QX_GETWINDOWSDIRECTORY(&call.trace.block(), &call.buffer<char>(0), &room, &length);
  call.record.STATUS = length;
  if (length <= room) return Outcome::Done;
  return ownResult(call, 0, 0, std::string("Directory is larger than buffer provided.") + '\0');
}

Outcome computerNameService(ServiceCall& call) {
  return nameService<&QX_GETCOMPUTERNAME>(call, kComputerNameRoom);
}

Outcome userNameService(ServiceCall& call) {
  return nameService<&QX_GETUSERNAME>(call, kUserNameRoom);
}

Outcome systemTimeService(ServiceCall& call) {
  QX_GETSYSTEMTIME(&call.trace.block(), &call.buffer<char>(0));
  return Outcome::Done;
}

// The wrapper pads the line with X'00'; the caller's record holds it blank-padded.
Outcome commandLineService(ServiceCall& call) {
  char* line = &call.buffer<char>(0);
  QX_GETCOMMANDLINE(&call.trace.block(), line);
  const std::size_t length = untilNul(line, kPathWidth).size();
  std::memset(line + length, ' ', kPathWidth - length);
  return Outcome::Done;
}

}  // namespace qv::services
