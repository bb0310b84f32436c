// Service 4, FUNC-CREATE-DIRECTORY: creates directory A together with every missing parent. It
// walks up from the full path until a creation succeeds or finds the directory there, then creates
// the components below it again on the way down.
#include <windows.h>

#include <algorithm>
#include <string>

#include "runtime/entries.h"
#include "runtime/winapi/services/service_rows.h"

namespace qv::services {
namespace {

constexpr std::int32_t kCreated = 100;
// Positions counted from 0: the first two (a drive such as "C:") are never cut, so a path keeps its
// drive and the walk ends at the drive's root.
constexpr std::size_t kFirstCut = 2;

bool isCutFromEnd(char c) {
  return static_cast<unsigned char>(c) <= 0x20 || c == '\\';
}

// The caller's path up to its first X'00', without trailing blanks, control characters and
// backslashes: "C:\A\B\ " becomes "C:\A\B" and "C:\" becomes "C:".
std::string directoryPath(const char* field) {
  std::string path(field, std::find(field, field + kDirectoryPathWidth, '\0'));
  std::size_t end = path.size();
  while (end > kFirstCut && isCutFromEnd(path[end - 1])) --end;
  path.resize(end);
  return path;
}

bool existsNow(std::int32_t error) {
  return error == ERROR_SUCCESS || error == ERROR_ALREADY_EXISTS;
}

// One creation attempt; the Windows error code of the attempt, 0 after a success.
std::int32_t create(const std::string& path) {
  std::int32_t result = 0, error = 0;
  QK_CREATEDIRECTORYERR(path.c_str(), nullptr, &result, &error);
  return error;
}

// The directory exists afterwards, or the last attempt failed: status 100 or 0, and that attempt's
// code. The message stays blank, as the call began.
Outcome finish(ServiceCall& call, std::int32_t error) {
  call.record.STATUS = existsNow(error) ? kCreated : 0;
  call.record.ERROR_CODE = error;
  return Outcome::OwnResult;
}

}  // namespace

Outcome createDirectoryService(ServiceCall& call) {
  const std::string full = directoryPath(&call.buffer<char>(0));
  std::int32_t error = create(full);
  if (existsNow(error)) return finish(call, error);

  // Up: cut the last component until a parent can be created or is there.
  std::size_t length = full.size();
  while (!existsNow(error)) {
    const std::size_t cut = full.rfind('\\', length - 1);
    if (cut == std::string::npos || cut < kFirstCut) return finish(call, error);
    length = cut;
    error = create(full.substr(0, length));
  }
  // Down: each component again, until the full path is there; the last attempt decides.
  while (length < full.size()) {
    const std::size_t next = full.find('\\', length + 1);
    length = next == std::string::npos ? full.size() : next;
    error = create(full.substr(0, length));
  }
  return finish(call, error);
}

}  // namespace qv::services
