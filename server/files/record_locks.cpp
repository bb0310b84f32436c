// Byte-range record locks on the lock file, through LockFileEx.
#include "server/files/record_locks.h"

namespace qv::files {
namespace {

// A probe holds its byte shared for a moment; a lock that meets one tries again for this long.
constexpr DWORD kProbeGraceMs = 25;

OVERLAPPED at(std::uint64_t offset) {
  OVERLAPPED o{};
  o.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  o.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return o;
}

bool tryLock(HANDLE file, std::uint64_t offset, DWORD flags) {
  OVERLAPPED o = at(offset);
  return LockFileEx(file, flags | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &o) != FALSE;
}

void unlock(HANDLE file, std::uint64_t offset) {
  OVERLAPPED o = at(offset);
  UnlockFileEx(file, 0, 1, 0, &o);
}

}  // namespace

std::uint64_t lockOffsetOf(std::string_view table, std::string_view key) {
  // FNV-1a over the table's name, a separator and the key, kept to 62 bits.
  std::uint64_t h = 14695981039346656037ull;
  const auto mix = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ull; };
  for (const char c : table) mix(static_cast<unsigned char>(c));
  mix(0);
  for (const char c : key) mix(static_cast<unsigned char>(c));
  return h & ((1ull << 62) - 1);
}

bool RecordLocks::open(const std::string& path, std::string_view table) {
  close();
  holders_ = (1ull << 62) | lockOffsetOf(table, {});
  file_ = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file_ == INVALID_HANDLE_VALUE) {
    // A folder that may be read only: locks still work through a handle that only reads.
    file_ = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  return file_ != INVALID_HANDLE_VALUE;
}

void RecordLocks::close() {
  if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  file_ = INVALID_HANDLE_VALUE;
  held_.clear();
}

bool RecordLocks::lockRetrying(std::uint64_t offset, DWORD flags) {
  const DWORD start = GetTickCount();
  while (!tryLock(file_, offset, flags)) {
    if (GetTickCount() - start >= kProbeGraceMs) return false;
    Sleep(1);
  }
  return true;
}

// The holders byte is taken before the first record lock and given back after the last, so that
// no record lock stands without it. Only a probe holds it exclusively, for a moment.
bool RecordLocks::lock(std::uint64_t offset) {
  if (holds(offset)) return true;
  if (held_.empty() && !lockRetrying(holders_, 0)) return false;
  if (!lockRetrying(offset, LOCKFILE_EXCLUSIVE_LOCK)) {
    dropHolder();
    return false;
  }
  held_.insert(offset);
  return true;
}

bool RecordLocks::noneHeld() {
  if (!held_.empty() || !tryLock(file_, holders_, LOCKFILE_EXCLUSIVE_LOCK)) return false;
  unlock(file_, holders_);
  return true;
}

void RecordLocks::dropHolder() {
  if (held_.empty()) unlock(file_, holders_);
}

bool RecordLocks::lockedElsewhere(std::uint64_t offset) {
  if (holds(offset)) return false;
  if (!tryLock(file_, offset, 0)) return true;
  unlock(file_, offset);
  return false;
}

void RecordLocks::release(std::uint64_t offset) {
  if (held_.erase(offset) == 0) return;
  unlock(file_, offset);
  dropHolder();
}

void RecordLocks::releaseAll() {
  if (held_.empty()) return;
  for (const std::uint64_t offset : held_) unlock(file_, offset);
  held_.clear();
  dropHolder();
}

}  // namespace qv::files
