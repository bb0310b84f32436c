// Services 148, FUNC-GET-LOGICAL-DRIVES, 149, FUNC-QUERY-DOS-DEVICE, and 150,
// FUNC-GET-UNIVERSAL-NAME: the drive roots, the targets of a device name, and the network form of
// a local path. The result item of each is also the answer in the status.
#include <windows.h>

#include <cstring>
#include <string>

#include "runtime/entries.h"
#include "runtime/winapi/services/own_result.h"
#include "runtime/winapi/services/service_rows.h"
#include "runtime/winapi/services/text_closing.h"

namespace qv::services {
namespace {

// A list area that is to be cleared and filled must lie inside its buffer.
bool areaFits(std::int32_t size) {
  return size >= 0 && size <= kServiceBufferSize;
}

Outcome areaTooLarge(ServiceCall& call) {
  return ownResult(call, 0, ERROR_INVALID_PARAMETER, "List area size must be 0 to 32004 bytes");
}

bool isCutFromDeviceName(char c) {
  return static_cast<unsigned char>(c) <= 0x20 || c == '\\';
}

}  // namespace

// A list that does not fit leaves B cleared and gives the size needed.
Outcome logicalDrivesService(ServiceCall& call) {
  std::int32_t size = call.buffer<std::int32_t>(0);
  if (!areaFits(size)) return areaTooLarge(call);
  char* drives = &call.buffer<char>(1);
  auto& result = call.buffer<std::int32_t>(2);
  std::memset(drives, 0, static_cast<std::size_t>(size));
  result = 0;
  QX_GETLOGICALDRIVESTRINGS(&call.trace.block(), &size, drives, &result);
  call.record.STATUS = result;
  return Outcome::Done;
}

// "C:\" asks for "C:": the name loses its trailing blanks, control characters and backslashes in
// the caller's field. Windows reads a copy that is always ended, even when all ten bytes are used.
Outcome dosDeviceService(ServiceCall& call) {
  char* name = &call.buffer<char>(0);
  std::int32_t size = call.buffer<std::int32_t>(1);
  if (!areaFits(size)) return areaTooLarge(call);
  char* targets = &call.buffer<char>(2);
  auto& result = call.buffer<std::int32_t>(3);
  std::memset(targets, 0, static_cast<std::size_t>(size));
  for (std::size_t i = kDeviceNameWidth; i > 0 && isCutFromDeviceName(name[i - 1]); --i) name[i - 1] = '\0';
  char device[kDeviceNameWidth + 1] = {};
  std::memcpy(device, name, kDeviceNameWidth);
  result = 0;
  QX_QUERYDOSDEVICE(&call.trace.block(), device, targets, &size, &result);
  call.record.STATUS = result;
  return Outcome::Done;
}

// The local path is closed in place by the rule of the text that Windows reads, which is ended
// even when it fills all 120 bytes of the field.
Outcome universalNameService(ServiceCall& call) {
  using W = UniversalNameItems;
  char* local = &call.buffer<char>(0);
  char* universal = &call.buffer<char>(1);
  char* connection = &call.buffer<char>(2);
  char* remaining = &call.buffer<char>(3);
  auto& result = call.buffer<std::int32_t>(4);
  const std::string path = closeWrittenBack(local, W::kLocalPathWidth);
  std::memset(universal, 0, W::kUniversalNameWidth);
  std::memset(connection, 0, W::kConnectionNameWidth);
  std::memset(remaining, 0, W::kRemainingPathWidth);
  result = 0;
  QX_WNETGETUNIVERSALNAME(&call.trace.block(), path.c_str(), universal, connection, remaining, &result);
  call.record.STATUS = result == NO_ERROR ? 1 : 0;
  return Outcome::Done;
}

}  // namespace qv::services
