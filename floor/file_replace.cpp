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

LinkedBackup::~LinkedBackup() {
  if (!fresh_.empty()) DeleteFileA(fresh_.c_str());
}

bool LinkedBackup::make(const std::string& file, const std::string& backup) {
  const DWORD attributes = GetFileAttributesA(backup.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) return false;
  // A file another program holds without sharing is not linked: the link would share its lock,
  // and could not be removed again when the replacement fails.
  const HANDLE open = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (open == INVALID_HANDLE_VALUE) return false;
  CloseHandle(open);
  const std::string fresh = backup + "~new";
  // A name left by an earlier run that stopped half way goes first.
  bool linked = CreateHardLinkA(fresh.c_str(), file.c_str(), nullptr) != FALSE;
  if (!linked && GetLastError() == ERROR_ALREADY_EXISTS && DeleteFileA(fresh.c_str()))
    linked = CreateHardLinkA(fresh.c_str(), file.c_str(), nullptr) != FALSE;
  if (!linked) return false;
  fresh_ = fresh;
  backup_ = backup;
  return true;
}

bool LinkedBackup::settle() {
  if (fresh_.empty()) return false;
  const bool moved = MoveFileExA(fresh_.c_str(), backup_.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
  if (moved) fresh_.clear();
  return moved;
}

}  // namespace qv
