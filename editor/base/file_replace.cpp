// The new file is "<path>~new"; the old one steps aside as "<path>~old" while the new one takes
// its name, and comes back when that fails. The C library's file calls keep ANSI paths as they are.
#include "editor/base/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace qv {
namespace {

enum class Target { Missing, Writable, Refused };

// A target that cannot be opened for update is a read-only file or no file at all (a folder, a
// device): it is not replaced.
Target targetState(const std::string& path) {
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
  const std::string old = path + "~old";
  std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
  if (!out) return ReplaceResult::NotCreated;
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  out.close();
  if (out.fail()) {
    std::remove(fresh.c_str());
    return ReplaceResult::NotWritten;
  }
  if (target == Target::Writable) {
    std::remove(old.c_str());  // left behind by an earlier run that was stopped half-way
    if (std::rename(path.c_str(), old.c_str()) != 0) {
      std::remove(fresh.c_str());
      return ReplaceResult::NotReplaced;
    }
  }
  if (std::rename(fresh.c_str(), path.c_str()) != 0) {
    if (target == Target::Writable) std::rename(old.c_str(), path.c_str());
    std::remove(fresh.c_str());
    return ReplaceResult::NotReplaced;
  }
  if (target == Target::Writable) std::remove(old.c_str());
  return ReplaceResult::Done;
}

}  // namespace qv
