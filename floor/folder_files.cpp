// Folder creation through the runtime's QK_CREATEDIRECTORYERR, climbing to the first folder that
// can be made and descending again.
#include "floor/folder_files.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries.h"

namespace qv {
namespace {

constexpr std::size_t kDriveLength = 2;  // "C:" is never cut

std::int32_t createFolder(const std::string& path) {
  std::int32_t result = 0, error = 0;
  QK_CREATEDIRECTORYERR(path.c_str(), nullptr, &result, &error);
  return error;
}

bool done(std::int32_t error) {
  return error == 0 || error == kFolderExists;
}

// The path without trailing blanks, control characters, NULs and backslashes.
std::string trimmedFolder(const char (&path)[kFolderPathLength]) {
  std::size_t end = kFolderPathLength;
  while (end > kDriveLength) {
    const auto c = static_cast<unsigned char>(path[end - 1]);
    if (c > ' ' && c != '\\') break;
    --end;
  }
  return std::string(untilNul(path, end));
}

}  // namespace

// Tries the whole folder first, then shorter paths until one is made or exists, then each level
// below it.
void QVE_DIRM(const char (&path)[kFolderPathLength], std::int32_t& result) {
  const std::string full = trimmedFolder(path);
  result = createFolder(full);
  if (done(result)) return;
  std::string climbed = full;
  for (;;) {
    const std::size_t slash = climbed.find_last_of('\\');
    // For "C:\A" the slash is at index 2, so "C:" is still tried; it has no slash, which ends the
    // climb.
    if (slash == std::string::npos || slash < kDriveLength) break;
    climbed.resize(slash);
    result = createFolder(climbed);
    if (done(result)) break;
  }
  // From "C:\A" towards "C:\A\B\C" the search starts past the next slash, giving "C:\A\B", then
  // the full path. A failed level does not stop the descent, so the result is the full folder's.
  while (climbed.size() < full.size()) {
    const std::size_t next = full.find('\\', climbed.size() + 1);
    climbed = full.substr(0, next == std::string::npos ? full.size() : next);
    result = createFolder(climbed);
  }
}

bool makeWritableFolder(const std::string& folder) {
  if (folder.empty() || folder.size() >= static_cast<std::size_t>(kFolderPathLength)) return false;
  char path[kFolderPathLength];
  setText(path, folder);
  std::int32_t result = 0;
  // The result is not looked at: the probe file alone decides.
  QVE_DIRM(path, result);
  std::string probe = folder;
  if (probe.back() != '\\') probe += '\\';
  probe += "QVWRITE.$$$";
  bool written = false;
  {
    // The stream must close before the remove, as Windows keeps an open file.
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    written = out && (out << 'Q') && out.flush();
  }
  std::remove(probe.c_str());
  return written;
}

}  // namespace qv
