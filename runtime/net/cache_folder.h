// The cache folder of remote files on this machine and the local path a remote file is kept
// under: its base name, refused when it could name anything but one file inside the folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/records/trace_line.h"

namespace qv::net {

struct CacheFolder {
  std::int32_t status = 999999999;  // 0 ready, else why not
  std::string path;
};

// The user's application-data folder and "Temp_GUI_Quorvel_Cache" in it, made when missing.
CacheFolder prepareCacheFolder(ProgramTrace& trace);

// The local path of the file the other end names `remoteName`; none when its base name is empty,
// ".", "..", holds a colon or names a device, or when the path would not fit 1024 characters.
std::optional<std::string> cachePath(const CacheFolder& folder, std::string_view remoteName);

}  // namespace qv::net
