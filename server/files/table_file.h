// One of the server's record files as a table of SERVER.DB whose rows are a key and the record's
// bytes: its open state and mode, its record locks and the reads and writes every entry shares.
// Each write is one transaction; a password field is never written readable.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/files/control_block.h"
#include "server/files/database.h"
#include "server/files/file_status.h"
#include "server/files/record_locks.h"
#include "server/files/verifiers.h"

namespace qv::files {

enum class OpenMode { kClosed, kInput, kOutput, kUpdate };

// A row's key: the key's bytes, and for the settings the record number as well.
struct RowKey {
  std::string_view bytes;
  std::optional<std::int64_t> number;
};

// A record file as its table holds it.
struct TableDescription {
  const char* table;  // "SUSERS"
  std::size_t recordSize;
  bool numberedRows;                      // settings: rows keyed by the record number 1 to 3
  std::optional<std::size_t> passwordAt;  // where a record holds a password field
  PasswordKind passwordKind = PasswordKind::kUser;
  std::optional<std::int64_t> passwordRow;  // numbered rows: the one record that holds it
};

// A row met by a read in key order.
struct Row {
  std::string key;
  std::string record;
};

// The rows one statement met in key order, ascending whatever the statement's direction; their
// storage serves the next statement again. `version` is the database's change counter while the
// statement held its read lock.
struct RowRun {
  std::vector<Row> rows;  // the first `count` are the rows met
  std::size_t count = 0;
  std::optional<std::uint32_t> version;
};

class TableFile {
 public:
  explicit TableFile(const TableDescription& d);

  const TableDescription& description() const { return d_; }
  bool isOpen() const { return mode_ != OpenMode::kClosed; }
  OpenMode mode() const { return mode_; }
  // What failed last, for the trace line: a database message, a length, a name.
  const std::string& detail() const { return detail_; }
  void clearDetail() { detail_.clear(); }
  FileStatus fail(FileStatus status, std::string detail);

  // "01", "02" (made or emptied, with the verifiers of its passwords) and "03".
  FileStatus open(const CioControlBlock& block, OpenMode mode);
  void close();

  // The status of an operation the open mode does not allow: reads, writes, rewrites and deletes.
  FileStatus mayRead() const;
  FileStatus mayWrite() const;
  FileStatus mayUpdate() const;

  // A record by key, with or without taking its lock; "9L" when another process holds it.
  FileStatus read(const RowKey& key, bool withLock, std::string& record);
  // The next rows after (or from) a key in ascending or descending order, at most `most`, read by
  // one statement ("10" when none); the lock and the length are for the caller to test.
  FileStatus step(std::string_view from, bool ascending, bool inclusive, std::size_t most, RowRun& run);
  bool lockedElsewhere(const RowKey& key);
  // True when no other process holds a record lock of the file (one probe for any number of reads).
  bool noLocksElsewhere() { return locks_.noneHeld(); }
  std::optional<std::uint32_t> changeCounter() { return db_ ? db_->changeCounter() : std::nullopt; }
  // Whether a row lies between the bounds, from a key in ascending order.
  FileStatus anyFrom(std::string_view from, bool inclusive, std::string_view high, bool& found);
  // The lowest and highest keys between two bounds (empty when none).
  FileStatus bounds(std::string_view low, std::string_view high, std::string& first, std::string& last);

  // The record as a new row ("22" when the key exists), as a rewrite ("23" when missing) or the
  // row's deletion. The record's password field is prepared first; the caller's field receives
  // the marker once the write is done.
  FileStatus write(const RowKey& key, std::span<char> record);
  FileStatus rewrite(const RowKey& key, std::span<char> record);
  FileStatus erase(const RowKey& key);

  // Replaces the password field of a stored record in one transaction: the new field (and its
  // verifier), only while the stored field still equals `expected` when that is given.
  FileStatus changePassword(const RowKey& key, ConstPasswordField field,
                            std::optional<ConstPasswordField> expected);
  // Checks an offered password against the stored record's field.
  FileStatus checkPassword(const RowKey& key, ConstPasswordField offered, PasswordCheck& check);

  Database& database() { return *db_; }
  void releaseLocks() { locks_.releaseAll(); }
  bool lock(const RowKey& key) { return locks_.lock(offsetOf(key)); }
  void release(const RowKey& key) { locks_.release(offsetOf(key)); }

 private:
  struct Sql;
  std::uint64_t offsetOf(const RowKey& key) const;
  Statement bound(const char* sql, const RowKey& key);
  FileStatus failedCode(int code);
  // The stored record of a key as it stands, without the lock rules.
  FileStatus readStored(const RowKey& key, std::string& record);
  FileStatus writeRow(const char* sql, const RowKey& key, std::span<char> record, bool mustChange);
  std::string_view passwordId(const RowKey& key) const;
  bool holdsPassword(const RowKey& key) const;

  TableDescription d_;
  std::shared_ptr<Sql> sql_;
  std::unique_ptr<Database> db_;
  RecordLocks locks_;
  OpenMode mode_ = OpenMode::kClosed;
  std::string detail_;
};

}  // namespace qv::files
