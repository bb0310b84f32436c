// Resolving the profile path through the runtime's full-path wrapper. A full path longer than the
// 255-character item would be cut when the caller keeps it, and a later write would then go to
// another file, so such a path is refused instead.
#include "editor/base/profile_path.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/base/application_profile.h"
#include "runtime/entries.h"

namespace qv::profile {
namespace {

constexpr std::int32_t kFullPathRoom = 1024;

}  // namespace

ProfilePath resolveProfilePath(const char* pathItem) {
  ProfilePath path;
  path.given = std::string(trimmed(untilNul(pathItem, kPathWidth)));
  path.full = path.given;
  if (path.given.empty()) return path;

  char full[kFullPathRoom] = {};
  char filePart[kFullPathRoom] = {};
  std::int32_t length = 0;
  QK_GETFULLPATHNAME(path.given.c_str(), &kFullPathRoom, full, filePart, &length);
  if (length <= 0) return path;  // no full path: the given text stands
  if (length > kPathWidth) {
    path.fits = false;  // also when the room of the buffer was too small
    return path;
  }
  path.full.assign(full, static_cast<std::size_t>(length));
  return path;
}

void keepFullPath(char* pathItem, const ProfilePath& path) {
  if (path.full.empty() || !path.fits) return;
  std::memset(pathItem, 0, kPathWidth);
  std::memcpy(pathItem, path.full.data(), std::min<std::size_t>(path.full.size(), kPathWidth));
}

}  // namespace qv::profile
