// The new file is "<path>~new", which then takes the old one's name in one move, or goes when it
// cannot. The C library's file calls and the ANSI move keep ANSI paths as they are.
#include "floor/file_replace.h"

#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace qv {
namespace {

enum class Target { Missing, Writable, Refused };

// A target that cannot be opened for update is a read-only file or no file at all (a folder, a
// device): it is not replaced.
Target targetState(const std::string& path) {
  // The read-only attribute says the file is not to be written, also to a user whom the file
  // system would let write it (an administrator's session).
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) return Target::Refused;
  std::FILE* f = std::fopen(path.c_str(), "r+b");
  if (f != nullptr) {
    std::fclose(f);
    return Target::Writable;
  }
  return errno == ENOENT ? Target::Missing : Target::Refused;
}

}  // namespace

ReplaceResult replaceFile(const std::string& path, std::string_view contents) {
  const Target target = targetState(path);
  if (target == Target::Refused) return ReplaceResult::NotCreated;
  const std::string fresh = path + "~new";
  std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
  if (!out) return ReplaceResult::NotCreated;
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  out.close();
  if (out.fail()) {
    std::remove(fresh.c_str());
    return ReplaceResult::NotWritten;
  }
  // One move puts the new file in the old one's place: there is never a moment without the file.
  if (!MoveFileExA(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    std::remove(fresh.c_str());
    return ReplaceResult::NotReplaced;
  }
  return ReplaceResult::Done;
}

}  // namespace qv
