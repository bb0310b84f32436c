// Record locks across processes: a byte-range lock of the lock file beside the database, one byte
// per table and key at a 62-bit hash of the two. The system drops a process's locks when it ends;
// a plain read probes its record's byte without waiting. A process that holds any lock of a table
// also holds that table's holders byte (above the 62-bit range) shared, so that reads of many
// records learn with one probe that no other process holds a lock of the table.
#pragma once

#include <windows.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace qv::files {

// The byte of the lock file that stands for a record of a table.
std::uint64_t lockOffsetOf(std::string_view table, std::string_view key);

class RecordLocks {
 public:
  RecordLocks() = default;
  ~RecordLocks() { close(); }
  RecordLocks(const RecordLocks&) = delete;
  RecordLocks& operator=(const RecordLocks&) = delete;

  // Opens (or makes) the lock file for the records of a table; false when it cannot be used.
  bool open(const std::string& path, std::string_view table);
  // Closing the file drops every lock taken through it.
  void close();

  // Takes the record's lock for this process (true also when it is held already); false when
  // another process holds it.
  bool lock(std::uint64_t offset);
  // True when another process holds the record's lock.
  bool lockedElsewhere(std::uint64_t offset);
  // True when no process holds a lock of the table, learnt with one probe of its holders byte;
  // false also when that cannot be told (this process holds one itself, or another probes).
  bool noneHeld();
  bool holds(std::uint64_t offset) const { return held_.count(offset) != 0; }
  void release(std::uint64_t offset);
  void releaseAll();

 private:
  bool lockRetrying(std::uint64_t offset, DWORD flags);
  void dropHolder();

  HANDLE file_ = INVALID_HANDLE_VALUE;
  std::uint64_t holders_ = 0;
  std::set<std::uint64_t> held_;
};

}  // namespace qv::files
